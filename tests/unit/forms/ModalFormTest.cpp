// Modal forms driven by the scripted user: the result each way of closing gives, the record of a
// modal wait, and the main form's controls out of reach meanwhile.

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/forms/Edit.h"
#include "platform/forms/Forms.h"
#include "platform/host/Machine.h"
#include "support/FreshMachine.h"

namespace corvane::forms {
namespace {

// Opens a dialog from a button of the main form and lets the scripted user close it in different
// ways. Run writes the answers, shows the main form and enters the application's loop. The click
// on BtnChoose then stays inside ShowModal until the dialog is closed, and only after that is its
// result stored. The tests compare the stored results, the clicks that reached OK's handler and
// the order of forms in screens.log. That log gets one record per wait, so it shows which form was
// waiting at each step.
class ModalForm : public test::FreshMachine {
 protected:
  void SetUp() override {
    test::FreshMachine::SetUp();
    main.SetClientSize(300, 200);
    choose.SetCaption("&Browse...");
    choose.OnClick = [this] { results.push_back(dialog.ShowModal()); };
    exit.SetCaption("E&xit");
    exit.OnClick = [this] { main.Close(); };
    dialog.SetCaption("Choose a folder");
    dialog.SetBorderStyle(bsDialog);
    dialog.SetOwnerForm(&main);
    dialog.SetClientSize(250, 120);
    ok.SetCaption("OK");
    ok.SetDefault(true);
    // The modal result closes the dialog; the OnClick below does not close it and only notes that
    // the button was pressed.
    ok.SetModalResult(mrOk);
    ok.OnClick = [this] { okClicks.push_back(folder.Text()); };
    cancel.SetCaption("Cancel");
    cancel.SetCancel(true);
    cancel.SetModalResult(mrCancel);
    Application().SetMainForm(&main);
  }
  void TearDown() override { Application().SetMainForm(nullptr); }

  void Run(const std::string& answers) {
    WriteText(InMachine("answers"), answers);
    main.Show();
    Application().Run();
  }

  // Gives the name of the waiting form from each line of screens.log, oldest first.
  std::vector<std::string> WaitingForms() const {
    std::vector<std::string> forms;
    std::ifstream log(platform::host::MachineFolder() + "/screens.log");
    for (std::string line; std::getline(log, line);) forms.push_back(nlohmann::json::parse(line)["form"]);
    return forms;
  }

  // Both forms stand before their controls, because the references below are initialised by Add on
  // them.
  TForm main{"TFormMain"};
  TButton& choose = main.Add<TButton>("BtnChoose");
  TButton& exit = main.Add<TButton>("BtnExit");
  TForm dialog{"TFormDirSel"};
  TEdit& folder = dialog.Add<TEdit>("EditFolder");
  TButton& ok = dialog.Add<TButton>("BtnOK");
  TButton& cancel = dialog.Add<TButton>("BtnCancel");
  std::vector<TModalResult> results;
  std::vector<std::string> okClicks;
};

TEST_F(ModalForm, EachWayOfClosingGivesItsResult) {
  // The dialog is reused for all cases, so a result left over from one showing would spoil the
  // next. 61536 is 0xF060, the system menu's close command, and must cancel just as "close" does.
  struct Case {
    const char* action;
    TModalResult result;
  } cases[] = {
      {"click TFormDirSel.BtnOK", mrOk},
      {"click BtnCancel", mrCancel},  // a bare name is the waiting form's
      {"key EditFolder enter", mrOk},  // the default button
      {"key BtnCancel enter", mrCancel},  // the focused button before the default one
      {"key EditFolder escape", mrCancel},
      {"close", mrCancel},
      {"system-command 61536", mrCancel},
  };
  std::string answers;
  std::vector<TModalResult> expected;
  for (const Case& c : cases) {
    // Two lines per case: the first is read while the main form waits, the second while the dialog
    // does.
    answers += "click BtnChoose\n" + std::string(c.action) + "\n";
    expected.push_back(c.result);
  }
  Run(answers);
  EXPECT_EQ(results, expected) << "each showing starts without a result";
  // The two are the click on BtnOK and Enter in EditFolder. Enter on BtnCancel must not add a
  // third.
  EXPECT_EQ(okClicks.size(), 2u) << "Enter presses the default button as a click does: its handler runs";
  EXPECT_FALSE(dialog.Showing());
  const std::vector<std::string> waits = WaitingForms();
  // Seven cases with two waits each make 14, and the main form waits once more before it is
  // closed, which makes 15. The even indexes are therefore the main form's.
  ASSERT_EQ(waits.size(), 2 * std::size(cases) + 1);
  for (std::size_t i = 0; i < waits.size(); ++i) EXPECT_EQ(waits[i], i % 2 ? "TFormDirSel" : "TFormMain") << i;
}

TEST_F(ModalForm, WithNothingLeftTheUserClosesTheDialogThenTheWindow) {
  folder.SetText("C:\\Tools");
  // The one answer opens the dialog. The user then has nothing left to do and closes first the
  // dialog, which counts as cancel, and then the main form.
  Run("click BtnChoose\n");
  EXPECT_EQ(results, std::vector<TModalResult>{mrCancel});
  EXPECT_TRUE(main.Closed());
  EXPECT_EQ(WaitingForms(), (std::vector<std::string>{"TFormMain", "TFormDirSel", "TFormMain"}));
}

using ModalFormDeathTest = ModalForm;

TEST_F(ModalFormDeathTest, TheMainFormTakesNoInputWhileTheDialogWaits) {
  // Each run ends in a child process, so the forms in this process stay unshown and the next
  // expectation starts from the same state. The three cases are a control named with its form, a
  // bare name looked up in the waiting dialog, and a dialog that was never opened.
  EXPECT_EXIT(Run("click BtnChoose\nclick TFormMain.BtnExit\n"), ::testing::ExitedWithCode(1),
              "TFormMain takes no input while TFormDirSel waits");
  EXPECT_EXIT(Run("click BtnChoose\nclick BtnExit\n"), ::testing::ExitedWithCode(1), "TFormDirSel has no control BtnExit");
  EXPECT_EXIT(Run("click TFormDirSel.BtnOK\n"), ::testing::ExitedWithCode(1), "no form TFormDirSel is shown");
}

}  // namespace
}  // namespace corvane::forms
