// Timers headless: time passes only while the scripted user waits, and each running timer fires
// as often as its interval fits, in the order they fall due.

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/Errors.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Timer.h"
#include "platform/host/Machine.h"
#include "support/FreshMachine.h"

namespace corvane::forms {
namespace {

// Runs timers under a script whose wait commands make the time pass, and notes each firing in a
// shared list, so that the order can be compared. Timers are set up before Run, because the whole
// script plays inside that call. Handlers run during the waits and may stop their own timer or
// throw; an error becomes a message box that the script has to answer.
class ScriptedTimers : public test::FreshMachine {
 protected:
  void SetUp() override {
    test::FreshMachine::SetUp();
    Application().SetMainForm(&form);
  }
  void TearDown() override { Application().SetMainForm(nullptr); }

  void Run(const std::string& answers) {
    WriteText(InMachine("answers"), answers);
    form.Show();
    Application().Run();
  }

  // A timer that notes its name each time it fires.
  void Start(TTimer& timer, const std::string& name, unsigned interval) {
    // The name is captured by value, because the reference passed in may be gone by the time the
    // timer fires.
    timer.OnTimer = [this, name] { fired.push_back(name); };
    timer.SetInterval(interval);
  }

  TForm form{"TFormTimers"};
  std::vector<std::string> fired;
};

TEST_F(ScriptedTimers, FireAsOftenAsTheirIntervalsFitInOrderOfFallingDue) {
  TTimer fast, slow, disabled;
  Start(fast, "fast", 100);
  Start(slow, "slow", 230);
  Start(disabled, "disabled", 10);
  // At an interval of 10 it would fire dozens of times in the 550 milliseconds, so a single
  // "disabled" in the list would show that the switch is ignored.
  disabled.SetEnabled(false);
  form.Add<TButton>("BtnRestart").OnClick = [&] { slow.SetInterval(230); };
  // 50: nothing; 250: fast 100, 200, slow 230; the click restarts slow's count at 250;
  // 550: fast 300, 400, slow 480, fast 500.
  Run("wait 50\nwait 200\nclick BtnRestart\nwait 300\nwait 0\n");
  EXPECT_EQ(fired, (std::vector<std::string>{"fast", "fast", "slow", "fast", "fast", "slow", "fast"}));
}

TEST_F(ScriptedTimers, AHandlerMayStopItsTimerOrFailWithoutStoppingIt) {
  Application().SetTitle("Timers");
  TTimer once, failing;
  once.OnTimer = [&] {
    fired.push_back("once");
    once.SetEnabled(false);
  };
  once.SetInterval(100);
  failing.OnTimer = [&] {
    fired.push_back("failing");
    throw Exception("The drive is not ready.");
  };
  failing.SetInterval(150);
  // In 400 milliseconds the failing timer is due at 150 and 300, and next at 450, which is too
  // late. Each of its two errors opens a box, and the two ok lines answer them. The other timer
  // fires at 100 and stops itself.
  Run("wait 400\nok\nok\n");
  EXPECT_EQ(fired, (std::vector<std::string>{"once", "failing", "failing"}))
      << "an error is shown and the timer goes on, as the message loop's handler does";
  std::ifstream log(platform::host::MachineFolder() + "/dialogs.log");
  int boxes = 0;
  // Each box is one line of the log, so counting lines counts boxes.
  for (std::string line; std::getline(log, line); ++boxes)
    EXPECT_EQ(nlohmann::json::parse(line)["text"], "The drive is not ready.");
  EXPECT_EQ(boxes, 2);
}

using ScriptedTimersDeathTest = ScriptedTimers;

// GoogleTest runs suites whose names end in DeathTest before the others.
TEST_F(ScriptedTimersDeathTest, AWaitNeedsAPlainNumberOfMilliseconds) {
  // The cases are no number, a sign, a unit after the digits and a word.
  for (const char* line : {"wait", "wait -5", "wait 1s", "wait ten"}) {
    SCOPED_TRACE(line);
    // The script runs in a child process, so its exit with code 1 does not end the loop.
    EXPECT_EXIT(Run(std::string(line) + "\n"), ::testing::ExitedWithCode(1), "wait takes a number of milliseconds");
  }
}

}  // namespace
}  // namespace corvane::forms
