#pragma once
// Printing text on the default printer. On Windows a GDI device context on it; on the host the
// printers of machine.ini, each job written to the machine's printer.log (docs/machine.md).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace corvane::platform {

// The printers the system knows, local and connected (EnumPrinters).
std::vector<std::string> PrinterNames();
// GetDefaultPrinter: "" when the system has none.
std::string DefaultPrinterName();

// SetTextAlign's horizontal reference, with the Windows values; the vertical one is the top.
enum TPrintTextAlign : std::uint32_t { ptaLeft = 0, ptaRight = 2, ptaCenter = 6 };

// Printed text is black.
struct TPrinterFont {
  std::string name;
  int size = 10;           // points
  std::uint8_t style = 0;  // fsBold, fsItalic, fsUnderline, fsStrikeOut bits
};

// GetDeviceCaps: the resolution, the whole sheet, and where its printable area begins. Drawing
// coordinates start at the printable area's top left corner.
struct TPrinterPage {
  int pixelsPerInchX = 0;
  int pixelsPerInchY = 0;
  int physicalWidth = 0;
  int physicalHeight = 0;
  int physicalOffsetX = 0;
  int physicalOffsetY = 0;
};

// GetTextMetrics of the font in use.
struct TPrinterTextMetric {
  int height = 0;
  int externalLeading = 0;
};

// A device context on one printer and the documents printed through it, one at a time. Calls
// that can fail return false and set LastError(), as GDI's do. Destroying the printer aborts a
// document that was not ended.
class Printer {
 public:
  virtual ~Printer() = default;

  virtual const std::string& Name() const = 0;
  virtual TPrinterPage Page() const = 0;

  // StartDoc with the job's title, StartPage, EndPage, EndDoc, AbortDoc.
  virtual bool StartDocument(const std::string& title) = 0;
  virtual bool StartPage() = 0;
  virtual bool EndPage() = 0;
  virtual bool EndDocument() = 0;
  virtual bool AbortDocument() = 0;

  // The font that the measures and the text use from now on, in the printer's resolution.
  virtual bool SetFont(const TPrinterFont& font) = 0;
  virtual TPrinterTextMetric TextMetric() const = 0;
  virtual int TextWidth(const std::string& text) const = 0;
  virtual void SetTextAlign(TPrintTextAlign align) = 0;
  // On the page started last; (x, y) is the reference point that the alignment names.
  virtual bool PrintText(int x, int y, const std::string& text) = 0;
};

// The default printer, opened; nothing (and LastError() set) when there is none or it cannot
// be opened.
std::unique_ptr<Printer> OpenDefaultPrinter();

}  // namespace corvane::platform
