// The machine's printers (machine.ini [printers]): each reports the page and the fixed text
// metric its section gives, and each job is written to printer.log as it is printed, one JSON
// line per call, so that a job cut short by a kill leaves the lines it had.

#include "platform/Printing.h"

#include <unistd.h>

#include <optional>

#include "platform/SystemErrors.h"
#include "platform/host/JsonLines.h"
#include "platform/host/Machine.h"

namespace corvane::platform {
namespace {

constexpr int kReferenceSize = 10;  // points: the size the metric is given for

const char* AlignName(TPrintTextAlign align) {
  switch (align) {
    case ptaCenter:
      return "center";
    case ptaRight:
      return "right";
    default:
      return "left";
  }
}

nlohmann::ordered_json FontRecord(const TPrinterFont& font) {
  return {{"name", font.name}, {"size", font.size}, {"style", font.style}};
}

// Jobs are told apart across the processes that print at once.
std::string NewJobName() {
  static int jobs = 0;
  return std::to_string(::getpid()) + "-" + std::to_string(++jobs);
}

class MachinePrinter : public Printer {
 public:
  explicit MachinePrinter(host::PrinterConfig config) : config_(std::move(config)) {}
  ~MachinePrinter() override {
    try {
      if (job_) AbortDocument();
    } catch (const std::exception&) {
      // The log cannot take the abort; the job stays without its end, as a killed one does.
    }
  }

  const std::string& Name() const override { return config_.name; }
  TPrinterPage Page() const override {
    return {config_.pixelsPerInchX, config_.pixelsPerInchY, config_.pageWidth,
            config_.pageHeight,     config_.offsetX,        config_.offsetY};
  }

  bool StartDocument(const std::string& title) override {
    if (job_) return Fail();
    job_ = NewJobName();
    pages_ = 0;
    Log({{"event", "start"}, {"job", *job_}, {"printer", config_.name}, {"title", title}});
    return true;
  }
  bool StartPage() override {
    if (!job_ || pageOpen_) return Fail();
    pageOpen_ = true;
    Log({{"event", "page"}, {"job", *job_}, {"page", ++pages_}});
    return true;
  }
  bool EndPage() override {
    if (!pageOpen_) return Fail();
    pageOpen_ = false;
    return true;
  }
  bool EndDocument() override {
    if (!job_ || pageOpen_) return Fail();
    Log({{"event", "end"}, {"job", *job_}, {"pages", pages_}});
    job_.reset();
    return true;
  }
  bool AbortDocument() override {
    if (!job_) return Fail();
    Log({{"event", "abort"}, {"job", *job_}});
    job_.reset();
    pageOpen_ = false;
    return true;
  }

  bool SetFont(const TPrinterFont& font) override {
    font_ = font;
    return true;
  }
  TPrinterTextMetric TextMetric() const override {
    return {Scaled(config_.textHeight), Scaled(config_.externalLeading)};
  }
  int TextWidth(const std::string& text) const override {
    return Scaled(config_.charWidth * static_cast<int>(text.size()));
  }
  void SetTextAlign(TPrintTextAlign align) override { align_ = align; }
  bool PrintText(int x, int y, const std::string& text) override {
    if (!pageOpen_) return Fail();
    Log({{"event", "text"}, {"job", *job_}, {"page", pages_}, {"x", x}, {"y", y}, {"align", AlignName(align_)},
         {"text", text}, {"font", FontRecord(font_)}});
    return true;
  }

 private:
  static bool Fail() {
    SetLastError(errInvalidHandle);
    return false;
  }
  int Scaled(int pixels) const { return (pixels * font_.size + kReferenceSize / 2) / kReferenceSize; }
  static void Log(const nlohmann::ordered_json& record) {
    host::AppendJsonLine(host::CurrentMachine().FilePath("printer.log"), record);
  }

  host::PrinterConfig config_;
  TPrinterFont font_{"Arial", kReferenceSize, 0};
  TPrintTextAlign align_ = ptaLeft;
  std::optional<std::string> job_;
  int pages_ = 0;
  bool pageOpen_ = false;
};

}  // namespace

std::vector<std::string> PrinterNames() {
  std::vector<std::string> names;
  for (const host::PrinterConfig& printer : host::CurrentMachine().Config().printers) names.push_back(printer.name);
  return names;
}

std::string DefaultPrinterName() {
  const auto& printers = host::CurrentMachine().Config().printers;
  return printers.empty() ? std::string() : printers.front().name;
}

std::unique_ptr<Printer> OpenDefaultPrinter() {
  const auto& printers = host::CurrentMachine().Config().printers;
  if (printers.empty()) {
    SetLastError(errFileNotFound);  // as GetDefaultPrinter without a printer
    return nullptr;
  }
  return std::make_unique<MachinePrinter>(printers.front());
}

}  // namespace corvane::platform
