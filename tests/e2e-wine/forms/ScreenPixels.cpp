/*
 * Turns drawn output into a plain array of colours and measures where the ink in it ends. Pixels
 * come either from the screen, for a live window, or from a memory bitmap in which a text is drawn
 * alone; both ways copy through PixelsOf. The text measurements build on the second way:
 * DrawnAdvance compares two ink ends, each found by drawing and then scanning from the right. Each
 * function gives back the GDI objects it creates, while fonts passed in stay the caller's.
 */
#include "ScreenPixels.h"

#include <fstream>

namespace corvane::forms {
namespace {

// Black on white differs by 765. A grey of 200 on white differs by 3 * 55 = 165 and counts as ink;
// one of 205 gives exactly 150 and does not, so faint smoothed edges are ignored.
constexpr int kInkDistance = 150;  // summed over red, green and blue

bool IsInk(COLORREF pixel, COLORREF ground) {
  auto apart = [](int a, int b) { return a > b ? a - b : b - a; };
  return apart(GetRValue(pixel), GetRValue(ground)) + apart(GetGValue(pixel), GetGValue(ground)) +
             apart(GetBValue(pixel), GetBValue(ground)) > kInkDistance;
}

// The pixels of a bitmap that is selected into no DC.
ScreenPixels PixelsOf(HDC memory, HBITMAP bitmap, int width, int height) {
  ScreenPixels result{width, height, {}};
  // Rows from the top, each pixel 0x00RRGGBB.
  BITMAPINFOHEADER info{sizeof info, result.width, -result.height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  std::vector<DWORD> bits(static_cast<std::size_t>(result.width * result.height));
  GetDIBits(memory, bitmap, 0, static_cast<UINT>(result.height), bits.data(), reinterpret_cast<BITMAPINFO*>(&info),
            DIB_RGB_COLORS);
  result.pixels.reserve(bits.size());
  // COLORREF keeps red in the lowest byte, so red and blue change places: 0x00FF8000 becomes
  // 0x000080FF.
  for (DWORD pixel : bits) result.pixels.push_back(RGB(pixel >> 16 & 0xFF, pixel >> 8 & 0xFF, pixel & 0xFF));
  return result;
}

// One past the rightmost ink column when the text is drawn alone in the font.
int InkEndOfText(const std::string& text, HFONT font) {
  constexpr COLORREF kWhite = RGB(255, 255, 255);
  const ScreenPixels drawn = DrawnText(text, font);
  // A text without ink, such as blanks, ends at 0.
  return drawn.InkEnd(0, 0, drawn.width, drawn.height, kWhite).value_or(0);
}

}  // namespace

std::optional<int> ScreenPixels::InkEnd(int left, int top, int columns, int rows, COLORREF ground) const {
  // Scans columns from the right, so the first hit is the answer, relative to left: with left 10
  // and 5 columns, x runs from 14 to 10 and ink at 12 gives 3. The rectangle must lie within the
  // pixels, as At checks no bounds.
  for (int x = left + columns; x-- > left;)
    for (int y = top; y < top + rows; ++y)
      if (IsInk(At(x, y), ground)) return x + 1 - left;
  return std::nullopt;
}

ScreenPixels CaptureClientArea(HWND window) {
  RECT rect;
  GetClientRect(window, &rect);
  POINT origin{0, 0};
  ClientToScreen(window, &origin);
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, rect.right, rect.bottom);
  HGDIOBJ previous = SelectObject(memory, bitmap);
  // Copies from the screen, not the window, so whatever covers the client area is captured too.
  BitBlt(memory, 0, 0, rect.right, rect.bottom, screen, origin.x, origin.y, SRCCOPY);
  // PixelsOf needs the bitmap out of the DC, so this has to come first.
  SelectObject(memory, previous);
  ScreenPixels result = PixelsOf(memory, bitmap, rect.right, rect.bottom);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  return result;
}

ScreenPixels DrawnText(const std::string& text, HFONT font) {
  // Ink beyond this area is cut off, which limits the texts that can be measured.
  constexpr int kWidth = 800, kHeight = 60;
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, kWidth, kHeight);
  HGDIOBJ previousBitmap = SelectObject(memory, bitmap);
  HGDIOBJ previousFont = SelectObject(memory, font);
  RECT all{0, 0, kWidth, kHeight};
  // A new bitmap has no defined content, and InkEndOfText takes white as the ground.
  FillRect(memory, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  SetTextColor(memory, RGB(0, 0, 0));
  SetBkMode(memory, TRANSPARENT);
  TextOutA(memory, 0, 0, text.c_str(), static_cast<int>(text.size()));
  SelectObject(memory, previousFont);
  SelectObject(memory, previousBitmap);
  ScreenPixels result = PixelsOf(memory, bitmap, kWidth, kHeight);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  return result;
}

int DrawnAdvance(const std::string& text, HFONT font) {
  // Without underline and strike-out, whose lines would mark the end instead of the letter.
  LOGFONTA record{};
  GetObjectA(font, sizeof record, &record);
  record.lfUnderline = FALSE;
  record.lfStrikeOut = FALSE;
  HFONT plain = CreateFontIndirectA(&record);
  const std::string marker = "l";
  // The marker gives trailing blanks an end that can be seen, and its own width cancels out: ends
  // at 243 and 3 give an advance of 240.
  const int advance = InkEndOfText(text + marker, plain) - InkEndOfText(marker, plain);
  DeleteObject(plain);
  return advance;
}

void ScreenPixels::Save(const std::string& path) const {
  // BMP rows are padded to a multiple of 4 bytes: 5 pixels take 15 bytes, and (15 + 3) & ~3 gives
  // 16.
  const int stride = (width * 3 + 3) & ~3;
  std::string rows(static_cast<std::size_t>(stride * height), '\0');
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // Bottom row first, blue green red.
      char* out = &rows[static_cast<std::size_t>((height - 1 - y) * stride + x * 3)];
      const COLORREF pixel = At(x, y);
      out[0] = static_cast<char>(GetBValue(pixel));
      out[1] = static_cast<char>(GetGValue(pixel));
      out[2] = static_cast<char>(GetRValue(pixel));
    }
  // The positive height declares the bottom-up row order used above.
  BITMAPINFOHEADER info{sizeof info, width, height, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
  BITMAPFILEHEADER file{0x4D42, static_cast<DWORD>(sizeof(BITMAPFILEHEADER) + sizeof info + rows.size()), 0, 0,
                        sizeof(BITMAPFILEHEADER) + sizeof info};
  // Text mode on Windows would expand each byte 0x0A into two and shift the pixels.
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(&file), sizeof file);
  out.write(reinterpret_cast<const char*>(&info), sizeof info);
  out.write(rows.data(), static_cast<std::streamsize>(rows.size()));
}

}  // namespace corvane::forms
