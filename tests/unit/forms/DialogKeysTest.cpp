// Tab order, Enter, Esc and accelerators: the model's, so both builds behave alike.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/forms/Forms.h"

namespace corvane::forms {
namespace {

// A form with a label, three buttons and a check box, where a click on Install or Exit only notes
// its name in "pressed". The controls are added in the order of the members, and that order is the
// tab order the tests start from.
class DialogKeys : public ::testing::Test {
 protected:
  DialogKeys() {
    label.SetCaption("&Folder:");
    // A label cannot take the focus, so its accelerator hands it to the check box.
    label.SetFocusControl(&check);
    install.SetCaption("&Install");
    install.SetDefault(true);
    install.OnClick = [this] { pressed.push_back("install"); };
    exit.SetCaption("E&xit");
    exit.SetCancel(true);
    exit.OnClick = [this] { pressed.push_back("exit"); };
    check.SetCaption("&All drives");
    hidden.SetCaption("&Hidden");
    hidden.Hide();
  }

  TForm form{"TFormKeys"};
  TLabel& label = form.Add<TLabel>("LabelFolder");
  TButton& install = form.Add<TButton>("BtnInstall");
  TButton& hidden = form.Add<TButton>("BtnBack");
  TButton& exit = form.Add<TButton>("BtnExit");
  TCheckBox& check = form.Add<TCheckBox>("CheckAllDrives");
  std::vector<std::string> pressed;
};

TEST_F(DialogKeys, TabFollowsTheTabOrderPastWhatCannotTakeTheFocus) {
  std::vector<std::string> visited;
  for (int i = 0; i < 4; ++i) {
    // No control is active before the first Tab, so that one goes to the form itself. The label
    // comes first in the order but is passed over, as is the hidden button, and the fourth Tab
    // wraps round to Install.
    form.ActiveControl() ? form.ActiveControl()->KeyPressed(vkTab, 0) : form.DialogKey(nullptr, vkTab, 0);
    visited.push_back(form.ActiveControl()->Name());
  }
  EXPECT_EQ(visited, (std::vector<std::string>{"BtnInstall", "BtnExit", "CheckAllDrives", "BtnInstall"}));
  install.KeyPressed(vkTab, ssShift);
  EXPECT_EQ(form.ActiveControl(), &check) << "Shift+Tab goes back, wrapping";

  // Moving the check box to 0 and then Exit to 1 pushes the label from 0 to 1 and on to 2.
  check.SetTabOrder(0);
  exit.SetTabOrder(1);
  EXPECT_EQ(label.TabOrder(), 2) << "the others shift";
  std::vector<std::string> order;
  // The list also holds the label and the hidden button, which Tab skips.
  for (const TControl* control : form.TabList()) order.push_back(control->Name());
  EXPECT_EQ(order, (std::vector<std::string>{"CheckAllDrives", "BtnExit", "LabelFolder", "BtnInstall", "BtnBack"}));
  check.KeyPressed(vkTab, 0);
  EXPECT_EQ(form.ActiveControl(), &exit);
}

TEST_F(DialogKeys, EnterPressesTheFocusedOrDefaultButtonAndEscTheCancelButton) {
  // The check box has no use for Enter, so the default button is pressed. Esc reaches the cancel
  // button even from Install.
  EXPECT_TRUE(check.KeyPressed(vkReturn, 0));
  EXPECT_TRUE(exit.KeyPressed(vkReturn, 0)) << "a focused button takes Enter itself";
  EXPECT_TRUE(install.KeyPressed(vkEscape, 0));
  EXPECT_EQ(pressed, (std::vector<std::string>{"install", "exit", "exit"}));

  install.SetEnabled(false);
  exit.SetCancel(false);
  EXPECT_FALSE(check.KeyPressed(vkReturn, 0)) << "no default button left to press";
  EXPECT_FALSE(check.KeyPressed(vkEscape, 0));
  EXPECT_EQ(pressed.size(), 3u);
}

TEST_F(DialogKeys, AKeyHandlerMayConsumeTheKey) {
  std::vector<TKey> seen;
  // The handler gets the key by reference; setting it to 0 consumes it before the form looks for a
  // default button.
  check.OnKeyDown = [&seen](TKey& key, TShiftState) {
    seen.push_back(key);
    if (key == vkReturn) key = 0;
  };
  EXPECT_TRUE(check.KeyPressed(vkReturn, 0));
  EXPECT_TRUE(pressed.empty()) << "consumed: the default button stays unpressed";
  EXPECT_FALSE(check.KeyPressed('Q', 0)) << "an ordinary key is left to the control";
  EXPECT_EQ(seen, (std::vector<TKey>{vkReturn, 'Q'}));
}

TEST_F(DialogKeys, AcceleratorsPressButtonsToggleBoxesAndFocusALabelsControl) {
  // Works without a focused control, and gives the pressed button the focus.
  EXPECT_TRUE(form.DialogKey(nullptr, 'X', ssAlt));
  EXPECT_EQ(pressed, (std::vector<std::string>{"exit"}));
  EXPECT_EQ(form.ActiveControl(), &exit);

  EXPECT_TRUE(exit.KeyPressed('A', ssAlt));
  EXPECT_TRUE(check.Checked());
  EXPECT_EQ(form.ActiveControl(), &check);

  // Takes the focus off the check box again, or the next check would pass without the accelerator
  // doing anything.
  exit.SetFocus();
  EXPECT_TRUE(exit.KeyPressed('F', ssAlt));
  EXPECT_EQ(form.ActiveControl(), &check) << "the label's focus control";
  EXPECT_TRUE(check.Checked()) << "focused, not toggled";

  EXPECT_FALSE(form.DialogKey(nullptr, 'H', ssAlt)) << "a hidden button has no accelerator";
  install.SetCaption("&&Install");
  EXPECT_FALSE(form.DialogKey(nullptr, 'I', ssAlt)) << "\"&&\" marks no accelerator";
  EXPECT_EQ(pressed.size(), 1u);
}

TEST(ControlNames, ControlsAddedWithoutANameAreNamedAfterTheirKind) {
  TForm form("TFormNames");
  form.Add<TLabel>("Label2");
  // The lowest free number is taken: Label1 is free, then Label2 is in use, so the next is Label3.
  // Each kind counts for itself.
  EXPECT_EQ(form.Add<TLabel>().Name(), "Label1");
  EXPECT_EQ(form.Add<TLabel>().Name(), "Label3");
  EXPECT_EQ(form.Add<TButton>().Name(), "Button1");
  EXPECT_EQ(form.Add<TCheckBox>().Name(), "CheckBox1");
}

TEST(CheckBoxClick, RunsWhenTheStateChangesWhoeverChangesIt) {
  TForm form("TFormCheck");
  TCheckBox& box = form.Add<TCheckBox>("CheckComponentsDetail");
  int clicks = 0;
  box.OnClick = [&clicks] { ++clicks; };
  box.SetChecked(true);
  // Sets the state it already has and so runs no click; the first call and the toggle make the
  // two.
  box.SetChecked(true);
  box.Toggle();
  EXPECT_EQ(clicks, 2);
  EXPECT_FALSE(box.Checked());
}

}  // namespace
}  // namespace corvane::forms
