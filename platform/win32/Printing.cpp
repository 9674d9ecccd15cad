/*
 * Lists the printers and prints on the default one through GDI. OpenDefaultPrinter finds the name,
 * creates a device context for it and hands both to a printer object, which then owns the context.
 * A document is started first, then its pages are started and ended in turn, and at last the
 * document is ended or aborted. Fonts, measurements and positions all refer to that one context.
 */
#include "platform/Printing.h"

#include <windows.h>
#include <winspool.h>

namespace corvane::platform {
namespace {

// TPrinterFont's style bits.
constexpr std::uint8_t kBold = 0x1, kItalic = 0x2, kUnderline = 0x4, kStrikeOut = 0x8;

class GdiPrinter : public Printer {
 public:
  GdiPrinter(std::string name, HDC dc) : name_(std::move(name)), dc_(dc) {}
  ~GdiPrinter() override {
    // A document that was started but neither ended nor aborted is dropped.
    if (documentOpen_) AbortDoc(dc_);
    // A font must not be deleted while it is selected, so a stock font takes its place first;
    // SelectObject returns the font that was selected.
    if (font_) DeleteObject(SelectObject(dc_, GetStockObject(SYSTEM_FONT)));
    DeleteDC(dc_);
  }

  const std::string& Name() const override { return name_; }
  // Sizes and offsets are in device units; the offsets tell how far the printable area lies from
  // the paper's edge.
  TPrinterPage Page() const override {
    return {GetDeviceCaps(dc_, LOGPIXELSX),     GetDeviceCaps(dc_, LOGPIXELSY),
            GetDeviceCaps(dc_, PHYSICALWIDTH),  GetDeviceCaps(dc_, PHYSICALHEIGHT),
            GetDeviceCaps(dc_, PHYSICALOFFSETX), GetDeviceCaps(dc_, PHYSICALOFFSETY)};
  }

  bool StartDocument(const std::string& title) override {
    DOCINFOA document{};
    document.cbSize = sizeof document;
    document.lpszDocName = title.c_str();
    documentOpen_ = StartDocA(dc_, &document) > 0;
    return documentOpen_;
  }
  bool StartPage() override { return ::StartPage(dc_) > 0; }
  bool EndPage() override { return ::EndPage(dc_) > 0; }
  bool EndDocument() override {
    // Cleared before the call, so that the destructor does not abort the document even when EndDoc
    // fails.
    documentOpen_ = false;
    return EndDoc(dc_) > 0;
  }
  bool AbortDocument() override {
    documentOpen_ = false;
    return AbortDoc(dc_) > 0;
  }

  bool SetFont(const TPrinterFont& font) override {
    // Converts points to device units: size 12 at 600 dots per inch gives 12 * 600 / 72 = 100. The
    // negative sign asks for that character height, without the internal leading.
    HFONT created = CreateFontA(-MulDiv(font.size, GetDeviceCaps(dc_, LOGPIXELSY), 72), 0, 0, 0,
                                (font.style & kBold) ? FW_BOLD : FW_NORMAL, (font.style & kItalic) != 0,
                                (font.style & kUnderline) != 0, (font.style & kStrikeOut) != 0, DEFAULT_CHARSET,
                                OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, font.name.c_str());
    // On failure the font selected before stays in use.
    if (!created) return false;
    HGDIOBJ previous = SelectObject(dc_, created);
    // The first time, previous is the context's own default font, which is not ours to delete;
    // later it is the font created by the last call.
    if (font_) DeleteObject(previous);
    font_ = created;
    return true;
  }
  TPrinterTextMetric TextMetric() const override {
    TEXTMETRICA metric{};
    GetTextMetricsA(dc_, &metric);
    return {metric.tmHeight, metric.tmExternalLeading};
  }
  int TextWidth(const std::string& text) const override {
    SIZE size{};
    GetTextExtentPoint32A(dc_, text.data(), static_cast<int>(text.size()), &size);
    return size.cx;
  }
  // With TA_TOP the y given to PrintText is the top edge of the text, not its baseline.
  void SetTextAlign(TPrintTextAlign align) override { ::SetTextAlign(dc_, align | TA_TOP); }
  bool PrintText(int x, int y, const std::string& text) override {
    return TextOutA(dc_, x, y, text.data(), static_cast<int>(text.size())) != FALSE;
  }

 private:
  std::string name_;
  HDC dc_;
  HFONT font_ = nullptr;
  bool documentOpen_ = false;
};

}  // namespace

std::vector<std::string> PrinterNames() {
  constexpr DWORD kWhich = PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS;
  DWORD needed = 0, count = 0;
  // Called without a buffer just to learn the size needed.
  EnumPrintersA(kWhich, nullptr, 4, nullptr, 0, &needed, &count);
  std::vector<BYTE> buffer(needed);
  if (needed == 0 || !EnumPrintersA(kWhich, nullptr, 4, buffer.data(), needed, &needed, &count)) return {};
  const auto* printers = reinterpret_cast<const PRINTER_INFO_4A*>(buffer.data());
  std::vector<std::string> names;
  // The names lie in the same buffer as the records, so they are copied before it goes away.
  for (DWORD i = 0; i < count; ++i) names.emplace_back(printers[i].pPrinterName);
  return names;
}

std::string DefaultPrinterName() {
  DWORD size = 0;
  GetDefaultPrinterA(nullptr, &size);
  if (size == 0) return "";
  std::string name(size, '\0');
  if (!GetDefaultPrinterA(name.data(), &size)) return "";
  // The size counts the closing zero: a name of 5 characters comes back as 6.
  name.resize(size > 0 ? size - 1 : 0);
  return name;
}

// Gives null when there is no default printer or its context cannot be created.
std::unique_ptr<Printer> OpenDefaultPrinter() {
  std::string name = DefaultPrinterName();
  if (name.empty()) return nullptr;
  HDC dc = CreateDCA("WINSPOOL", name.c_str(), nullptr, nullptr);
  if (!dc) return nullptr;
  return std::make_unique<GdiPrinter>(std::move(name), dc);
}

}  // namespace corvane::platform
