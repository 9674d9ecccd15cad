/*
 * Turns lines of text into one print job. Print opens the printer and starts the document, and
 * PrintJob then sets the font, measures the page, breaks the text into body lines and counts the
 * pages before it asks OnConfirm. Pages are drawn only after that, by the same body lines and
 * lines per page that gave the count. Failures are raised as exceptions inside PrintJob, and Print
 * aborts the document before passing them on.
 */
#include "wizard/TextPrinter.h"

#include "platform/Errors.h"
#include "platform/SystemErrors.h"
#include "platform/forms/Forms.h"
#include "wizard/PrintMacros.h"

namespace corvane {
namespace {

// Header and footer take two lines each: their own and a blank one beside the body.
constexpr int kLinesOfHeaderOrFooter = 2;

void Check(bool succeeded) {
  // Reads the system's last error, so the checked call must be the latest one made; another call
  // in between could replace the code.
  if (!succeeded) throw Exception(platform::ErrorText(platform::LastError()));
}

platform::TPrintTextAlign CanvasAlign(TTextAlignment alignment) {
  switch (alignment) {
    case txaCenter:
      return platform::ptaCenter;
    case txaRightJustify:
      return platform::ptaRight;
    default:
      return platform::ptaLeft;
  }
}

// Must agree with CanvasAlign, because x is the point the text is aligned to. With left 100 and
// textWidth 600, text starts at 100, is centred on 400 or ends at 700.
int LineX(TTextAlignment alignment, const TPageGeometry& geometry) {
  switch (alignment) {
    case txaCenter:
      return geometry.left + geometry.textWidth / 2;
    case txaRightJustify:
      return geometry.left + geometry.textWidth;
    default:
      return geometry.left;
  }
}

void DrawLine(platform::Printer& printer, TTextAlignment alignment, const TPageGeometry& geometry, int y,
              const std::string& text) {
  // Set for every line, since header, body and footer may each be aligned differently on the same
  // page.
  printer.SetTextAlign(CanvasAlign(alignment));
  Check(printer.PrintText(LineX(alignment, geometry), y, text));
}

}  // namespace

TTextPrinter::TTextPrinter() : documentDate_(platform::LocalTimeNow()) {}

void TTextPrinter::SetTabSize(std::uint8_t tabSize) {
  if (tabSize < 1) throw Exception("The tab size must be at least 1");
  tabSize_ = tabSize;
}

void TTextPrinter::Print(const std::vector<std::string>& lines, const std::string& documentName) {
  const std::unique_ptr<platform::Printer> printer = platform::OpenDefaultPrinter();
  if (!printer) throw Exception("No printer found");
  if (lines.empty()) throw Exception("Cannot print empty text");
  Check(printer->StartDocument(forms::Application().Title() + " - " + documentName));
  try {
    PrintJob(*printer, lines, documentName);
  } catch (...) {
    printer->AbortDocument();
    throw;
  }
}

void TTextPrinter::PrintJob(platform::Printer& printer, const std::vector<std::string>& lines,
                            const std::string& documentName) {
  // The font comes first because the text metric and the widths used for wrapping depend on it.
  Check(printer.SetFont({font_.Name, font_.Size, font_.Style}));
  const TPageGeometry geometry = PageGeometry(printer.Page(), printer.TextMetric(), margins_, lineSpacing_);
  // A page with room for 60 lines keeps 56 for the body when it has both a header and a footer.
  const int linesPerPage = geometry.linesPerPage - (header_.empty() ? 0 : kLinesOfHeaderOrFooter) -
                           (footer_.empty() ? 0 : kLinesOfHeaderOrFooter);
  // Margins or a font that leave no body line would leave the page count without a value.
  if (linesPerPage < 1)
    throw Exception("The text cannot be printed: the page leaves no room for a line between the margins");
  const std::vector<std::string> body = BodyLines(printer, lines, geometry.textWidth);
  // Rounds up: 100 body lines at 56 a page give (100 + 55) / 56 = 2 pages.
  const int pages = static_cast<int>((body.size() + linesPerPage - 1) / linesPerPage);

  if (OnConfirm) {
    bool abort = false;
    OnConfirm(*this, abort, pages);
    if (abort) {
      // The document was already started by Print, so it has to be aborted here; the plain return
      // raises nothing.
      Check(printer.AbortDocument());
      return;
    }
  }

  // Taken once, so the print time is the same on every page; only the page number is filled in
  // page by page.
  const TPrintFacts facts{platform::LocalTimeNow(), documentDate_, documentName, pages};
  const std::string header = ExpandMacros(header_, facts), footer = ExpandMacros(footer_, facts);
  std::size_t next = 0;
  for (int page = 1; next < body.size(); ++page) {
    Check(printer.StartPage());
    int y = geometry.top;
    if (!header.empty()) {
      DrawLine(printer, headerAlign_, geometry, y, ExpandPageNumber(header, page));
      y += kLinesOfHeaderOrFooter * geometry.lineHeight;
    }
    if (!footer.empty())
      DrawLine(printer, footerAlign_, geometry, y + (linesPerPage + 1) * geometry.lineHeight,
               ExpandPageNumber(footer, page));
    for (int line = 0; line < linesPerPage && next < body.size(); ++line, ++next)
      DrawLine(printer, alignment_, geometry, y + line * geometry.lineHeight, body[next]);
    Check(printer.EndPage());
  }
  Check(printer.EndDocument());
}

std::vector<std::string> TTextPrinter::BodyLines(const platform::Printer& printer,
                                                 const std::vector<std::string>& lines, int textWidth) const {
  const TTextWidth width = [&printer](const std::string& text) { return printer.TextWidth(text); };
  std::vector<std::string> body;
  for (const std::string& line : lines) {
    // Tabs become spaces before wrapping, so the widths measured are those of the text that is
    // printed.
    const std::string expanded = ExpandTabs(line, tabSize_);
    if (!wordWrap_) {
      body.push_back(expanded);
      continue;
    }
    for (std::string& piece : WrapLine(expanded, textWidth, width)) body.push_back(std::move(piece));
  }
  return body;
}

}  // namespace corvane
