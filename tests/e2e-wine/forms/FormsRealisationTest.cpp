// The win32 realisation of the widget layer: real windows that follow their models, and user
// actions and messages that reach the models. Runs under Wine with a display.

#include "platform/forms/Forms.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "ScreenPixels.h"
#include "fixtures/IconFile.h"
#include "platform/Errors.h"
#include "platform/System.h"
#include "platform/forms/RichEdit.h"
#include "wizard/URLLabel.h"

// winuser.h maps PostMessage to PostMessageA, which would rename TApplication::PostMessage here.
#undef PostMessage

namespace corvane::forms {
namespace {

HWND WindowOf(const TForm& form) { return reinterpret_cast<HWND>(form.Handle()); }
HWND WindowOf(const TControl& control) { return reinterpret_cast<HWND>(control.Handle()); }

// The call returns the length without the terminator, or 0 on failure, which gives an empty
// string.
std::string ClassOf(HWND window) {
  char name[64];
  return std::string(name, GetClassNameA(window, name, sizeof name));
}

// A text longer than 255 characters comes back cut off.
std::string TextOf(HWND window) {
  char text[256];
  return std::string(text, GetWindowTextA(window, text, sizeof text));
}

// The window property holds a global atom, not a pointer to text, so the name takes a second
// lookup. A window without the property gives atom 0 and an empty name.
std::string ControlNameOf(HWND window) {
  auto atom = static_cast<ATOM>(reinterpret_cast<std::uintptr_t>(GetPropA(window, "CorvaneName")));
  char name[256];
  return std::string(name, GlobalGetAtomNameA(atom, name, sizeof name));
}

LONG_PTR StyleOf(HWND window) { return GetWindowLongPtrA(window, GWL_STYLE); }

// The control's rectangle in its parent's client coordinates, the ones SetBounds uses.
// GetWindowRect answers in screen coordinates, and MapWindowPoints converts the rectangle as two
// points, with a null window standing for the screen.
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
  // Keeps just the latest message, so a test that expects several must look between them.
  void HandleMessage(std::uint32_t message, std::uintptr_t wParam, std::intptr_t) override {
    lastMessage = message;
    lastWParam = wParam;
  }
  bool CloseQuery() override { return allowClose; }

  // Zero means that nothing has arrived since the start or since a test last cleared it.
  std::uint32_t lastMessage = 0;
  std::uintptr_t lastWParam = 0;
  bool allowClose = true;
};

class FormsRealisationTest : public ::testing::Test {
 protected:
  // Everything is set on the models before a window exists, so the tests that call Show first
  // check that the windows are created from this state.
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

  // Must stay ahead of the references, because members are initialised in this order and each
  // reference comes from form.Add.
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
  // Comparing with the full mask requires all three bits, where a plain test for nonzero would
  // accept any one of them.
  EXPECT_EQ(style & (WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX), WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX);
  EXPECT_EQ(style & (WS_THICKFRAME | WS_MAXIMIZEBOX), 0) << "a fixed single border";

  RECT client, outer;
  // A client rectangle starts at 0, 0, so its right and bottom are the width and height.
  GetClientRect(window, &client);
  EXPECT_EQ(client.right, 511);
  EXPECT_EQ(client.bottom, 302);
  GetWindowRect(window, &outer);
  // One pixel of tolerance covers the rounding when an odd difference is halved.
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
    // The hidden button has a window like the others and merely lacks visibility, so showing it
    // later needs no new window.
    EXPECT_EQ(IsWindowVisible(window) != 0, expected.visible);
    RECT rect = ClientRectOf(window);
    EXPECT_EQ(rect.left, expected.control.Left());
    EXPECT_EQ(rect.top, expected.control.Top());
    EXPECT_EQ(rect.right - rect.left, expected.control.Width());
    EXPECT_EQ(rect.bottom - rect.top, expected.control.Height());
  }
  // The type is a number in the style's low bits and not a set of flags, so it is masked out and
  // compared whole.
  EXPECT_EQ(StyleOf(WindowOf(label)) & SS_TYPEMASK, SS_CENTER);
  EXPECT_EQ(StyleOf(WindowOf(button)) & BS_TYPEMASK, BS_DEFPUSHBUTTON);
  EXPECT_EQ(StyleOf(WindowOf(hidden)) & BS_TYPEMASK, BS_PUSHBUTTON);
  EXPECT_EQ(StyleOf(WindowOf(checkBox)) & BS_TYPEMASK, BS_AUTOCHECKBOX);
}

TEST_F(FormsRealisationTest, WindowsFollowTheirModels) {
  form.Show();
  // The bounds change while the window exists but is still hidden, and must be in place when it
  // appears.
  hidden.SetBounds(60, 200, 120, 25);
  hidden.Show();
  hidden.SetCaption("Back");
  button.SetEnabled(false);
  button.SetDefault(false);
  label.SetAlignment(taRightJustify);
  checkBox.SetChecked(true);
  form.SetCaption("New caption");
  // A control added to a shown form gets its window without another call to Show.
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
  // BM_CLICK makes the button act out a press and release. Being sent, it has been handled by the
  // time the call returns, so the count can be checked at once.
  SendMessageA(WindowOf(button), BM_CLICK, 0, 0);
  EXPECT_EQ(clicks, 1);
  SendMessageA(WindowOf(checkBox), BM_CLICK, 0, 0);
  EXPECT_TRUE(checkBox.Checked());

  // Enter presses the default button, wherever the focus is.
  SetFocus(WindowOf(checkBox));
  // Posted and not sent, because the key has to pass through the application's message loop. A
  // sent message would go straight to the checkbox's window procedure.
  PostMessageA(WindowOf(checkBox), WM_KEYDOWN, VK_RETURN, 0);
  Application().ProcessMessages();
  EXPECT_EQ(clicks, 2);
}

TEST_F(FormsRealisationTest, TheActiveControlHasTheFocus) {
  // Given before the form is shown, taken when it is; a hidden control never gets it.
  checkBox.SetFocus();
  form.Show();
  EXPECT_EQ(GetFocus(), WindowOf(checkBox));
  // Asking for the focus on a hidden control leaves it where it was.
  hidden.SetFocus();
  EXPECT_EQ(GetFocus(), WindowOf(checkBox));
  button.SetFocus();
  EXPECT_EQ(GetFocus(), WindowOf(button));

  // Where the user puts the focus becomes the active control, which activation gives it back to.
  SetFocus(WindowOf(checkBox));
  EXPECT_EQ(form.ActiveControl(), &checkBox);
  // The focus is moved to the form itself while it is inactive, so the activation that follows has
  // something to restore. Without that step the last check would pass even if activation did
  // nothing.
  SendMessageA(WindowOf(form), WM_ACTIVATE, WA_INACTIVE, 0);
  SetFocus(WindowOf(form));
  SendMessageA(WindowOf(form), WM_ACTIVATE, WA_ACTIVE, 0);
  EXPECT_EQ(GetFocus(), WindowOf(checkBox));
}

TEST_F(FormsRealisationTest, PostedMessagesArriveThroughTheQueue) {
  // Also for a form that was never shown.
  for (bool shown : {false, true}) {
    SCOPED_TRACE(shown ? "shown" : "never shown");
    if (shown) form.Show();
    // Each round sends a different value, 3 and then 7, so the second cannot pass on what the
    // first left behind.
    Application().PostMessage(form, WM_USER + 1, shown ? 7 : 3);
    EXPECT_EQ(form.lastMessage, 0u) << "not before the queue is served";
    Application().ProcessMessages();
    EXPECT_EQ(form.lastMessage, WM_USER + 1u);
    EXPECT_EQ(form.lastWParam, shown ? 7u : 3u);
    // Cleared so that the check for an early arrival also means something in the second round.
    form.lastMessage = 0;
  }
}

TEST_F(FormsRealisationTest, ClosingGoesThroughCloseQuery) {
  form.Show();
  // Kept in a variable because the form's own handle is 0 once it has closed.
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
  // The controls' windows go with the form's, and their models must forget the handles too.
  EXPECT_EQ(button.Handle(), 0u);
}

TEST_F(FormsRealisationTest, MessageLoopEndsWhenTheMainFormCloses) {
  form.Show();
  // Closing this form is what ends Run; the test would hang if the loop did not notice it.
  Application().SetMainForm(&form);
  // Posted ahead of the close, so it is delivered while the form still has its window.
  Application().PostMessage(form, WM_USER + 2);
  PostMessageA(WindowOf(form), WM_CLOSE, 0, 0);
  Application().Run();
  Application().SetMainForm(nullptr);
  EXPECT_EQ(form.lastMessage, WM_USER + 2u);
  EXPECT_TRUE(form.Closed());
}

// The parts of the welcome screen: fonts, auto-sized labels, a link, the icons, the system menu.
class WelcomePartsTest : public ::testing::Test {
 protected:
  WelcomePartsTest()
      : title(form.Add<TLabel>("LabelTitle")),
        bold(form.Add<TLabel>("LabelBold")),
        link(form.Add<TURLLabel>("LabelProduct")),
        icon(form.Add<TImage>("ImageIconTop")),
        install(form.Add<TButton>("BtnInstall")) {
    form.SetCaption("Welcome parts");
    form.SetClientSize(511, 302);
    // Set before the captions, as labels without a font of their own are measured in the form's.
    form.SetFont(kPackageFont);
    // A width and height of 0 are placeholders: the label sizes itself to its caption and font.
    title.SetBounds(7, 7, 0, 0);
    title.SetCaption("Welcome to the installation of ");
    bold.SetBounds(7, 40, 0, 0);
    bold.SetCaption(title.Caption());
    bold.SetFont(TFont{.Name = "Tahoma", .Size = 8, .Style = fsBold});
    // The link starts where the title ends, so the title needs its font and caption before this
    // line reads its width.
    link.SetBounds(title.Left() + title.Width(), 7, 0, 0);
    link.SetCaption("Corvane Demo 1.0");
    link.SetURL(kProbeUrl);
    link.SetHint("Corvane Demo 1.0\rcorvane-probe:opened");
    link.SetTransparent(true);
    // A copy of the form's font, so the face and size stay the same and only the colour and
    // underline differ.
    TFont linkFont = form.Font();
    linkFont.Color = clBlue;
    linkFont.Style = fsUnderline;
    link.SetFont(linkFont);
    icon.SetBounds(473, 7, 32, 32);
    icon.SetTransparent(true);
    install.SetBounds(49, 126, 200, 29);
    install.SetCaption("&Install");
    install.SetHint("Installs Corvane Demo 1.0");
  }
  // The hint's handler goes first: what it wrote to is gone with the test.
  ~WelcomePartsTest() override {
    Application().OnHint = nullptr;
    // The application outlives the form, so it must not keep pointing at one of its controls.
    Application().SetControlUnderMouse(nullptr);
  }

  static constexpr const char* kProbeUrl = "corvane-probe:opened";
  static inline const TFont kPackageFont{.Name = "Tahoma", .Size = 10};

  static std::string TempPath(const std::string& name) {
    char folder[MAX_PATH];
    GetTempPathA(sizeof folder, folder);
    return folder + name;
  }

  // The stream is a temporary that closes at the end of its statement, so the file is complete
  // when the path is returned. Binary mode keeps line-end bytes in an icon from being translated.
  static std::string WriteTempFile(const std::string& name, const std::string& bytes) {
    std::string path = TempPath(name);
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }

  // The structure starts zeroed, so a window without a font gives an empty face name and height 0
  // instead of leftovers.
  static LOGFONTA FontOf(HWND window) {
    LOGFONTA font{};
    GetObjectA(reinterpret_cast<HFONT>(SendMessageA(window, WM_GETFONT, 0, 0)), sizeof font, &font);
    return font;
  }

  // The text colour the form gives the control when it paints.
  COLORREF TextColourOf(const TControl& control) {
    // The message is sent by hand with a scratch device context, in the way a static control asks
    // its parent for colours. The form's answer is then read back from that context, with no
    // painting needed.
    HDC dc = CreateCompatibleDC(nullptr);
    SendMessageA(WindowOf(form), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                 reinterpret_cast<LPARAM>(WindowOf(control)));
    COLORREF colour = GetTextColor(dc);
    DeleteDC(dc);
    return colour;
  }

  // The width of the text as it is drawn in the font the control's window has, read from the
  // ink rather than from the system's measure.
  static int WidthInWindowFont(HWND window, const std::string& text) {
    return DrawnAdvance(text, reinterpret_cast<HFONT>(SendMessageA(window, WM_GETFONT, 0, 0)));
  }

  // Puts the mouse pointer on the control's centre and tells its window so.
  static void MoveMouseOnto(const TControl& control) {
    HWND window = WindowOf(control);
    RECT rect;
    GetWindowRect(window, &rect);
    SetCursorPos((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
    // Sent directly, so the effect is there on return and does not wait for the queue. Its
    // coordinates are relative to the control, unlike those given to SetCursorPos.
    SendMessageA(window, WM_MOUSEMOVE, 0, MAKELPARAM(control.Width() / 2, control.Height() / 2));
  }

  TTestForm form;
  TLabel& title;
  TLabel& bold;
  TURLLabel& link;
  TImage& icon;
  TButton& install;
};

TEST_F(WelcomePartsTest, FontsAreRealisedInPointsAtTheScreensResolution) {
  form.Show();
  HDC screen = GetDC(nullptr);
  const int pixelsPerInch = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  LOGFONTA titleFont = FontOf(WindowOf(title)), linkFont = FontOf(WindowOf(link)), boldFont = FontOf(WindowOf(bold));
  EXPECT_STREQ(titleFont.lfFaceName, "Tahoma");
  // A negative height asks for the character height without the leading. At 96 pixels per inch, 10
  // points give 10 × 96 / 72 = 13.3, so -13, and 8 points give 10.7, so -11.
  EXPECT_EQ(titleFont.lfHeight, -MulDiv(10, pixelsPerInch, 72));
  EXPECT_EQ(titleFont.lfWeight, FW_NORMAL);
  EXPECT_TRUE(linkFont.lfUnderline);
  EXPECT_EQ(boldFont.lfWeight, FW_BOLD);
  EXPECT_EQ(boldFont.lfHeight, -MulDiv(8, pixelsPerInch, 72));
  EXPECT_EQ(TextColourOf(title), GetSysColor(COLOR_WINDOWTEXT)) << "the system colour of the default font";
  EXPECT_EQ(TextColourOf(link), RGB(0, 0, 255));
}

TEST_F(WelcomePartsTest, LabelsAreAsWideAsTheirTextInTheirOwnFont) {
  form.Show();
  // The list's type is spelled out because the link's pointer has another type than the labels',
  // and the compiler cannot deduce a common one.
  for (const TLabel* label : std::initializer_list<const TLabel*>{&title, &bold, &link}) {
    SCOPED_TRACE(label->Name());
    HWND window = WindowOf(*label);
    EXPECT_EQ(label->Width(), WidthInWindowFont(window, label->Caption()));
    RECT rect = ClientRectOf(window);
    EXPECT_EQ(rect.right - rect.left, label->Width());
    EXPECT_EQ(rect.bottom - rect.top, label->Height());
  }
  // The same text, face and size without bold, so only the weight can account for the difference.
  EXPECT_GT(bold.Width(), TextExtent(bold.Caption(), TFont{.Name = "Tahoma", .Size = 8}).cx) << "bold is wider";

  const int before = title.Width();
  title.SetCaption(title.Caption() + "the product");
  EXPECT_GT(title.Width(), before);
  // The title's left edge is at 7, so its right edge less 7 is the window's width.
  EXPECT_EQ(ClientRectOf(WindowOf(title)).right - 7, title.Width()) << "the window follows";
}

TEST_F(WelcomePartsTest, HintFollowsTheMouseAndTheLinkShowsAHand) {
  std::string hint;
  Application().OnHint = [&hint](const std::string& text) { hint = text; };
  form.Show();
  MoveMouseOnto(link);
  EXPECT_EQ(Application().ControlUnderMouse(), &link);
  EXPECT_EQ(hint, "Corvane Demo 1.0\rcorvane-probe:opened");

  // The system would send this after a mouse movement. The low word says that the pointer is in
  // the client area, and the high word which mouse message caused it.
  SendMessageA(WindowOf(link), WM_SETCURSOR, reinterpret_cast<WPARAM>(WindowOf(link)), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
  // System cursors are shared, so loading the hand again gives the same handle and the two can be
  // compared.
  EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, IDC_HAND));

  MoveMouseOnto(title);
  EXPECT_EQ(Application().ControlUnderMouse(), &title);
  EXPECT_EQ(hint, "") << "the title has no hint";

  // A disabled button gets no mouse messages; its form does, and its hint still shows.
  install.SetEnabled(false);
  // The position is in the form's coordinates, five pixels inside the button, so the form has to
  // find the control there itself.
  SendMessageA(WindowOf(form), WM_MOUSEMOVE, 0, MAKELPARAM(install.Left() + 5, install.Top() + 5));
  EXPECT_EQ(hint, "Installs Corvane Demo 1.0");
}

TEST_F(WelcomePartsTest, ClickingTheLinkOpensItsAddressWithTheShell) {
  // A URL protocol whose command writes the address it gets into a file, so the test sees what
  // the shell was asked to open without starting a browser. (Wine's shell finds protocols only
  // in HKEY_CLASSES_ROOT itself, not in the user's classes.)
  const std::string opened = TempPath("corvane-probe-opened.txt");
  // A file left by an earlier run would otherwise end the wait below with an old address.
  DeleteFileA(opened.c_str());
  // The shell puts the address in place of %1, and echo writes it with a line end, which the
  // comparison below cuts off.
  const std::string command = "cmd.exe /c \"echo %1>" + opened + "\"";
  HKEY key;
  ASSERT_EQ(RegCreateKeyExA(HKEY_CLASSES_ROOT, "corvane-probe", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
            ERROR_SUCCESS);
  // The presence of this value marks the key as a URL protocol. The size 1 counts the terminator.
  RegSetValueExA(key, "URL Protocol", 0, REG_SZ, reinterpret_cast<const BYTE*>(""), 1);
  // Creates the subkeys on the way and sets the default value of the last one.
  RegSetValueA(key, "shell\\open\\command", REG_SZ, command.c_str(), static_cast<DWORD>(command.size()));
  RegCloseKey(key);

  form.Show();
  MoveMouseOnto(link);
  const LPARAM inside = MAKELPARAM(2, 2);
  SendMessageA(WindowOf(link), WM_LBUTTONDOWN, MK_LBUTTON, inside);
  EXPECT_EQ(TextColourOf(link), RGB(255, 0, 0)) << "red while pressed";
  // With the mouse captured, the link hears of the release even if the pointer has left it.
  EXPECT_EQ(GetCapture(), WindowOf(link));
  SendMessageA(WindowOf(link), WM_LBUTTONUP, 0, inside);
  EXPECT_EQ(TextColourOf(link), RGB(0, 0, 255));
  EXPECT_EQ(GetCapture(), nullptr);

  std::string text;
  // The command runs in a process of its own, so the file appears some time after the click. The
  // wait ends with the first text found, or after 100 rounds of 100 ms, about ten seconds.
  for (int wait = 0; wait < 100 && text.empty(); ++wait) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // A new stream each round, because inserting from a missing or empty file sets the failure bit
    // and would block later attempts.
    std::ostringstream content;
    content << std::ifstream(opened).rdbuf();
    text = content.str();
  }
  EXPECT_EQ(text.substr(0, text.find_first_of(" \r\n")), kProbeUrl);
  // The checks since the key was made are all EXPECT, which carry on after a failure, so this
  // clean-up is still reached. An ASSERT among them could leave the key behind.
  RegDeleteTreeA(HKEY_CLASSES_ROOT, "corvane-probe");
}

TEST_F(WelcomePartsTest, IconLoadsIntoImagesAndTheWindow) {
  auto picture = TIcon::LoadFromFile(WriteTempFile("corvane-test.ico", fixtures::IconFileBytes()));
  icon.SetPicture(picture);
  form.SetIcon(picture);
  form.Show();
  auto shown = reinterpret_cast<HICON>(SendMessageA(WindowOf(icon), STM_GETICON, 0, 0));
  // The window uses the picture's own handle, not a copy, so the picture has to live as long as it
  // is shown.
  EXPECT_EQ(shown, reinterpret_cast<HICON>(picture->Handles().largeIcon));
  ICONINFO info{};
  // GetIconInfo hands out new bitmaps for the mask and the colours, which the caller has to
  // delete.
  ASSERT_TRUE(GetIconInfo(shown, &info));
  BITMAP mask{};
  GetObjectA(info.hbmMask, sizeof mask, &mask);
  EXPECT_EQ(mask.bmWidth, GetSystemMetrics(SM_CXICON));
  DeleteObject(info.hbmMask);
  DeleteObject(info.hbmColor);
  RECT rect = ClientRectOf(WindowOf(icon));
  EXPECT_EQ(rect.right - rect.left, 32) << "the model's size";

  EXPECT_EQ(SendMessageA(WindowOf(form), WM_GETICON, ICON_BIG, 0), static_cast<LRESULT>(picture->Handles().largeIcon));
  EXPECT_EQ(SendMessageA(WindowOf(form), WM_GETICON, ICON_SMALL, 0),
            static_cast<LRESULT>(picture->Handles().smallIcon));

  const std::string text = WriteTempFile("corvane-test.txt", "not an icon");
  EXPECT_THROW(TIcon::LoadFromFile(text), Exception);
}

TEST_F(WelcomePartsTest, SystemMenuCarriesTheAboutEntry) {
  int about = 0;
  // Returns true only for command 1, counting it on the way. False leaves the command to the
  // default handling, which the SC_CLOSE at the end relies on.
  form.OnSystemCommand = [&about](std::uint32_t command) { return command == 1 && ++about; };
  // Appended before the window exists, while the item comes after it, so both ways must lead to
  // the same menu and in this order.
  form.AppendSystemMenuSeparator();
  form.Show();
  form.AppendSystemMenuItem(1, "About Corvane");  // also once the window exists

  // FALSE asks for the window's own copy of the menu; TRUE would reset it and lose the added
  // entries.
  HMENU menu = GetSystemMenu(WindowOf(form), FALSE);
  const int count = GetMenuItemCount(menu);
  ASSERT_GE(count, 2);
  // Counted from the end, so the number of standard entries in front does not matter.
  EXPECT_TRUE(GetMenuState(menu, count - 2, MF_BYPOSITION) & MF_SEPARATOR);
  EXPECT_EQ(GetMenuItemID(menu, count - 1), 1u);
  char caption[64];
  GetMenuStringA(menu, count - 1, caption, sizeof caption, MF_BYPOSITION);
  EXPECT_STREQ(caption, "About Corvane");

  SendMessageA(WindowOf(form), WM_SYSCOMMAND, 1, 0);
  EXPECT_EQ(about, 1);
  SendMessageA(WindowOf(form), WM_SYSCOMMAND, SC_CLOSE, 0);
  EXPECT_TRUE(form.Closed()) << "other commands keep their default handling";
}

TEST(LongDateString, ComesFromTheSystemsLongDateFormat) {
  // Days are counted from 30 December 1899 as day 0. 1 January 2026 is 46023, and 334 days later
  // is 46357.
  const std::string date = platform::LongDateString(46357);  // 1 December 2026, a Tuesday
  // Looks for the parts one by one, since their order and punctuation belong to the system's
  // settings. The names themselves must be English.
  for (const char* part : {"Tuesday", "December", "1", "2026"}) EXPECT_NE(date.find(part), std::string::npos) << date;
  // A million days back is more than 2,700 years, far before the first year Windows system times
  // cover, and the result is an empty text, not an exception.
  EXPECT_EQ(platform::LongDateString(-1000000), "") << "before 1601";
}

// An icon made before the licence box must not cover its scroll bar, nor a title label its text.
TEST(GraphicLayer, LabelsAndImagesLieBeneathWindowedControlsInTheOrderTheyWereMade) {
  TForm form("TFormLayerTest");
  form.SetClientSize(300, 200);
  // Made first and placed within the memo's area, so the two really overlap and their order
  // matters.
  form.Add<TImage>("ImageIconTop").SetBounds(250, 7, 32, 32);
  TRichEdit& memo = form.Add<TRichEdit>("MemoLicense");
  memo.SetBounds(7, 7, 280, 150);
  form.Add<TLabel>("LabelTitle").SetCaption("Title");
  form.Show();
  // These two are added after Show, so their windows have to be inserted in the right layer: the
  // label at the very bottom, the button below the memo but above the image.
  form.Add<TLabel>("LabelLater").SetCaption("Later");
  form.Add<TButton>("BtnLater").SetBounds(7, 160, 80, 25);

  std::vector<std::string> topToBottom;
  // Starts at the topmost sibling and walks down, so the names come out in stacking order.
  for (HWND window = GetWindow(WindowOf(memo), GW_HWNDFIRST); window; window = GetWindow(window, GW_HWNDNEXT))
    topToBottom.push_back(ControlNameOf(window));
  EXPECT_EQ(topToBottom,
            (std::vector<std::string>{"MemoLicense", "BtnLater", "ImageIconTop", "LabelTitle", "LabelLater"}));
}

}  // namespace
}  // namespace corvane::forms
