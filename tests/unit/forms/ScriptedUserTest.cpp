// The host's scripted user: actions from the answers file on a small form, what screens.log
// records each time the form waits, and the runs that an impossible action ends.

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "fixtures/BitmapFile.h"
#include "platform/Errors.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Picture.h"
#include "platform/forms/RichEdit.h"
#include "platform/host/Machine.h"
#include "support/FreshMachine.h"
#include "support/MachineFiles.h"

namespace corvane::forms {
namespace {

// Runs a small form under the scripted user and checks both what its handlers saw and what the
// host logged. A test may change the controls, writes the answers if it needs any, and then calls
// Run, which shows the form and enters the application's loop until the form closes. The handlers
// append to one list of actions, so the order of events can be compared. JsonLines reads
// screens.log or dialogs.log back afterwards, one JSON value per line. Impossible actions end the
// whole process and are therefore run in a child process.
std::vector<nlohmann::json> JsonLines(const std::string& name) {
  std::vector<nlohmann::json> lines;
  std::ifstream log(platform::host::MachineFolder() + "/" + name);
  for (std::string line; std::getline(log, line);) lines.push_back(nlohmann::json::parse(line));
  return lines;
}

class ScriptedUser : public test::FreshMachine {
 protected:
  void SetUp() override {
    test::FreshMachine::SetUp();
    form.SetCaption("Test setup");
    form.SetClientSize(300, 200);
    title.SetBounds(7, 7, 0, 0);
    title.SetCaption("&Welcome");
    install.SetBounds(49, 126, 200, 29);
    install.SetCaption("&Install");
    install.SetDefault(true);
    install.SetHint("Installs it");
    install.OnClick = [this] { actions.push_back("install"); };
    exit.SetBounds(49, 161, 200, 29);
    exit.SetCaption("E&xit");
    exit.SetCancel(true);
    // Closing the main form is what ends Run, so a script can finish through this button.
    exit.OnClick = [this] { form.Close(); };
    check.SetBounds(7, 193, 200, 15);
    check.SetCaption("All drives");
    check.OnClick = [this] { actions.push_back(check.Checked() ? "checked" : "unchecked"); };
    back.SetCaption("Back");
    // Hidden from the start, so that it must be missing from screens.log and refuse a click.
    back.Hide();
    Application().SetMainForm(&form);
    Application().OnHint = [this](const std::string& hint) { actions.push_back("hint " + hint); };
  }
  void TearDown() override {
    // The application outlives the form, so the handler and both pointers have to go. OnHint comes
    // first; otherwise leaving the control could still add a hint to the list.
    Application().OnHint = nullptr;
    Application().SetControlUnderMouse(nullptr);
    Application().SetMainForm(nullptr);
  }

  // Has to come before Run, which carries out the lines.
  void Answers(const std::string& lines) { WriteText(InMachine("answers"), lines); }
  void Run() {
    form.Show();
    Application().Run();
  }

  // Declared before the controls, which are created on it in this order; that order is also their
  // first tab order.
  TForm form{"TFormScripted"};
  TLabel& title = form.Add<TLabel>("LabelTitle");
  TButton& install = form.Add<TButton>("BtnInstall");
  TButton& exit = form.Add<TButton>("BtnExit");
  TCheckBox& check = form.Add<TCheckBox>("CheckAllDrives");
  TButton& back = form.Add<TButton>("BtnBack");
  std::vector<std::string> actions;
};

TEST_F(ScriptedUser, CarriesOutTheQueuedActionsInOrder) {
  // Enter on the check box does not toggle it but presses the default button, hence the second
  // "install". Alt+X is sent to BtnInstall yet finds the accelerator in "E&xit". That closes the
  // form after six actions, before the seventh is read.
  Answers("hover BtnInstall\ncheck CheckAllDrives\nclick BtnInstall\nkey CheckAllDrives space\n"
          "key CheckAllDrives enter\nkey BtnInstall alt+x\nclick BtnInstall\n");
  Run();
  EXPECT_EQ(actions, (std::vector<std::string>{"hint Installs it", "checked", "install", "unchecked", "install"}));
  EXPECT_TRUE(form.Closed()) << "Alt+X pressed Exit";
  EXPECT_EQ(JsonLines("screens.log").size(), 6u) << "one record per wait; the last click was never read";
}

TEST_F(ScriptedUser, WithNothingLeftTheUserClosesTheWindow) {
  // No answers are written, so the user has nothing to do from the first wait on.
  Run();
  EXPECT_TRUE(form.Closed());
  ASSERT_EQ(JsonLines("screens.log").size(), 1u);
  EXPECT_EQ(JsonLines("screens.log")[0]["paint"], nlohmann::json::parse(R"([{"fill":[0,0,300,200],"color":"#F0F0F0"}])"))
      << "without a paint hook the form is filled with its colour";
}

TEST_F(ScriptedUser, ScreensLogHasWhatThePaintHookDrewInOrder) {
  test::WriteMachineFile("C:\\back.bmp", fixtures::BitmapFileBytes(40, 24, [](int, int) { return 0x336699u; }));
  auto picture = TPicture::LoadFromFile("C:\\back.bmp");
  // Once a hook is set, the form's own fill is no longer recorded: the expected list begins with
  // the hook's first rectangle.
  form.OnPaint = [&](TCanvas& canvas) {
    // Colours hold blue in the highest of their three bytes and red in the lowest, while the log
    // writes red first. 0x800000 therefore appears as #000080.
    canvas.FillRect({0, 0, 300, 100}, 0x800000);
    canvas.Draw(5, 6, *picture);
    canvas.TextOut(10, 20, "Quillwort Notes", TFont{.Name = "Arial", .Size = 24, .Color = clWhite, .Style = fsBold});
  };
  Run();
  EXPECT_EQ(JsonLines("screens.log")[0]["paint"], nlohmann::json::parse(R"([
    {"fill": [0, 0, 300, 100], "color": "#000080"},
    {"draw": "C:\\back.bmp", "x": 5, "y": 6, "width": 40, "height": 24},
    {"text": "Quillwort Notes", "x": 10, "y": 20, "font": {"name": "Arial", "size": 24, "style": 1, "color": "#FFFFFF"}}
  ])"));
}

TEST_F(ScriptedUser, ScreensLogShowsTheVisibleControlsInTabOrder) {
  install.SetFocus();
  // The controls were added as title, install, exit, check. Moving the check box to place 1 puts
  // it behind the title and pushes the two buttons back by one.
  check.SetTabOrder(1);
  check.SetChecked(true);
  // The bytes are 33 blue, 66 green and 99 red, so the log has #996633.
  check.SetColor(0x336699);
  TFont bold{.Name = "Tahoma", .Size = 10, .Color = clBlue, .Style = fsBold | fsUnderline};
  title.SetFont(bold);
  Run();
  const std::vector<nlohmann::json> screens = JsonLines("screens.log");
  // Stops the test here if there is no record, since the next line takes a reference to the first
  // one.
  ASSERT_EQ(screens.size(), 1u);
  const nlohmann::json& screen = screens[0];
  EXPECT_EQ(screen["form"], "TFormScripted");
  EXPECT_EQ(screen["caption"], "Test setup");
  std::vector<std::string> names;
  for (const auto& control : screen["controls"]) names.push_back(control["name"]);
  EXPECT_EQ(names, (std::vector<std::string>{"LabelTitle", "CheckAllDrives", "BtnInstall", "BtnExit"}));

  const nlohmann::json& label = screen["controls"][0];
  EXPECT_EQ(label["kind"], "label");
  EXPECT_EQ(label["caption"], "&Welcome") << "the accelerator's & is kept";
  EXPECT_EQ(label["font"], (nlohmann::json{{"name", "Tahoma"}, {"size", 10}, {"bold", true}, {"italic", false},
                                           {"underline", true}, {"color", "#0000FF"}}));
  const nlohmann::json& box = screen["controls"][1];
  EXPECT_EQ(box["kind"], "checkbox");
  EXPECT_EQ(box["checked"], true);
  EXPECT_EQ(box["color"], "#996633");
  EXPECT_EQ(box["default"], false);
  const nlohmann::json& button = screen["controls"][2];
  EXPECT_EQ(button["kind"], "button");
  // The bounds are those given in SetUp; neither the focus nor the new tab order may change them.
  for (const auto& [field, value] : {std::pair{"left", 49}, {"top", 126}, {"width", 200}, {"height", 29}})
    EXPECT_EQ(button[field], value) << field;
  EXPECT_EQ(button["default"], true);
  EXPECT_EQ(button["focused"], true);
  EXPECT_EQ(button["enabled"], true);
  EXPECT_EQ(screen["controls"][3]["focused"], false);
}

TEST_F(ScriptedUser, AnErrorEscapingAHandlerIsShownAndTheProgramGoesOn) {
  // The box takes its caption from the application's title, not from the form.
  Application().SetTitle("Test setup");
  install.OnClick = [this] {
    actions.push_back("install");
    throw Exception("The installation cannot start.");
  };
  // The first click throws and its box is answered by "ok". The second click throws as well, but
  // the next line is meant for the form, so it must remain unread until the box is gone and then
  // close the form.
  Answers("click BtnInstall\nok\nclick BtnInstall\nclick BtnExit\n");
  Run();
  EXPECT_EQ(actions, (std::vector<std::string>{"install", "install"}));
  const std::vector<nlohmann::json> boxes = JsonLines("dialogs.log");
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0]["text"], "The installation cannot start.");
  EXPECT_EQ(boxes[0]["caption"], "Test setup");
  EXPECT_EQ(boxes[0]["icon"], "error");
  EXPECT_EQ(boxes[1]["answer"], "ok") << "the second box takes the default, as the action waits for the form";
  EXPECT_TRUE(form.Closed());
}

TEST_F(ScriptedUser, TypesIntoEditsAsAUserWould) {
  TEdit& edit = form.Add<TEdit>("EditFolder");
  // The first value begins with a blank, because just one blank separates it from the control's
  // name. Twelve characters of it are " C:\Program " with both blanks, which leaves no room for
  // the x.
  edit.SetMaxLength(12);
  // Two changes are expected from three actions: the refused x must not call this, and the second
  // text replaces the first instead of being added to it.
  edit.OnChange = [&] { actions.push_back("changed " + edit.Text()); };
  TRichEdit& licence = form.Add<TRichEdit>("MemoLicense");
  licence.SetRichText(R"({\rtf1 I agree.\par})");
  Answers("text EditFolder  C:\\Program Files\\Tool \nkey EditFolder x\ntext EditFolder D:\\\n");
  Run();
  EXPECT_EQ(actions, (std::vector<std::string>{"changed  C:\\Program ", "changed D:\\"}))
      << "the value is taken literally and cut to the length; the 13th character is refused";
  // The memo was added last, so it is the last control in tab order. Its \par comes out as a line
  // break of \r\n.
  const nlohmann::json memo = JsonLines("screens.log")[0]["controls"].back();
  EXPECT_EQ(memo["kind"], "memo");
  EXPECT_EQ(memo["text"], "I agree.\r\n");
}

TEST_F(ScriptedUser, AReadOnlyBoxTakesNoText) {
  // Nothing here makes the box read-only; it has to be so as created.
  form.Add<TRichEdit>("MemoLicense");
  Answers("text MemoLicense anything\n");
  EXPECT_EXIT(Run(), ::testing::ExitedWithCode(1), "MemoLicense is read-only");
}

using ScriptedUserDeathTest = ScriptedUser;

TEST_F(ScriptedUserDeathTest, AnActionThatCannotBeDoneEndsTheRunWithCodeOne) {
  struct Case {
    const char* line;
    // A pattern searched for in the child's error output, so a characteristic part of the message
    // is enough.
    const char* why;
  } cases[] = {
      {"click BtnMissing", "has no control BtnMissing"},
      {"click BtnBack", "BtnBack is hidden"},
      {"check BtnInstall", "does not apply to BtnInstall"},
      {"uncheck CheckAllDrives", "is unchecked already"},
      {"yes", "no message box is open"},
      {"key LabelTitle space", "cannot take the keyboard focus"},
      {"key BtnInstall f12", "no such key"},
      {"click TFormOther.BtnOK", "no form TFormOther is shown"},
      {"press BtnInstall", "no such action"},
  };
  for (const Case& c : cases) {
    // Names the answer line in a failure message, as all cases share the same expectation.
    SCOPED_TRACE(c.line);
    Answers(std::string(c.line) + "\n");
    // The form is shown and the process ended in the child. Here the form stays as SetUp left it,
    // which lets the loop use it again.
    EXPECT_EXIT(Run(), ::testing::ExitedWithCode(1), c.why);
  }
  // Done after the loop, because some of the cases above act on this button while it is enabled.
  install.SetEnabled(false);
  Answers("click BtnInstall\n");
  EXPECT_EXIT(Run(), ::testing::ExitedWithCode(1), "BtnInstall is disabled");
}

}  // namespace
}  // namespace corvane::forms
