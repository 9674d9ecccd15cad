// The host's printers: what machine.ini declares, and printer.log keeping the order GDI keeps.

#include "platform/Printing.h"

#include <gtest/gtest.h>

#include "platform/Errors.h"
#include "platform/SystemErrors.h"
#include "PrinterLog.h"
#include "support/FreshMachine.h"

namespace corvane {
namespace {

using namespace platform;
using nlohmann::json;

TEST(MachinePrinterTest, PrintersOfNamesAloneReportTheDefaultPageAndTheFirstIsTheDefault) {
  // The second printer has values of its own, so the test also shows that they do not leak into
  // the first one, which has none.
  test::UseFreshMachine("[printers]\nOffice Laser\nLabel Writer\n\n[printer Label Writer]\npixels_per_inch_x=203\n"
                        "char_width=12\n");
  EXPECT_EQ(PrinterNames(), (std::vector<std::string>{"Office Laser", "Label Writer"}));
  EXPECT_EQ(DefaultPrinterName(), "Office Laser");
  const std::unique_ptr<Printer> printer = OpenDefaultPrinter();
  ASSERT_TRUE(printer);
  const TPrinterPage page = printer->Page();
  // The default page is an A4 sheet at 300 pixels per inch: 210 × 297 mm make 2480 × 3508 pixels.
  EXPECT_EQ((std::vector{page.pixelsPerInchX, page.pixelsPerInchY, page.physicalWidth, page.physicalHeight,
                         page.physicalOffsetX, page.physicalOffsetY}),
            (std::vector{300, 300, 2480, 3508, 75, 75}));
  ASSERT_TRUE(printer->SetFont({"Arial", 20, 0}));
  // Three characters of 50 pixels; the char_width=12 of the other printer would have given 36.
  EXPECT_EQ(printer->TextWidth("abc"), 150);
  EXPECT_EQ((std::pair{printer->TextMetric().height, printer->TextMetric().externalLeading}), (std::pair{92, 4}));
}

TEST(MachinePrinterTest, AMachineWithoutPrintersHasNoDefaultAndABadValueNamesItsKey) {
  test::UseFreshMachine();
  EXPECT_TRUE(PrinterNames().empty());
  // No default printer is reported as a null pointer with the reason in LastError, not as an
  // exception.
  EXPECT_EQ(OpenDefaultPrinter(), nullptr);
  EXPECT_EQ(LastError(), errFileNotFound);
  // "wide" is not a number. The bad value surfaces when the printers are first asked for, so the
  // try block encloses PrinterNames and not this call.
  test::UseFreshMachine("[printers]\nLaser\n[printer Laser]\npage_width=wide\n");
  try {
    PrinterNames();
    ADD_FAILURE() << "the machine opened";
  } catch (const Exception& error) {
    EXPECT_NE(std::string(error.what()).find("[printer Laser] page_width=wide"), std::string::npos) << error.what();
  }
}

TEST(MachinePrinterTest, CallsOutOfOrderFailAndAClosedPrinterAbortsItsJob) {
  test::UseFreshMachine(test::MachineIniWithPrinter());
  {
    // The printer lives in an inner block and is destroyed with its page and job still open. That
    // writes the abort record before the log is read below.
    const std::unique_ptr<Printer> printer = OpenDefaultPrinter();
    ASSERT_TRUE(printer);
    // The call is made while the argument is evaluated, so LastError is read directly after it,
    // before another call can replace the code.
    const auto refused = [](bool succeeded) { return !succeeded && LastError() == errInvalidHandle; };
    EXPECT_TRUE(refused(printer->StartPage())) << "no job";
    EXPECT_TRUE(refused(printer->EndDocument()));
    ASSERT_TRUE(printer->StartDocument("Setup - "));
    EXPECT_TRUE(refused(printer->StartDocument("again")));
    EXPECT_TRUE(refused(printer->PrintText(0, 0, "outside a page")));
    EXPECT_TRUE(refused(printer->EndPage()));
    ASSERT_TRUE(printer->StartPage());
    EXPECT_TRUE(refused(printer->StartPage()));
    EXPECT_TRUE(refused(printer->EndDocument())) << "a page is open";
    printer->SetTextAlign(ptaCenter);
    // \xE9 is é as a single byte in Windows-1252; the log is expected to hold it as the two bytes
    // \xC3\xA9.
    EXPECT_TRUE(printer->PrintText(5, 6, "\xE9t\xE9"));
  }
  const std::vector<json> job = test::LastJob();
  // Start, page, text and abort. The refused calls leave no record.
  ASSERT_EQ(job.size(), 4u);
  EXPECT_EQ(job[2]["text"], "\xC3\xA9t\xC3\xA9") << "UTF-8 in the log";
  EXPECT_EQ(job[2]["align"], "center");
  EXPECT_EQ(job[3], (json{{"event", "abort"}, {"job", job[0]["job"]}}));
}

}  // namespace
}  // namespace corvane
