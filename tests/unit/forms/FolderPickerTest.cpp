// The folder picker on the host machine's drives C: and D:: the folder the tree moves to for what
// is typed, the edit and the tree following each other through the scripted user, and the results
// of OK and Cancel.

#include "wizard/DirSel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/ErrorMode.h"
#include "platform/host/Machine.h"
#include "support/FreshMachine.h"
#include "wizard/PickerFolder.h"

namespace corvane {
namespace {

using forms::Application;
using nlohmann::json;

// C: with Windows and Program Files\Corvane, D: with Data\Old; no other drive but Z:.
struct TwoDriveMachine {
  // The section for drive D goes in ahead of "[in-use]" in the default settings. The machine must
  // be made first, since its folder is where the drives' contents are then created.
  TwoDriveMachine()
      : folder(test::UseFreshMachine(test::DefaultMachineIniWith({{"[in-use]", "[drive D]\n\n[in-use]"}}))) {
    // Made directly in the host's folders "drive_c" and "drive_d", where the machine finds them as
    // folders of its drives.
    for (const char* made : {"drive_c/Program Files/Corvane", "drive_d/Data/Old"})
      std::filesystem::create_directories(folder + "/" + made);
  }
  std::string folder;
};

class FolderToShowTest : public ::testing::Test, protected TwoDriveMachine {};

TEST_F(FolderToShowTest, ADriveLetterIsItsRootAndAnyOtherTextItsNearestExistingAncestor) {
  // The text is cut back one level at a time until a folder exists. "C:\Windows\NoSuchFolder\x"
  // loses two levels and gives "C:\Windows". The drive's root ends the climb whether it exists or
  // not, and the drive letter keeps the case it was typed in.
  struct Case {
    const char* typed;
    const char* shown;
  } cases[] = {
      {"D", "D:\\"},
      {"d:", "d:\\"},
      {"C:\\", "C:\\"},
      {"C:\\Program Files\\Corvane\\", "C:\\Program Files\\Corvane"},
      {"C:\\Windows\\NoSuchFolder\\x", "C:\\Windows"},
      {"D:\\Data\\Old\\New\\Newer", "D:\\Data\\Old"},
      {"C:\\Nowhere", "C:\\"},
      {"Q:\\Tools\\Bin", "Q:\\"},  // a drive the machine lacks: the tree finds no folder there
      {"NoSuchPlace\\Bin", ""},     // a relative path climbs to nothing
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(FolderToShow(c.typed), c.shown) << c.typed;
}

TEST_F(FolderToShowTest, CriticalErrorBoxesAreOffWhileAPathIsTestedOnly) {
  // Setting a mode is what returns the one before it, so reading means setting 0 and putting the
  // old mode straight back.
  const auto currentMode = [] {
    const std::uint32_t mode = platform::ChangeErrorMode(0);
    platform::ChangeErrorMode(mode);
    return mode;
  };
  std::vector<std::string> tested;
  // Stands in for the real check. It finds nothing, so the climb goes all the way up, and it notes
  // the mode and the path at each step.
  const auto exists = [&](const std::string& path) {
    EXPECT_EQ(currentMode(), platform::semFailCriticalErrors) << path;
    tested.push_back(path);
    return false;
  };
  // Differs from 0 and from the mode expected during the test, so a mode that is not restored
  // would be noticed.
  platform::ChangeErrorMode(0x8000);
  EXPECT_EQ(FolderToShow("A:\\disk\\folder", exists), "A:\\");
  // The root is the result without having been tested itself.
  EXPECT_EQ(tested, (std::vector<std::string>{"A:\\disk\\folder", "A:\\disk"})) << "A: is its own parent";
  EXPECT_EQ(currentMode(), 0x8000u) << "the mode found before is back";
  // Leaves no changed mode behind for the tests that follow.
  platform::ChangeErrorMode(0);
}

// The machine is a base class, so it is in place before the two forms below are built.
class FolderPickerTest : public ::testing::Test, protected TwoDriveMachine {
 protected:
  FolderPickerTest() { Application().SetMainForm(&main); }
  // The main form is a member and goes away with the fixture, so the application must let go of it
  // first.
  ~FolderPickerTest() override { Application().SetMainForm(nullptr); }

  // Browses with the scripted user's answers; returns the result.
  forms::TModalResult Browse(const std::string& start, const std::string& answers) {
    // The answers must be in the machine's folder before the picker opens, because the scripted
    // user works through them while it is open.
    test::FreshMachine::WriteText(folder + "/answers", answers);
    return picker.Browse("Application folder", start);
  }
  // What each wait of the picker showed: the edit's text and the tree's selected node.
  std::vector<std::pair<std::string, std::string>> Waits() const {
    // The log holds one JSON record per line and per wait. A tree without a selected node gives an
    // empty string.
    std::vector<std::pair<std::string, std::string>> waits;
    std::ifstream log(folder + "/screens.log");
    for (std::string line; std::getline(log, line);) {
      const json record = json::parse(line);
      waits.emplace_back(Control(record, "Edit")["text"], Control(record, "DirTree").value("selected", ""));
    }
    return waits;
  }
  static json Control(const json& record, const std::string& name) {
    for (const json& control : record["controls"])
      if (control["name"] == name) return control;
    // Marks the test as failed but does not stop it; the caller gets an empty object.
    ADD_FAILURE() << "no control " << name;
    return json::object();
  }

  forms::TForm main{"TFormSetup"};
  TFormDirSel picker{&main};
};

TEST_F(FolderPickerTest, ADialogOfItsDesignWithTheTitleAndTheStartingPath) {
  EXPECT_EQ(Browse("C:\\Windows\\NoSuchFolder\\x", ""), forms::mrCancel) << "nobody left: the user closes it";
  std::ifstream log(folder + "/screens.log");
  std::string line;
  ASSERT_TRUE(std::getline(log, line));
  const json record = json::parse(line);
  EXPECT_EQ(record["form"], "FormDirSel");
  EXPECT_EQ(record["caption"], "Application folder");
  struct Expected {
    const char* name;
    const char* kind;
    int left, top, width, height;
  } expected[] = {
      {"Edit", "edit", 7, 7, 365, 21},
      {"BtnOK", "button", 168, 238, 99, 25},
      {"BtnCancel", "button", 273, 238, 99, 25},
      {"DirTree", "tree", 7, 35, 365, 197},
  };
  // Stops the test on a wrong count, since the loop below reads both lists by position.
  ASSERT_EQ(record["controls"].size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    const json& control = record["controls"][i];
    const Expected& e = expected[i];
    EXPECT_EQ(control["name"], e.name) << "tab order";
    EXPECT_EQ(control["kind"], e.kind);
    // The edit, Cancel and the tree end at the same right edge: 7 + 365 and 273 + 99 both make
    // 372.
    EXPECT_EQ((std::vector<int>{control["left"], control["top"], control["width"], control["height"]}),
              (std::vector<int>{e.left, e.top, e.width, e.height}))
        << e.name;
  }
  EXPECT_EQ(record["controls"][0]["text"], "C:\\Windows\\NoSuchFolder\\x");
  EXPECT_TRUE(record["controls"][0]["focused"]);
  EXPECT_TRUE(record["controls"][1]["default"]);
  EXPECT_EQ(record["controls"][3]["selected"], "Windows") << "the deepest existing folder of the start";
  EXPECT_EQ(picker.ClientWidth(), 378);
  EXPECT_EQ(picker.ClientHeight(), 268);
  EXPECT_EQ(picker.BorderStyle(), forms::bsDialog);
  EXPECT_FALSE(picker.HasScreenBounds()) << "centred on the screen";
  EXPECT_EQ(picker.OwnerForm(), &main);
}

TEST_F(FolderPickerTest, TypingMovesTheTreeAndLeavesTheTextWhileTheTreeReplacesIt) {
  // One answer per line. The picker waits once before each, so a wait shows what the answer before
  // it did, and the final click leaves no wait of its own.
  const forms::TModalResult result = Browse("C:\\Program Files", R"(text Edit D
text Edit C:\Program Files\Corvane\Missing\Deeper
text Edit Q:\Tools
select DirTree Desktop/D:/Data/Old
text Edit C:\Windows\NoSuchFolder
key DirTree a
select DirTree Desktop/C:
click BtnOK
)");
  EXPECT_EQ(result, forms::mrOk);
  // The last selection in the tree put this path in the edit.
  EXPECT_EQ(picker.ChosenPath(), "C:\\");
  using Wait = std::pair<std::string, std::string>;
  // A typed path stays as typed while the tree moves to its nearest folder. A selection or a key
  // in the tree writes the tree's path to the edit, which is how "C:\Windows\NoSuchFolder" becomes
  // "C:\Windows".
  EXPECT_EQ(Waits(), (std::vector<Wait>{
                         {"C:\\Program Files", "Program Files"},
                         {"D", "D:"},  // another drive's root; the edit keeps the letter
                         {"C:\\Program Files\\Corvane\\Missing\\Deeper", "Corvane"},
                         {"Q:\\Tools", "Corvane"},  // no drive Q: the tree stays
                         {"D:\\Data\\Old", "Old"},
                         {"C:\\Windows\\NoSuchFolder", "Windows"},
                         {"C:\\Windows", "Windows"},  // a key released in the tree
                         {"C:\\", "C:"},
                     }));
}

TEST_F(FolderPickerTest, OKAndCancelGiveTheirResultsEachTimeThePickerOpens) {
  // The chosen path is the edit's text even after Cancel, as with "C:\Other", so a caller has to
  // look at the result first. Enter in the edit acts as OK and Esc in the tree as Cancel.
  struct Case {
    const char* start;
    const char* answers;
    forms::TModalResult result;
    const char* chosen;
  } cases[] = {
      {"D:\\Data", "click BtnOK\n", forms::mrOk, "D:\\Data"},
      {"D:\\Data", "select DirTree Desktop/D:/Data/Old\nkey Edit enter\n", forms::mrOk, "D:\\Data\\Old"},
      {"C:\\Tools", "text Edit C:\\Other\nclick BtnCancel\n", forms::mrCancel, "C:\\Other"},
      {"C:\\Tools", "key DirTree escape\n", forms::mrCancel, "C:\\Tools"},
      {"C:\\Tools", "close\n", forms::mrCancel, "C:\\Tools"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answers);
    // The same picker is opened for each case, so text or a result left from the last one would
    // show here.
    EXPECT_EQ(Browse(c.start, c.answers), c.result);
    EXPECT_EQ(picker.ChosenPath(), c.chosen);
    EXPECT_FALSE(picker.Showing());
  }
}

}  // namespace
}  // namespace corvane
