// The win32 realisation of the widget layer: real windows that follow their models, and user
// actions and messages that reach the models. Runs under Wine with a display.

#include "platform/forms/Forms.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

// winuser.h maps PostMessage to PostMessageA, which would rename TApplication::PostMessage here.
#undef PostMessage

namespace corvane::forms {
namespace {

HWND WindowOf(const TForm& form) { return reinterpret_cast<HWND>(form.Handle()); }
HWND WindowOf(const TControl& control) { return reinterpret_cast<HWND>(control.Handle()); }

std::string ClassOf(HWND window) {
  char name[64];
  return std::string(name, GetClassNameA(window, name, sizeof name));
}

std::string TextOf(HWND window) {
  char text[256];
  return std::string(text, GetWindowTextA(window, text, sizeof text));
}

std::string ControlNameOf(HWND window) {
  auto atom = static_cast<ATOM>(reinterpret_cast<std::uintptr_t>(GetPropA(window, "CorvaneName")));
  char name[256];
  return std::string(name, GlobalGetAtomNameA(atom, name, sizeof name));
}

LONG_PTR StyleOf(HWND window) { return GetWindowLongPtrA(window, GWL_STYLE); }

RECT ClientRectOf(HWND control) {
  RECT rect;
  GetWindowRect(control, &rect);
  MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

// A form that counts what reaches it and may refuse to close.
class TTestForm : public TForm {
 public:
  TTestForm() : TForm("TFormProbeTest") {}
  void HandleMessage(std::uint32_t message, std::uintptr_t wParam, std::intptr_t) override {
    lastMessage = message;
    lastWParam = wParam;
  }
  bool CloseQuery() override { return allowClose; }

  std::uint32_t lastMessage = 0;
  std::uintptr_t lastWParam = 0;
  bool allowClose = true;
};

class FormsRealisationTest : public ::testing::Test {
 protected:
  FormsRealisationTest()
      : label(form.Add<TLabel>("LabelDone")),
        button(form.Add<TButton>("BtnInstall")),
        hidden(form.Add<TButton>("BtnBack")),
        checkBox(form.Add<TCheckBox>("CheckAllDrives")) {
    form.SetCaption("Form caption");
    form.SetClientSize(511, 302);
    label.SetBounds(7, 112, 498, 13);
    label.SetCaption("Centred");
    label.SetAlignment(taCenter);
    button.SetBounds(49, 126, 200, 29);
    button.SetCaption("&Install");
    button.SetDefault(true);
    button.OnClick = [this] { ++clicks; };
    hidden.SetBounds(49, 266, 106, 29);
    hidden.SetCaption("< &Back");
    hidden.Hide();
    checkBox.SetBounds(7, 193, 200, 15);
    checkBox.SetCaption("All drives");
  }

  TTestForm form;
  TLabel& label;
  TButton& button;
  TButton& hidden;
  TCheckBox& checkBox;
  int clicks = 0;
};

TEST_F(FormsRealisationTest, ShownFormIsATopLevelWindowOfItsOwnClass) {
  form.Show();
  HWND window = WindowOf(form);
  ASSERT_TRUE(IsWindow(window));
  EXPECT_EQ(ClassOf(window), "TFormProbeTest");
  EXPECT_EQ(TextOf(window), "Form caption");
  EXPECT_TRUE(IsWindowVisible(window));
  EXPECT_EQ(GetParent(window), nullptr);

  LONG_PTR style = StyleOf(window);
  EXPECT_EQ(style & (WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX), WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX);
  EXPECT_EQ(style & (WS_THICKFRAME | WS_MAXIMIZEBOX), 0) << "a fixed single border";

  RECT client, outer;
  GetClientRect(window, &client);
  EXPECT_EQ(client.right, 511);
  EXPECT_EQ(client.bottom, 302);
  GetWindowRect(window, &outer);
  EXPECT_NEAR((outer.left + outer.right) / 2, GetSystemMetrics(SM_CXSCREEN) / 2, 1);
  EXPECT_NEAR((outer.top + outer.bottom) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 1);
}

TEST_F(FormsRealisationTest, EachControlIsAChildWindowCarryingItsName) {
  form.Show();
  struct Expected {
    const TControl& control;
    const char* className;
    const char* text;
    bool visible;
  };
  for (const Expected& expected : {Expected{label, "Static", "Centred", true},
                                   Expected{button, "Button", "&Install", true},
                                   Expected{hidden, "Button", "< &Back", false},
                                   Expected{checkBox, "Button", "All drives", true}}) {
    SCOPED_TRACE(expected.control.Name());
    HWND window = WindowOf(expected.control);
    ASSERT_TRUE(IsWindow(window));
    EXPECT_EQ(GetParent(window), WindowOf(form));
    EXPECT_EQ(ControlNameOf(window), expected.control.Name());
    EXPECT_EQ(ClassOf(window), expected.className);
    EXPECT_EQ(TextOf(window), expected.text);
    EXPECT_EQ(IsWindowVisible(window) != 0, expected.visible);
    RECT rect = ClientRectOf(window);
    EXPECT_EQ(rect.left, expected.control.Left());
    EXPECT_EQ(rect.top, expected.control.Top());
    EXPECT_EQ(rect.right - rect.left, expected.control.Width());
    EXPECT_EQ(rect.bottom - rect.top, expected.control.Height());
  }
  EXPECT_EQ(StyleOf(WindowOf(label)) & SS_TYPEMASK, SS_CENTER);
  EXPECT_EQ(StyleOf(WindowOf(button)) & BS_TYPEMASK, BS_DEFPUSHBUTTON);
  EXPECT_EQ(StyleOf(WindowOf(hidden)) & BS_TYPEMASK, BS_PUSHBUTTON);
  EXPECT_EQ(StyleOf(WindowOf(checkBox)) & BS_TYPEMASK, BS_AUTOCHECKBOX);
}

TEST_F(FormsRealisationTest, WindowsFollowTheirModels) {
  form.Show();
  hidden.SetBounds(60, 200, 120, 25);
  hidden.Show();
  hidden.SetCaption("Back");
  button.SetEnabled(false);
  button.SetDefault(false);
  label.SetAlignment(taRightJustify);
  checkBox.SetChecked(true);
  form.SetCaption("New caption");
  TLabel& late = form.Add<TLabel>("LabelProgress");
  late.SetBounds(7, 40, 300, 13);
  late.SetCaption("Added while shown");

  RECT rect = ClientRectOf(WindowOf(hidden));
  EXPECT_EQ(rect.left, 60);
  EXPECT_EQ(rect.top, 200);
  EXPECT_EQ(rect.right - rect.left, 120);
  EXPECT_EQ(rect.bottom - rect.top, 25);
  EXPECT_TRUE(IsWindowVisible(WindowOf(hidden)));
  EXPECT_EQ(TextOf(WindowOf(hidden)), "Back");
  EXPECT_FALSE(IsWindowEnabled(WindowOf(button)));
  EXPECT_EQ(StyleOf(WindowOf(button)) & BS_TYPEMASK, BS_PUSHBUTTON);
  EXPECT_EQ(StyleOf(WindowOf(label)) & SS_TYPEMASK, SS_RIGHT);
  EXPECT_EQ(SendMessageA(WindowOf(checkBox), BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_EQ(TextOf(WindowOf(form)), "New caption");
  ASSERT_TRUE(IsWindow(WindowOf(late)));
  EXPECT_EQ(ControlNameOf(WindowOf(late)), "LabelProgress");
  EXPECT_EQ(TextOf(WindowOf(late)), "Added while shown");
}

TEST_F(FormsRealisationTest, UserActionsReachTheModels) {
  form.Show();
  SendMessageA(WindowOf(button), BM_CLICK, 0, 0);
  EXPECT_EQ(clicks, 1);
  SendMessageA(WindowOf(checkBox), BM_CLICK, 0, 0);
  EXPECT_TRUE(checkBox.Checked());

  // Enter presses the default button, wherever the focus is.
  SetFocus(WindowOf(checkBox));
  PostMessageA(WindowOf(checkBox), WM_KEYDOWN, VK_RETURN, 0);
  Application().ProcessMessages();
  EXPECT_EQ(clicks, 2);
}

TEST_F(FormsRealisationTest, PostedMessagesArriveThroughTheQueue) {
  // Also for a form that was never shown.
  for (bool shown : {false, true}) {
    SCOPED_TRACE(shown ? "shown" : "never shown");
    if (shown) form.Show();
    Application().PostMessage(form, WM_USER + 1, shown ? 7 : 3);
    EXPECT_EQ(form.lastMessage, 0u) << "not before the queue is served";
    Application().ProcessMessages();
    EXPECT_EQ(form.lastMessage, WM_USER + 1u);
    EXPECT_EQ(form.lastWParam, shown ? 7u : 3u);
    form.lastMessage = 0;
  }
}

TEST_F(FormsRealisationTest, ClosingGoesThroughCloseQuery) {
  form.Show();
  HWND window = WindowOf(form);
  form.allowClose = false;
  SendMessageA(window, WM_CLOSE, 0, 0);
  EXPECT_TRUE(IsWindow(window));
  EXPECT_FALSE(form.Closed());

  form.allowClose = true;
  SendMessageA(window, WM_CLOSE, 0, 0);
  EXPECT_FALSE(IsWindow(window));
  EXPECT_TRUE(form.Closed());
  EXPECT_EQ(form.Handle(), 0u);
  EXPECT_EQ(button.Handle(), 0u);
}

TEST_F(FormsRealisationTest, MessageLoopEndsWhenTheMainFormCloses) {
  form.Show();
  Application().SetMainForm(&form);
  Application().PostMessage(form, WM_USER + 2);
  PostMessageA(WindowOf(form), WM_CLOSE, 0, 0);
  Application().Run();
  Application().SetMainForm(nullptr);
  EXPECT_EQ(form.lastMessage, WM_USER + 2u);
  EXPECT_TRUE(form.Closed());
}

}  // namespace
}  // namespace corvane::forms
