// The system menu's entries and the application's hint, headless.

#include <gtest/gtest.h>

#include <vector>

#include "platform/forms/Forms.h"

namespace corvane::forms {
namespace {

// Drives a form's system menu and the application's hint by direct calls, without a message loop.
// The menu test reads back the kept entries and then passes commands to the form's handler. The
// hint tests move the control under the mouse on the one Application() object, which outlives each
// form, and collect what OnHint reports in a vector. Because that object is shared, the fixture
// takes its handler and control out again at the end.
TEST(SystemMenu, EntriesAreKeptAndCommandsReachTheForm) {
  TForm form("TFormMenu");
  EXPECT_FALSE(form.SystemCommand(1)) << "no handler: the default handling";
  form.AppendSystemMenuSeparator();
  form.AppendSystemMenuItem(1, "About Corvane");
  ASSERT_EQ(form.SystemMenuItems().size(), 2u);
  // The separator is an entry of its own with command 0, so the item appended after it sits at
  // index 1.
  EXPECT_EQ(form.SystemMenuItems()[0].command, 0u);
  EXPECT_EQ(form.SystemMenuItems()[1].command, 1u);
  EXPECT_EQ(form.SystemMenuItems()[1].caption, "About Corvane");

  std::vector<std::uint32_t> seen;
  // The handler sees both commands, and what it returns becomes the result of SystemCommand: true
  // for 1, false for 0xF060.
  form.OnSystemCommand = [&seen](std::uint32_t command) {
    seen.push_back(command);
    return command == 1;
  };
  EXPECT_TRUE(form.SystemCommand(1));
  EXPECT_FALSE(form.SystemCommand(0xF060)) << "SC_CLOSE stays the system's";
  EXPECT_EQ(seen, (std::vector<std::uint32_t>{1, 0xF060}));
}

// Counts what the mouse does to it.
class TProbeLabel : public TLabel {
 public:
  using TLabel::TLabel;
  void MouseEnter() override { ++entered; }
  void MouseLeave() override { ++left; }
  int entered = 0, left = 0;
};

class ApplicationHint : public ::testing::Test {
 protected:
  ApplicationHint() {
    install.SetHint("Installs the product");
    Application().OnHint = [this](const std::string& hint) { hints.push_back(hint); };
  }
  // The handler captures this, so it must be gone before the members are. Clearing it first also
  // keeps the move to nullptr from reporting a hint.
  ~ApplicationHint() override {
    Application().OnHint = nullptr;
    Application().SetControlUnderMouse(nullptr);
  }

  // Stays above the controls: their initialisers call form.Add, and members are initialised in the
  // order of declaration.
  TForm form{"TFormHints"};
  TButton& install = form.Add<TButton>("BtnInstall");
  TProbeLabel& plain = form.Add<TProbeLabel>("LabelPlain");
  std::vector<std::string> hints;
};

TEST_F(ApplicationHint, FollowsTheControlUnderTheMouse) {
  Application().SetControlUnderMouse(&install);
  Application().SetControlUnderMouse(&install);
  EXPECT_EQ(Application().Hint(), "Installs the product");
  // This label has no hint, so the hint changes to the empty string. Moving on to no control
  // leaves it empty, hence two reports for four calls.
  Application().SetControlUnderMouse(&plain);
  Application().SetControlUnderMouse(nullptr);
  EXPECT_EQ(hints, (std::vector<std::string>{"Installs the product", ""})) << "only changes are told";
  EXPECT_EQ(plain.entered, 1);
  EXPECT_EQ(plain.left, 1);
}

TEST_F(ApplicationHint, ADestroyedControlIsNoLongerUnderTheMouse) {
  {
    TForm progress("TFormProgress");
    TProbeLabel& line = progress.Add<TProbeLabel>("LabelProgress");
    // The label dies with its form at the closing brace while the application still holds it as
    // the control under the mouse.
    Application().SetControlUnderMouse(&line);
  }
  EXPECT_EQ(Application().ControlUnderMouse(), nullptr);
  Application().SetControlUnderMouse(&plain);  // tells nothing to the destroyed label
  EXPECT_EQ(plain.entered, 1);
}

}  // namespace
}  // namespace corvane::forms
