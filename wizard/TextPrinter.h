#pragma once
// TTextPrinter: prints lines of plain text on the default printer, with margins, line spacing,
// tab stops, word wrap and a header and footer line, after asking OnConfirm with the page count.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/Clock.h"
#include "platform/Printing.h"
#include "platform/forms/Font.h"
#include "wizard/PrintLayout.h"

namespace corvane {

enum TTextAlignment { txaLeftJustify, txaCenter, txaRightJustify, txaFull };

class TTextPrinter;
// Setting abort (false on entry) stops the job before anything is printed.
using TConfirmPrintEvent = std::function<void(TTextPrinter& sender, bool& abort, int pages)>;

class TTextPrinter {
 public:
  // DocumentDate is the moment of creation.
  TTextPrinter();

  // Body lines; txaFull prints as txaLeftJustify.
  TTextAlignment Alignment() const { return alignment_; }
  void SetAlignment(TTextAlignment alignment) { alignment_ = alignment; }
  const forms::TFont& Font() const { return font_; }
  void SetFont(const forms::TFont& font) { font_ = font; }
  // With macros (PrintMacros.h); empty: none.
  const std::string& Header() const { return header_; }
  void SetHeader(const std::string& header) { header_ = header; }
  const std::string& Footer() const { return footer_; }
  void SetFooter(const std::string& footer) { footer_ = footer; }
  TTextAlignment HeaderAlign() const { return headerAlign_; }
  void SetHeaderAlign(TTextAlignment align) { headerAlign_ = align; }
  TTextAlignment FooterAlign() const { return footerAlign_; }
  void SetFooterAlign(TTextAlignment align) { footerAlign_ = align; }
  TLineSpacing LineSpacing() const { return lineSpacing_; }
  void SetLineSpacing(TLineSpacing spacing) { lineSpacing_ = spacing; }
  // Inches.
  const TPrintMargins& Margins() const { return margins_; }
  void SetMargins(const TPrintMargins& margins) { margins_ = margins; }
  // Characters between tab stops; raises Exception for 0.
  std::uint8_t TabSize() const { return tabSize_; }
  void SetTabSize(std::uint8_t tabSize);
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool wordWrap) { wordWrap_ = wordWrap; }
  const platform::LocalDateTime& DocumentDate() const { return documentDate_; }
  void SetDocumentDate(const platform::LocalDateTime& date) { documentDate_ = date; }

  TConfirmPrintEvent OnConfirm;

  // Prints the lines as one job titled "<application title> - <documentName>". Raises Exception
  // before the job starts without a printer ("No printer found") or lines ("Cannot print empty
  // text"); an error after it started aborts the job and is passed on. OnConfirm's abort ends the
  // job silently, with nothing printed.
  void Print(const std::vector<std::string>& lines, const std::string& documentName);

 private:
  void PrintJob(platform::Printer& printer, const std::vector<std::string>& lines, const std::string& documentName);
  std::vector<std::string> BodyLines(const platform::Printer& printer, const std::vector<std::string>& lines,
                                     int textWidth) const;

  TTextAlignment alignment_ = txaLeftJustify;
  forms::TFont font_;
  std::string header_;
  std::string footer_;
  TTextAlignment headerAlign_ = txaCenter;
  TTextAlignment footerAlign_ = txaCenter;
  TLineSpacing lineSpacing_ = lsSingleSpace;
  TPrintMargins margins_;
  std::uint8_t tabSize_ = 8;
  bool wordWrap_ = true;
  platform::LocalDateTime documentDate_;
};

}  // namespace corvane
