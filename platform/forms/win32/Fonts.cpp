// Fonts as GDI objects, the colours they are drawn in, and text measured in them.

#include <algorithm>
#include <map>
#include <optional>
#include <tuple>

#include "platform/forms/win32/Win32Forms.h"

namespace corvane::forms::win32 {
namespace {

// The vertical resolution, because a font's point size measures its height.
int PixelsPerInch() {
  HDC screen = GetDC(nullptr);
  int pixels = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return pixels;
}

HFONT CreateFontFor(const TFont& font) {
  // A negative height asks for the character height without internal leading, which is what a
  // point size means. 8 point at 96 DPI gives 8 * 96 / 72, rounded to 11, and so -11.
  return CreateFontA(-MulDiv(font.Size, PixelsPerInch(), 72), 0, 0, 0, (font.Style & fsBold) ? FW_BOLD : FW_NORMAL,
                     (font.Style & fsItalic) != 0, (font.Style & fsUnderline) != 0, (font.Style & fsStrikeOut) != 0,
                     font.Charset, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                     DEFAULT_PITCH | FF_DONTCARE, font.Name.c_str());
}

// A program uses a handful of fonts (a colour change needs none), so each is created once.
class FontCache {
 public:
  FontCache() = default;
  FontCache(const FontCache&) = delete;
  FontCache& operator=(const FontCache&) = delete;
  // The cache owns its fonts, so copying is disabled above: two copies would delete the same
  // handles.
  ~FontCache() {
    for (const auto& entry : fonts_) DeleteObject(entry.second);
  }

  HFONT Get(const TFont& font) {
    Key key{font.Name, font.Size, font.Style, font.Charset};
    auto found = fonts_.find(key);
    if (found != fonts_.end()) return found->second;
    HFONT handle = CreateFontFor(font);
    // The stock font is not stored, so the destructor leaves it alone and the next request tries
    // to create the real font again.
    if (!handle) return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    fonts_.emplace(std::move(key), handle);
    return handle;
  }

 private:
  using Key = std::tuple<std::string, int, std::uint8_t, std::uint8_t>;
  std::map<Key, HFONT> fonts_;
};

// The advance of one character as the rasteriser draws it.
std::optional<int> DrawnAdvance(HDC dc, wchar_t character) {
  // MAT2 entries are fixed-point numbers with the fraction first, so {0, 1} is 1.0.
  const MAT2 identity{{0, 1}, {0, 0}, {0, 0}, {0, 1}};
  GLYPHMETRICS metrics{};
  // With no buffer the call just fills the metrics. It fails for fonts without outlines, such as
  // raster fonts, and the caller then has no drawn width.
  if (GetGlyphOutlineW(dc, character, GGO_BITMAP, &metrics, 0, nullptr, &identity) == GDI_ERROR) return std::nullopt;
  return metrics.gmCellIncX;
}

std::optional<int> DrawnLineWidth(HDC dc, const std::string& line) {
  if (line.find('\t') != std::string::npos) return std::nullopt;  // tab stops are the system's
  // The first call asks for the length, the second converts. An empty line gives length 0 and so a
  // width of 0.
  const int length = MultiByteToWideChar(CP_ACP, 0, line.data(), static_cast<int>(line.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_ACP, 0, line.data(), static_cast<int>(line.size()), wide.data(), length);
  int width = 0;
  for (wchar_t character : wide) {
    const std::optional<int> advance = DrawnAdvance(dc, character);
    if (!advance) return std::nullopt;
    width += *advance;
  }
  return width;
}

}  // namespace

// The widest line counts. One line that cannot be measured leaves the whole text without a result,
// so the two ways of measuring are not mixed.
std::optional<int> DrawnWidth(HDC dc, const std::string& text) {
  int widest = 0;
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find_first_of("\r\n", start), text.size());
    const std::optional<int> width = DrawnLineWidth(dc, text.substr(start, end - start));
    if (!width) return std::nullopt;
    widest = std::max(widest, *width);
    // "\r\n" is one break: in "ab\r\nc" the first line ends at 2 and the next starts at 4. At the
    // end of the text, start moves past size and the loop stops.
    start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
  }
  return widest;
}

// The handle belongs to the cache, which lives until the program ends; callers must not delete it.
HFONT FontHandle(const TFont& font) {
  static FontCache cache;
  return cache.Get(font);
}

COLORREF ColourRef(TColor colour) { return ColorToRGB(colour); }

}  // namespace corvane::forms::win32

namespace corvane::forms {

// For a system colour the low byte is the index GetSysColor takes; other colours keep their lower
// 24 bits.
TColor ColorToRGB(TColor color) { return (color & clSystemColor) ? GetSysColor(color & 0xFF) : color & 0xFFFFFF; }

// A screen DC, since the label being measured may have no window yet.
TSize TextExtent(const std::string& text, const TFont& font) {
  HDC screen = GetDC(nullptr);
  HGDIOBJ previous = SelectObject(screen, win32::FontHandle(font));
  RECT rect{0, 0, 0, 0};
  DrawTextA(screen, text.c_str(), static_cast<int>(text.size()), &rect,
            DT_CALCRECT | DT_LEFT | DT_EXPANDTABS | DT_NOPREFIX);
  // Must run while the font is still selected, because the glyph metrics come from the font in the
  // DC.
  const std::optional<int> drawnWidth = win32::DrawnWidth(screen, text);
  // The DC gets its own font back before release, so the cached one is no longer selected there.
  SelectObject(screen, previous);
  ReleaseDC(nullptr, screen);
  // The height comes from DrawText in either case; its width serves when the glyphs gave none, as
  // for text with tabs.
  return {drawnWidth.value_or(rect.right - rect.left), rect.bottom - rect.top};
}

}  // namespace corvane::forms
