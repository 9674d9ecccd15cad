/*
 * Shows message boxes without a person to answer them and checks both the button returned and the
 * line written to dialogs.log. Answers come from the machine's answers file, one a line; when none
 * is left, or the next one names no button of the box, the default button is taken. Standard input
 * is turned away from any terminal while a test runs, so that a box cannot stop and wait. The last
 * test checks the shell log's exact text.
 */
#include <fcntl.h>
#include <unistd.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/Dialogs.h"
#include "platform/host/ShellLog.h"
#include "support/FreshMachine.h"

namespace corvane::platform::host {
namespace {

using test::FreshMachine;

// Without queued answers a box would ask a person at a terminal; tests have none.
class NoTerminal {
 public:
  // Keeps a copy of the real standard input, since dup2 closes the descriptor it replaces.
  NoTerminal() : saved_(::dup(STDIN_FILENO)) {
    const int null = ::open("/dev/null", O_RDONLY);
    ::dup2(null, STDIN_FILENO);
    ::close(null);
  }
  // Puts the input back, so tests that run later in the same process find it as it was.
  ~NoTerminal() {
    ::dup2(saved_, STDIN_FILENO);
    ::close(saved_);
  }

 private:
  int saved_;
};

class Dialogs : public FreshMachine {
 protected:
  std::vector<nlohmann::json> LogLines(const char* log) const {
    std::vector<nlohmann::json> lines;
    std::istringstream text(ReadText(InMachine(log)));
    for (std::string line; std::getline(text, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
  }
  // As a member it is in place before SetUp and until after TearDown, which covers every box a
  // test shows.
  NoTerminal noTerminal_;
};

TEST_F(Dialogs, QueuedAnswersAreTakenInOrderAndLogged) {
  // The empty line is skipped, and neither the spaces nor the capitals around "CANCEL" matter, so
  // the second box gets cancel. The "no" that nobody asked for stays in the file.
  WriteText(InMachine("answers"), "yes\n\n  CANCEL \nno\n");
  EXPECT_EQ(ShowMessageBox(0, "Replace?", "Setup", mbYesNo | mbIconQuestion), idYes);
  // In the Windows code page 0xE9 is an accented e and 0x80 the euro sign, which the log has to
  // hold as UTF-8.
  EXPECT_EQ(ShowMessageBox(0, "Caf\xE9 \x80 5", nullptr, mbYesNoCancel | mbIconWarning), idCancel);
  EXPECT_EQ(ReadText(InMachine("answers")), "no\n");

  const auto lines = LogLines("dialogs.log");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], nlohmann::json::parse(R"({"caption":"Setup","text":"Replace?","buttons":"yesno",
                                               "icon":"question","answer":"yes"})"));
  EXPECT_EQ(lines[1]["caption"], "Error") << "what Windows shows for no caption";
  EXPECT_EQ(lines[1]["text"], "Caf\u00e9 \u20ac 5") << "ANSI texts are logged as UTF-8";
  EXPECT_EQ(lines[1]["buttons"], "yesnocancel");
  EXPECT_EQ(lines[1]["icon"], "warning");
}

TEST_F(Dialogs, AnAnswerThatIsNoButtonIsReportedAndTheDefaultTaken) {
  WriteText(InMachine("answers"), "yes\n");
  testing::internal::CaptureStderr();
  // The box has only OK and Cancel, so "yes" does not fit; the second button is the default, and
  // that is Cancel.
  EXPECT_EQ(ShowMessageBox(0, "Go on?", "Setup", mbOkCancel | mbDefButton2), idCancel);
  const std::string complaint = testing::internal::GetCapturedStderr();
  EXPECT_NE(complaint.find("\"yes\" is not a button"), std::string::npos) << complaint;
  EXPECT_EQ(LogLines("dialogs.log").at(0)["answer"], "cancel");
}

TEST_F(Dialogs, WithoutAnswersTheDefaultButtonIsTaken) {
  // In the last case the third button is named as default on a box with two, and the first one,
  // OK, is taken instead.
  const struct {
    std::uint32_t type;
    int result;
    const char* icon;
  } cases[] = {
      {mbOk, idOk, "none"},
      {mbOk | mbIconError, idOk, "error"},
      {mbYesNo | mbDefButton2 | mbIconInformation, idNo, "information"},
      {mbYesNoCancel | mbDefButton3, idCancel, "none"},
      {mbOkCancel | mbDefButton3, idOk, "none"},
  };
  for (const auto& c : cases) EXPECT_EQ(ShowMessageBox(0, "?", "Setup", c.type), c.result) << c.type;
  const auto lines = LogLines("dialogs.log");
  ASSERT_EQ(lines.size(), std::size(cases));
  // The log is in the order of the calls, so line i belongs to case i.
  for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i]["icon"], cases[i].icon) << cases[i].type;
}

TEST_F(Dialogs, ShellRequestsAreLoggedOneALine) {
  AppendShellLog({{"request", "ShellExecute"}, {"verb", "open"}, {"file", "C:\\Caf\xE9.txt"}});
  AppendShellLog({{"request", "ExitWindowsEx"}, {"flags", 2}});
  // The whole text is compared, so the order of the names counts: it is the order given, where
  // sorting would put "file" before "request".
  EXPECT_EQ(ReadText(InMachine("shell.log")),
            "{\"request\":\"ShellExecute\",\"verb\":\"open\",\"file\":\"C:\\\\Caf\xC3\xA9.txt\"}\n"
            "{\"request\":\"ExitWindowsEx\",\"flags\":2}\n");
}

}  // namespace
}  // namespace corvane::platform::host
