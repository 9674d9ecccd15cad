// TTextPrinter on the host's printer: the page layout, tabs and word wrap, header and footer,
// the confirm event and the errors, read back from printer.log.

#include "wizard/TextPrinter.h"

#include <gtest/gtest.h>

#include "platform/Errors.h"
#include "platform/forms/Forms.h"
#include "PrinterLog.h"
#include "support/FreshMachine.h"

namespace corvane {
namespace {

using nlohmann::json;
using test::Events;
using test::LastJob;
using test::Texts;

std::vector<std::string> Numbered(int count) {
  std::vector<std::string> lines;
  for (int i = 1; i <= count; ++i) lines.push_back("line " + std::to_string(i));
  return lines;
}

class TextPrinterTest : public ::testing::Test {
 protected:
  // The machine has to exist before anything is printed. The application title set here becomes
  // the first half of the job title, as in "Setup - Licence.txt".
  TextPrinterTest() {
    UsePrinter("");
    forms::Application().SetTitle("Setup");
    printer.SetFont({.Name = "Arial", .Size = 10});
  }
  // Replaces the whole machine, so the printer.log read afterwards belongs to the prints made
  // since this call.
  void UsePrinter(const std::string& keys) { test::UseFreshMachine(test::MachineIniWithPrinter(keys)); }

  TTextPrinter printer;
};

TEST_F(TextPrinterTest, PrintsOneJobOfTheLinesInItsFontBelowTheMargins) {
  printer.Print({"Licence", "You may use it."}, "Licence.txt");
  const std::vector<json> job = LastJob();
  // One start, one page, two lines of text and one end.
  ASSERT_EQ(job.size(), 5u);
  EXPECT_EQ(job[0]["title"], "Setup - Licence.txt");
  EXPECT_EQ(job[0]["printer"], "Laser");
  EXPECT_EQ(job[1]["event"], "page");
  // The margin of one inch is 100 pixels here, which gives x and y.
  EXPECT_EQ(job[2], (json{{"event", "text"}, {"job", job[0]["job"]}, {"page", 1}, {"x", 100}, {"y", 100},
                          {"align", "left"}, {"text", "Licence"},
                          {"font", {{"name", "Arial"}, {"size", 10}, {"style", 0}}}}));
  // The second line stands one line height lower: 100 + 18 + 2 = 120.
  EXPECT_EQ((std::pair{job[3]["x"], job[3]["y"]}), (std::pair{json(100), json(120)}));
  EXPECT_EQ(job[4], (json{{"event", "end"}, {"job", job[0]["job"]}, {"pages", 1}}));
}

// A page of 60 lines holds 56 body lines between a header and a footer; the footer keeps its
// place on a page the body does not fill.
TEST_F(TextPrinterTest, HeaderAndFooterTakeTwoLinesEachAndFrameEveryPage) {
  printer.SetHeader("Page %p of %n");
  // "%fn" becomes the document's title. "%%p" is first reduced to "%p" and then replaced by the
  // page number, so the footer of page 2 reads "Readme, 2".
  printer.SetFooter("%fn, %%p");
  printer.SetHeaderAlign(txaRightJustify);
  printer.SetFooterAlign(txaLeftJustify);
  const struct {
    int lines, pages;
  } cases[] = {{56, 1}, {57, 2}, {113, 3}};
  // 56 lines fill one page exactly, 57 put one line on a second page, and 113 = 2 × 56 + 1 need a
  // third.
  for (const auto& [lines, pages] : cases) {
    SCOPED_TRACE(lines);
    printer.Print(Numbered(lines), "Readme");
    const std::vector<json> job = LastJob();
    ASSERT_EQ(Events(job, "end").size(), 1u);
    EXPECT_EQ(Events(job, "end")[0]["pages"], pages);
    EXPECT_EQ(Events(job, "page").size(), static_cast<std::size_t>(pages));
    // Each page draws its header and footer first.
    std::vector<json> lastPage;
    for (const json& text : Events(job, "text"))
      if (text["page"] == pages) lastPage.push_back(text);
    ASSERT_EQ(lastPage.size(), static_cast<std::size_t>(lines - 56 * (pages - 1) + 2));
    const json header = lastPage[0], footer = lastPage[1];
    EXPECT_EQ(header["text"], "Page " + std::to_string(pages) + " of " + std::to_string(pages));
    // A right-aligned text is placed by its right edge, the sheet's 850 less the margin of 100.
    EXPECT_EQ((std::tuple{header["x"], header["y"], header["align"]}),
              (std::tuple{json(750), json(100), json("right")}));
    EXPECT_EQ(footer["text"], "Readme, " + std::to_string(pages));
    // The footer takes the last line above the bottom margin: 1400 - 100 - 20 = 1280.
    EXPECT_EQ((std::tuple{footer["x"], footer["y"], footer["align"]}),
              (std::tuple{json(100), json(1280), json("left")}));
  }
  // The last job is the one with 113 lines. Its page 2 is full, with 56 body lines after the
  // header and the footer, so index 2 is the first body line.
  const std::vector<std::string> second = Texts(LastJob(), 2);
  ASSERT_EQ(second.size(), 58u);
  EXPECT_EQ(second[2], "line 57");
  // 100 + 2 × 20 = 140. The events cover the whole job, so index 2 is the first body line of page
  // 1.
  EXPECT_EQ(Events(LastJob(), "text")[2]["y"], 140) << "the body starts two lines below the header";
}

TEST_F(TextPrinterTest, BodyLinesStandWhereTheirAlignmentPutsThem) {
  const struct {
    TTextAlignment alignment;
    int x;
    // The x is the point the text is aligned to: the left margin, the middle between the margins,
    // (100 + 750) / 2 = 425, or the right margin. Full alignment is printed like left alignment.
    const char* align;
  } cases[] = {{txaLeftJustify, 100, "left"}, {txaFull, 100, "left"}, {txaCenter, 425, "center"},
               {txaRightJustify, 750, "right"}};
  for (const auto& [alignment, x, align] : cases) {
    SCOPED_TRACE(align);
    printer.SetAlignment(alignment);
    printer.Print({"text"}, "");
    const json text = Events(LastJob(), "text").at(0);
    EXPECT_EQ((std::pair{text["x"], text["align"]}), (std::pair{json(x), json(align)}));
  }
}

TEST_F(TextPrinterTest, TabsBecomeBlanksAndLongLinesBreakAtBlanksAndHyphens) {
  // A line holds 65 characters. 56 a's and " well-" make 62 and fit, while "known" would make 67
  // and moves down. The 70 w's exceed any line and get one of their own. 30 + 1 + 34 is exactly
  // 65, so that row breaks before "c".
  const std::string a56(56, 'a'), wide(70, 'w');
  const struct {
    const char* name;
    std::vector<std::string> lines;
    std::vector<std::string> printed;
    // The defaults serve most rows; the tab stops of 4 and the row without word wrap set their
    // own.
    std::uint8_t tabSize = 8;
    bool wordWrap = true;
  } cases[] = {
      {"a line of tabs", {"\t\t"}, {std::string(16, ' ')}},
      {"a tab in column 3", {"abc\tx"}, {"abc     x"}},
      {"tab stops of 4", {"ab\tc\td"}, {"ab  c   d"}, 4},
      {"a hyphen breaks and stays", {a56 + " well-known fact"}, {a56 + " well-", "known fact"}},
      {"a word wider than the page stays whole", {"go " + wide + " on"}, {"go", wide, "on"}},
      {"exactly as wide fits", {std::string(30, 'a') + " " + std::string(34, 'b') + " c"},
       {std::string(30, 'a') + " " + std::string(34, 'b'), "c"}},
      {"many pieces", {"one two three four five six seven eight nine ten eleven twelve thirteen fourteen fifteen"},
       {"one two three four five six seven eight nine ten eleven twelve", "thirteen fourteen fifteen"}},
      {"an empty line stays", {"one", "", "two"}, {"one", "", "two"}},
      {"without word wrap", {wide}, {wide}, 8, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The same printer serves all rows, so both settings are made in each pass and none is
    // inherited from the row before.
    printer.SetTabSize(c.tabSize);
    printer.SetWordWrap(c.wordWrap);
    printer.Print(c.lines, "");
    EXPECT_EQ(Texts(LastJob()), c.printed);
  }
  // Tab stops of width 0 would give no next column to advance to, so the setter refuses the value.
  EXPECT_THROW(printer.SetTabSize(0), Exception);
}

TEST_F(TextPrinterTest, MarginsOffsetsAndSpacingPlaceTheLines) {
  // Positions are counted from the printable area, so the offset is subtracted: 100 - 30 = 70 and
  // 100 - 40 = 60. A margin of 0.25 inch gives 25 - 30 = -5, which is raised to 0. Halves go to
  // the even neighbour: 12.5 becomes 12 and 37.5 becomes 38. Spacing multiplies the line height of
  // 20 by 1, 1.5 or 2.
  const struct {
    const char* name;
    std::string printerKeys;
    TPrintMargins margins;
    TLineSpacing spacing;
    int x, y, nextY;
  } cases[] = {
      {"the printable area's offset", "offset_x=30\noffset_y=40\n", {}, lsSingleSpace, 70, 60, 80},
      {"never above the printable area", "offset_x=30\noffset_y=40\n", {0.25f, 0.25f, 1, 1}, lsSingleSpace, 0, 0, 20},
      {"a half pixel rounds to even", "", {0.125f, 0.375f, 1, 1}, lsSingleSpace, 12, 38, 58},
      {"one and a half", "", {}, lsSingleAndAHalf, 100, 100, 130},
      {"double", "", {}, lsDoubleSpace, 100, 100, 140},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The machine changes while the text printer stays the same object, so each print has to
    // measure the page anew.
    UsePrinter(c.printerKeys);
    // An empty {} in a row restores the margins of one inch, which would otherwise remain from the
    // row before.
    printer.SetMargins(c.margins);
    printer.SetLineSpacing(c.spacing);
    printer.Print({"one", "two"}, "");
    const std::vector<json> texts = Events(LastJob(), "text");
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ((std::tuple{texts[0]["x"], texts[0]["y"], texts[1]["y"]}),
              (std::tuple{json(c.x), json(c.y), json(c.nextY)}));
  }
}

TEST_F(TextPrinterTest, TheConfirmEventSeesThePagesAndItsAbortPrintsNothing) {
  for (const bool abort : {false, true}) {
    SCOPED_TRACE(abort);
    std::vector<int> asked;
    // The handler is told the number of pages and can stop the job through its second argument,
    // which is false on entry.
    printer.OnConfirm = [&](TTextPrinter& sender, bool& stop, int pages) {
      EXPECT_EQ(&sender, &printer);
      EXPECT_FALSE(stop);
      asked.push_back(pages);
      stop = abort;
    };
    printer.Print(Numbered(61), "");
    // 61 lines are one more than the 60 of a page without header and footer, hence 2. The single
    // entry shows that the event comes once per print.
    EXPECT_EQ(asked, std::vector<int>{2});
    const std::vector<json> job = LastJob();
    // The job is already started when the question is asked, so a refusal ends it with an abort
    // record and without a page.
    EXPECT_EQ(job.back()["event"], abort ? "abort" : "end");
    EXPECT_EQ(Events(job, "page").size(), abort ? 0u : 2u);
  }
}

TEST_F(TextPrinterTest, NoPrinterAndNoTextFailBeforeAJobStarts) {
  const struct {
    const char* machineIni;
    std::vector<std::string> lines;
    const char* error;
  } cases[] = {{"[printers]\n", {"text"}, "No printer found"}, {"", {}, "Cannot print empty text"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.error);
    // An empty text selects the working printer, so in that row the missing lines are the sole
    // reason to fail.
    test::UseFreshMachine(*c.machineIni ? c.machineIni : test::MachineIniWithPrinter());
    try {
      printer.Print(c.lines, "");
      ADD_FAILURE() << "printed";
    } catch (const Exception& error) {
      EXPECT_STREQ(error.what(), c.error);
    }
    // Both failures come before the job starts, so not even a start record is written.
    EXPECT_TRUE(test::PrinterLog().empty());
  }
}

// A page that holds no body line once the header and footer have theirs would leave the page
// count without a value: the job is aborted with an error instead, nothing printed.
TEST_F(TextPrinterTest, APageWithoutRoomForABodyLineAbortsTheJobWithAnError) {
  const struct {
    const char* name;
    std::string printerKeys;
    TPrintMargins margins;
    const char* header;
    const char* footer;
    bool prints;
  } cases[] = {
      {"margins taller than the page", "", {1, 7, 1, 7}, "", "", false},
      {"a font without height", "text_height=0\nexternal_leading=0\n", {}, "", "", false},
      {"four lines with header and footer", "page_height=280\n", {}, "h", "f", false},
      {"two lines with a header", "page_height=240\n", {}, "h", "", false},
      {"five lines with header and footer", "page_height=300\n", {}, "h", "f", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    UsePrinter(c.printerKeys);
    printer.SetMargins(c.margins);
    printer.SetHeader(c.header);
    printer.SetFooter(c.footer);
    if (c.prints) {
      printer.Print({"one", "two"}, "");
      // With room for one body line per page, the two lines need two pages.
      EXPECT_EQ(Events(LastJob(), "end").at(0)["pages"], 2);
      continue;
    }
    // Unlike an empty text, this is found out after the job has started. The exception therefore
    // comes with a start and an abort record, and no page between them.
    EXPECT_THROW(printer.Print({"one"}, ""), Exception);
    const std::vector<json> job = LastJob();
    ASSERT_EQ(job.size(), 2u);
    EXPECT_EQ((std::pair{job[0]["event"], job[1]["event"]}), (std::pair{json("start"), json("abort")}));
  }
}

}  // namespace
}  // namespace corvane
