// The model's keys on the real window (Tab, Enter, Esc, Alt+letter), and an error escaping a
// handler: shown in the standard box, with the program going on. Runs under Wine with a display.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "platform/Errors.h"
#include "platform/forms/Forms.h"

#include <windows.h>

namespace corvane::forms {
namespace {

HWND WindowOf(const TControl& control) { return reinterpret_cast<HWND>(control.Handle()); }

// Each test gets a fresh, not yet shown form whose two buttons log their names in pressed, so one
// vector proves both which button fired and in what order.
class KeysRealisation : public ::testing::Test {
 protected:
  KeysRealisation() {
    form.SetCaption("Keys");
    form.SetClientSize(300, 200);
    int top = 7;
    for (TControl* control : std::initializer_list<TControl*>{&label, &first, &box, &second}) {
      control->SetBounds(7, top, 120, 25);
      top += 30;
    }
    label.SetCaption("&Drives:");
    // This gives Alt+D a target: a label has no focus of its own to take, so its letter must lead
    // to the check box.
    label.SetFocusControl(&box);
    first.SetCaption("&First");
    first.SetDefault(true);
    first.OnClick = [this] { pressed.push_back("first"); };
    box.SetCaption("&All drives");
    second.SetCaption("&Second");
    second.SetCancel(true);
    second.OnClick = [this] { pressed.push_back("second"); };
    // Tab goes by the model's order, not by the windows' z-order.
    box.SetTabOrder(1);
  }

  // Sends the key as the keyboard would, through the queue.
  void Press(const TControl& control, WPARAM key, bool alt = false) {
    // Posting matters because a sent message would go straight to the window procedure and pass by
    // the message loop. Bit 29 of lParam is the flag for Alt being held; a posted key does not
    // change the keyboard state, so the flag has to carry it.
    PostMessageA(WindowOf(control), alt ? WM_SYSKEYDOWN : WM_KEYDOWN, key, alt ? 1 << 29 : 0);
    Application().ProcessMessages();
  }

  // Must stay ahead of the references below: members are initialised in declaration order, and
  // each reference comes from form.Add.
  TForm form{"TFormKeysTest"};
  TLabel& label = form.Add<TLabel>("LabelDrive");
  TButton& first = form.Add<TButton>("BtnFirst");
  TCheckBox& box = form.Add<TCheckBox>("CheckAllDrives");
  TButton& second = form.Add<TButton>("BtnSecond");
  std::vector<std::string> pressed;
};

TEST_F(KeysRealisation, TabEnterAndEscFollowTheModel) {
  first.SetFocus();
  form.Show();
  Press(first, VK_TAB);
  EXPECT_EQ(GetFocus(), WindowOf(second));
  Press(second, VK_TAB);
  EXPECT_EQ(GetFocus(), WindowOf(box));
  EXPECT_EQ(form.ActiveControl(), &box);
  Press(box, VK_RETURN);
  Press(box, VK_ESCAPE);
  // Enter on a focused button presses that button, not the default one, hence "second" twice at
  // the end.
  Press(second, VK_RETURN);
  EXPECT_EQ(pressed, (std::vector<std::string>{"first", "second", "second"}));
}

TEST_F(KeysRealisation, AltAndALetterPressesButtonsAndFocusesALabelsControl) {
  first.SetFocus();
  form.Show();
  Press(first, 'S', true);
  EXPECT_EQ(pressed, (std::vector<std::string>{"second"}));
  Press(second, 'D', true);
  EXPECT_EQ(GetFocus(), WindowOf(box));
  // The label's letter only moves the focus; the box's own letter, sent next, is what toggles it.
  EXPECT_FALSE(box.Checked());
  Press(box, 'A', true);
  EXPECT_TRUE(box.Checked());
  EXPECT_EQ(SendMessageA(WindowOf(box), BM_GETCHECK, 0, 0), BST_CHECKED);
}

TEST_F(KeysRealisation, AKeyHandlerConsumesEnterBeforeTheForm) {
  box.OnKeyDown = [](TKey& key, TShiftState) {
    if (key == VK_RETURN) key = 0;
  };
  box.SetFocus();
  form.Show();
  Press(box, VK_RETURN);
  EXPECT_TRUE(pressed.empty());
}

// Answers the first box with the caption that shows up, from another thread, and keeps its text.
class BoxAnswerer {
 public:
  explicit BoxAnswerer(std::string caption)
      : thread_([this, caption] {
          // Gives up after 100 waits of 50 ms, about 5 seconds, so a box that never appears leaves
          // the text empty instead of hanging the test.
          for (int wait = 0; wait < 100 && !found_; ++wait) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            if (HWND box = FindWindowA("#32770", caption.c_str())) {
              char text[256] = "";
              // 0xFFFF is the id of a message box's text control. The text is read before OK is
              // posted, as the box is gone afterwards.
              GetDlgItemTextA(box, 0xFFFF, text, sizeof text);
              text_ = text;
              found_ = true;
              PostMessageA(box, WM_COMMAND, IDOK, 0);
            }
          }
        }) {}
  ~BoxAnswerer() { thread_.join(); }
  std::string Text() {
    thread_.join();
    // The destructor joins again, and joining a finished, already joined thread throws; an empty
    // thread keeps it joinable.
    thread_ = std::thread([] {});
    return text_;
  }

 private:
  std::atomic<bool> found_ = false;
  std::string text_;
  // Declared last so that found_ and text_ exist before the thread that uses them starts.
  std::thread thread_;
};

TEST_F(KeysRealisation, AnErrorEscapingAHandlerShowsTheErrorBoxAndTheProgramGoesOn) {
  Application().SetTitle("Keys test");
  first.OnClick = [] { throw Exception("The folder cannot be created."); };
  form.Show();
  BoxAnswerer answerer("Keys test");
  // Returns only once the handler has ended and the box is closed, so the answerer has to be
  // running already.
  SendMessageA(WindowOf(first), BM_CLICK, 0, 0);
  EXPECT_EQ(answerer.Text(), "The folder cannot be created.");
  EXPECT_TRUE(IsWindow(WindowOf(first))) << "the window lives on";
  SendMessageA(WindowOf(second), BM_CLICK, 0, 0);
  EXPECT_EQ(pressed, (std::vector<std::string>{"second"}));
}

}  // namespace
}  // namespace corvane::forms
