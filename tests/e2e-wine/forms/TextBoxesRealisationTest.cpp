// Edits and the rich-text box on real windows: typing reaches the model, the limit is the
// window's, and the RichEdit control shows the document whose plain text the model keeps.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/forms/RichEdit.h"

#include <windows.h>
#include <richedit.h>

namespace corvane::forms {
namespace {

HWND WindowOf(const TControl& control) { return reinterpret_cast<HWND>(control.Handle()); }

// The reported length leaves out the terminator, so the buffer gets one character more and is then
// cut to the number copied. For "C:\T" that is a length of 4, a buffer of 5 and a result of 4.
std::string TextOf(HWND window) {
  std::string text(static_cast<std::size_t>(GetWindowTextLengthA(window)) + 1, '\0');
  text.resize(static_cast<std::size_t>(GetWindowTextA(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

TEST(TextBoxesRealisation, TypingReachesTheModelWithinTheLimit) {
  TForm form("TFormEditTest");
  form.SetClientSize(300, 100);
  TEdit& edit = form.Add<TEdit>("EditFolder");
  edit.SetBounds(7, 7, 280, 21);
  edit.SetMaxLength(4);
  edit.SetText("C:");
  std::vector<std::string> seen;
  // Set after the first SetText, so the list holds just the changes that typing causes.
  edit.OnChange = [&] { seen.push_back(edit.Text()); };
  edit.SetFocus();
  form.Show();
  // Puts the caret behind "C:", so that the typed characters are appended.
  SendMessageA(WindowOf(edit), EM_SETSEL, 2, 2);
  // Two of the four places are taken, so of the five characters the backslash and "T" fit and "o",
  // "o" and "l" are refused. The refused ones must not raise OnChange either, which the two
  // entries in the list show.
  for (char typed : std::string("\\Tool")) SendMessageA(WindowOf(edit), WM_CHAR, static_cast<WPARAM>(typed), 0);
  EXPECT_EQ(edit.Text(), "C:\\T");
  EXPECT_EQ(seen, (std::vector<std::string>{"C:\\", "C:\\T"}));
  DWORD start = 0, end = 0;
  SendMessageA(WindowOf(edit), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(end, 4u) << "the caret stays where the user typed";
  // Seven characters pass a limit of four here because an edit control's limit holds for the
  // user's input and not for text set by the program.
  edit.SetText("D:\\Apps");
  EXPECT_EQ(TextOf(WindowOf(edit)), "D:\\Apps") << "the program is not limited";
}

TEST(TextBoxesRealisation, TheRichEditShowsTheDocumentReadOnlyWithAScrollBar) {
  TForm form("TFormRichTest");
  form.SetClientSize(511, 302);
  TRichEdit& memo = form.Add<TRichEdit>("MemoLicense");
  memo.SetBounds(7, 7, 498, 238);
  memo.SetRichText(R"({\rtf1\ansi{\fonttbl{\f0 Arial;}}\f0 You {\b accept} the terms.\par Caf\'e9.})");
  form.Show();
  HWND window = WindowOf(memo);
  char className[32];
  GetClassNameA(window, className, sizeof className);
  EXPECT_STREQ(className, "RichEdit20A");
  const LONG_PTR style = GetWindowLongPtrA(window, GWL_STYLE);
  EXPECT_TRUE(SendMessageA(window, EM_GETOPTIONS, 0, 0) & ECO_READONLY);
  EXPECT_TRUE(style & WS_VSCROLL) << "also for a short text";
  EXPECT_TRUE(style & ES_MULTILINE);
  std::string shown = TextOf(window);
  // Dropping the line feeds from both texts lets CR LF and a lone CR compare as equal. The
  // carriage return stays as the mark of the paragraph's end.
  std::erase(shown, '\n');
  std::string kept = memo.Text();
  std::erase(kept, '\n');
  EXPECT_EQ(shown, kept);
  EXPECT_EQ(kept, "You accept the terms.\rCaf\xE9.");

  // Text that looks like RTF markup has to come back with its braces and backslash, which shows
  // that it was not parsed.
  memo.SetPlainText("{\\b not rich}");
  EXPECT_EQ(TextOf(window), "{\\b not rich}");
}

}  // namespace
}  // namespace corvane::forms
