// Edits, memos and the rich-text box: change events, the typing limit, Enter, and the plain text
// of an RTF document.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Errors.h"
#include "platform/forms/RichEdit.h"
#include "platform/forms/RtfText.h"
#include "support/FreshMachine.h"
#include "support/MachineFiles.h"

namespace corvane::forms {
namespace {

// Checks how text gets into the boxes and what comes out: RTF turned into plain text, text set by
// the program against text typed by a user, and files loaded into the rich-text box. The first
// three tests need no machine and build their forms locally. The last needs a fresh machine, since
// it loads files from C:, and it ends in the same conversion that the first test calls directly.
TEST(RtfToPlainText, KeepsWhatARichTextBoxShows) {
  struct Case {
    const char* rtf;
    const char* text;
  } cases[] = {
      {R"({\rtf1\ansi{\fonttbl{\f0 Arial;}}{\colortbl;\red0\green0\blue0;}\f0 Hello\par World})", "Hello\r\nWorld"},
      {R"({\rtf1 a\tab b\line c})", "a\tb\r\nc"},
      {R"({\rtf1 caf\'e9 \{x\} back\\slash})", "caf\xE9 {x} back\\slash"},
      {R"({\rtf1 {\*\generator Writer;}{\*\unknown hidden}shown})", "shown"},
      {R"({\rtf1\uc1 \u8364?uro \u233\'e9!})", "?uro \xE9!"},
      {R"({\rtf1 {\b bold} and {\i italic}})", "bold and italic"},
      {R"({\rtf1 {\info{\title T}}{\pict\pngblip 89504e47}text})", "text"},
      {R"({\rtf1 \bullet\~\emdash})", "\x95\xA0\x97"},
      {"{\\rtf1 line\r\nbreaks in the source\\par}", "linebreaks in the source\r\n"},
      {R"({\rtf1 broken\'4)", "broken"},
  };
  for (const Case& c : cases) EXPECT_EQ(RtfToPlainText(c.rtf), c.text) << c.rtf;
}

TEST(TextBoxes, ChangesRunOnChangeOnceAndTypingKeepsToTheLimit) {
  TForm form("TFormEdits");
  TEdit& edit = form.Add<TEdit>("EditFolder");
  std::vector<std::string> seen;
  edit.OnChange = [&] { seen.push_back(edit.Text()); };
  edit.SetText("C:\\Tool");
  // The same text again is no change, so seen gets only one entry for it.
  edit.SetText("C:\\Tool");
  edit.SetMaxLength(5);
  // Typed gives back the part that fits, here the first five characters, and runs no OnChange:
  // seen has no entry for "C:\\Pr".
  EXPECT_EQ(edit.Typed("C:\\Program Files"), "C:\\Pr");
  edit.SetText("C:\\Program Files");
  EXPECT_EQ(edit.Text(), "C:\\Program Files") << "the program is not limited";
  EXPECT_EQ(seen, (std::vector<std::string>{"C:\\Tool", "C:\\Program Files"}));
  EXPECT_TRUE(edit.TabStop());
}

TEST(TextBoxes, EnterReachesTheFormUnlessTheMemoWantsIt) {
  TForm form("TFormMemo");
  TMemo& memo = form.Add<TMemo>("MemoComponent");
  TButton& proceed = form.Add<TButton>("BtnProceed");
  proceed.SetDefault(true);
  int pressed = 0;
  proceed.OnClick = [&pressed] { ++pressed; };
  EXPECT_FALSE(memo.KeyPressed(vkReturn, 0)) << "an editable memo starts a new line";
  memo.SetWantReturns(false);
  // True means the key was used up, here by the default button. The count of one also proves that
  // the first Enter did not press it.
  EXPECT_TRUE(memo.KeyPressed(vkReturn, 0));
  EXPECT_EQ(pressed, 1);
  // All three kinds of line end divide lines, and the one at the end adds no empty fourth line.
  memo.SetText("one\r\ntwo\rthree\n");
  EXPECT_EQ(memo.Lines(), (std::vector<std::string>{"one", "two", "three"}));
}

class RichEditFiles : public test::FreshMachine {};

TEST_F(RichEditFiles, LoadsRichTextByItsSignatureAndPlainTextOtherwise) {
  TForm form("TFormRich");
  TRichEdit& memo = form.Add<TRichEdit>("MemoLicense");
  EXPECT_TRUE(memo.ReadOnly());
  test::WriteMachineFile("C:\\licence.rtf", R"({\rtf1 You \b accept\b0 .\par Really.})");
  // The name ends in .rtf as well, but the text lacks the backslash of "{\\rtf", so the content
  // decides and not the extension.
  test::WriteMachineFile("C:\\readme.rtf", "{rtf is only a name here");
  memo.LoadFromFile("C:\\licence.rtf");
  EXPECT_TRUE(memo.IsRich());
  EXPECT_EQ(memo.Text(), "You accept.\r\nReally.");
  EXPECT_EQ(memo.Lines(), (std::vector<std::string>{"You accept.", "Really."}));
  memo.LoadFromFile("C:\\readme.rtf");
  EXPECT_FALSE(memo.IsRich());
  EXPECT_EQ(memo.Text(), "{rtf is only a name here");
  EXPECT_THROW(memo.LoadFromFile("C:\\missing.rtf"), EInOutError);
}

}  // namespace
}  // namespace corvane::forms
