// The advanced screens: what a typed or picked folder becomes, the rows of the folder and the
// file-type screens on the window, and Proceed's taking of the folders and the file types.

#include <gtest/gtest.h>

#include <string>

#include "package/MessageTable.h"
#include "support/FreshMachine.h"
#include "support/MachineFiles.h"
#include "tools/pack/MessageTable.h"
#include "wizard/FileTypeScreen.h"
#include "wizard/FolderScreen.h"
#include "wizard/FolderText.h"

namespace corvane {
namespace {

// Needs a machine, because whether a folder is accepted depends on the drives that exist.
class FolderText : public test::FreshMachine {};

// Each row goes through CleanFolderText, and its result through FolderAccepted. `removed` tells of
// forbidden characters only: trimmed blanks and a dropped final backslash leave it false. A text
// that lost such a character is refused even if the rest is usable, as "C:\Tool?\" shows: it
// becomes "C:\Tool" but is not accepted.
TEST_F(FolderText, CleaningKeepsWhatFolderNamesMayHoldAndOnlyAbsolutePathsOnExistingDrivesPass) {
  const struct {
    const char* typed;
    const char* cleaned;
    bool removed;
    bool accepted;
  } cases[] = {
      {"C:\\Program Files\\Tool\\", "C:\\Program Files\\Tool", false, true},
      {"  C:\\Tool \t", "C:\\Tool", false, true},
      {"C:\\", "C:", false, true},
      {"C:\\Tool?\\", "C:\\Tool", true, false},
      {"C:\\a\"b*c<d>e|f:g", "C:\\abcdefg", true, false},
      // Only the second character may be a colon: the one of "C:".
      {"C::\\Tool", "C:\\Tool", true, false},
      {":C\\Tool", "C\\Tool", true, false},
      {"Q:\\Tool", "Q:\\Tool", false, false},  // no drive Q:
      {"", "", false, false},
      {"   ", "", false, false},
      {"Tool", "Tool", false, false},
      {"\\Tool", "\\Tool", false, false},
      // Relative to the current folder of drive C:, wherever that is.
      {"C:Tool", "C:Tool", false, false},
      {"\\\\server\\share\\Tool", "\\\\server\\share\\Tool", false, false},  // no such share
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("typed \"") + c.typed + '"');
    const TCleanedFolder cleaned = CleanFolderText(c.typed);
    EXPECT_EQ(cleaned.text, c.cleaned);
    EXPECT_EQ(cleaned.removed, c.removed);
    EXPECT_EQ(FolderAccepted(cleaned), c.accepted);
  }
}

// A lone drive letter, with or without its colon, gains what it lacks of ":\" and keeps its case.
// Server and share names pass with letters only, so the digit in "srv2" is enough to refuse the
// path.
TEST(PickedFolderText, DrivesBecomeRootsAndOnlyDrivePathsAndLetterServersAreTaken) {
  const struct {
    const char* chosen;
    const char* row;  // nullptr: the row keeps its text
  } cases[] = {
      {"D", "D:\\"},
      {"d:", "d:\\"},
      {"D:\\", "D:\\"},
      {"D:\\Apps\\Tool", "D:\\Apps\\Tool"},
      {"\\\\srv\\share", "\\\\srv\\share"},
      {"\\\\srv\\s", "\\\\srv\\s"},
      {"\\\\srv2\\share", nullptr},
      {"\\\\srv\\2share", nullptr},
      {"\\\\srv\\", nullptr},
      {"\\\\\\share", nullptr},
      {"", nullptr},
      {"1", nullptr},
      {"DE", nullptr},
      {"D:Tool", nullptr},
      {"Tool", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("chosen \"") + c.chosen + '"');
    const std::optional<std::string> row = PickedFolderText(c.chosen);
    // A std::string cannot be made from a null pointer, so the refused rows are compared with
    // nullopt on their own.
    if (c.row)
      EXPECT_EQ(row, std::string(c.row));
    else
      EXPECT_EQ(row, std::nullopt);
  }
}

// The main window's design with the two screens over it, as the wizard has them.
class AdvancedScreens : public test::FreshMachine {
 protected:
  AdvancedScreens() {
    form.SetClientSize(511, 302);
    // The order of these calls is the order of the rows: Edit1 is the program folder, Edit2 the
    // shared folder, Edit3 the menu.
    folders.Add("%APPFOLDER%", {"&Program folder:", "C:\\Program Files\\Quill"});
    folders.Add("%APPCOMMONFOLDER%", {"&Shared folder:", "C:\\Program Files\\Common Files\\Quill", true});
    folders.Add("%APPMENU%", {"Program &menu:", "C:\\Menu\\Quill"});
  }

  // Adds to the list that fileTypeScreen is built over; a type carried over stays in the list but
  // gets no box.
  void AddFileType(const char* line, bool associate, bool carriedOver = false) {
    TFileType fileType;
    fileType.associate = associate;
    fileType.carriedOver = carriedOver;
    fileTypes.push_back({line, fileType});
  }

  // Rows count from 1. The result of FindControl is dereferenced unchecked, so the folder screen
  // must be showing.
  forms::TEdit& RowEdit(int row) { return static_cast<forms::TEdit&>(*form.FindControl("Edit" + std::to_string(row))); }

  // The order of the members matters: each is initialised from those declared above it, the two
  // screens last.
  forms::TForm form{"TFormSetup"};
  TSetupControls controls{form};
  const TMessageTable messages{EncodeMessageTable(BuiltInMessages())};
  bool gradientEnabled = true;
  TWindowGradient gradient{form, gradientEnabled};
  TScreenRows rows{form, gradient};
  TSpecialFolders folders;
  std::vector<TListEntry<TFileType>> fileTypes;
  TFolderScreen folderScreen{{form, controls, messages, folders, rows}};
  TFileTypeScreen fileTypeScreen{{controls, messages, fileTypes, rows}};
};

struct TBounds {
  int left, top, width, height;
  bool operator==(const TBounds&) const = default;
};

TBounds BoundsOf(const forms::TControl& control) {
  return {control.Left(), control.Top(), control.Width(), control.Height()};
}

// GoogleTest finds this by its name and prints a failed comparison as "170, 70, 299 x 21" instead
// of raw bytes.
void PrintTo(const TBounds& b, std::ostream* out) { *out << b.left << ", " << b.top << ", " << b.width << " x " << b.height; }

TEST_F(AdvancedScreens, FolderRowsStandBelowOneAnotherWithTheirCaptionsLeftAndTheFirstEditFocused) {
  // The focus starts elsewhere, on a button that is then hidden, so the check of ActiveControl
  // below depends on what Show does.
  controls.BtnAdvanced.SetFocus();
  controls.BtnAdvanced.Hide();
  folderScreen.Show();
  for (int row = 0; row < 3; ++row) {
    SCOPED_TRACE(row);
    const std::string number = std::to_string(row + 1);
    const forms::TEdit& edit = RowEdit(row + 1);
    const auto& label = static_cast<const forms::TLabel&>(*form.FindControl("Label" + number));
    const forms::TControl& browse = *form.FindControl("Button" + number);
    // The three rows therefore start at 70, 98 and 126.
    const int top = 70 + row * 28;  // an edit is 21 high in 8 point, and 7 apart
    EXPECT_EQ(BoundsOf(edit), (TBounds{170, top, 299, 21}));
    EXPECT_EQ(edit.MaxLength(), 255u);
    EXPECT_EQ(edit.Text(), std::next(folders.begin(), row)->folder.path);
    // Captions differ in width, so the right edge is what is fixed: 170 − 7 = 163.
    EXPECT_EQ(label.Left() + label.Width(), 163);
    EXPECT_EQ(label.Top() + label.Height(), top + 21 - 2);
    EXPECT_EQ(label.FocusControl(), &edit);
    EXPECT_TRUE(label.Transparent());
    // One pixel right of the edit, which ends at 170 + 299 = 469.
    EXPECT_EQ(BoundsOf(browse), (TBounds{470, top, 35, 21}));
    EXPECT_EQ(browse.Caption(), "...");
  }
  EXPECT_EQ(form.ActiveControl(), &RowEdit(1));
  EXPECT_TRUE(controls.BtnBack.Visible() && controls.BtnProceed.Visible() && controls.BtnAbort.Visible());

  folderScreen.Hide();
  // Hide takes the row controls off the form, not just out of view, so RowEdit cannot be used
  // again before the next Show.
  EXPECT_EQ(form.FindControl("Edit1"), nullptr);
  EXPECT_EQ(form.FindControl("Button3"), nullptr);
}

// StoreFolders takes the rows from the top and stops at the first it refuses. Here row 1 is stored
// cleaned, row 2 loses its "?" and is refused, and row 3 is not reached. The refused row shows its
// cleaned text and gets the focus, while its stored folder stays as it was.
TEST_F(AdvancedScreens, ProceedKeepsTheFoldersBeforeTheFirstUnusableOneAndShowsItCleaned) {
  folderScreen.Show();
  RowEdit(1).SetText(" C:\\Apps\\Quill\\ ");
  RowEdit(2).SetText("C:\\Shared?\\");
  RowEdit(3).SetText("Q:\\Menu");
  EXPECT_FALSE(folderScreen.StoreFolders());
  EXPECT_EQ(folders.Find("%APPFOLDER%")->path, "C:\\Apps\\Quill");
  EXPECT_EQ(folders.Find("%APPCOMMONFOLDER%")->path, "C:\\Program Files\\Common Files\\Quill");
  EXPECT_EQ(RowEdit(1).Text(), "C:\\Apps\\Quill");
  EXPECT_EQ(RowEdit(2).Text(), "C:\\Shared");
  EXPECT_EQ(form.ActiveControl(), &RowEdit(2));
  // The cleaned text passes the second time; the next row stops the Proceed in its turn.
  EXPECT_FALSE(folderScreen.StoreFolders());
  // Row 2 now holds "C:\Shared", from which nothing has to be removed, so it is stored; row 3
  // names a drive that does not exist and keeps its old folder.
  EXPECT_EQ(folders.Find("%APPCOMMONFOLDER%")->path, "C:\\Shared");
  EXPECT_EQ(folders.Find("%APPMENU%")->path, "C:\\Menu\\Quill");
  EXPECT_EQ(form.ActiveControl(), &RowEdit(3));
  RowEdit(3).SetText("C:\\Menu\\Quill 2");
  EXPECT_TRUE(folderScreen.StoreFolders());
  EXPECT_EQ(folders.Find("%APPMENU%")->path, "C:\\Menu\\Quill 2");

  const std::string boxes = test::FreshMachine::ReadText(InMachine("dialogs.log"));
  // The box is titled with the row's caption, "&Shared folder:", without the ampersand. It is
  // searched for in the log, which may hold other boxes too.
  const std::string box =
      R"({"caption":"Shared folder:","text":")" + messages.Message(75) + R"(","buttons":"ok","icon":"none","answer":"ok"})";
  EXPECT_NE(boxes.find(box), std::string::npos) << boxes;
}

// The second of the three types is carried over and gets no box, so CheckBox2 stands for
// fileTypes[2], not fileTypes[1].
TEST_F(AdvancedScreens, FileTypeBoxesAreIndentedBelowTheHeadingTintedAndOnlyTheirProceedTakesTheirStates) {
  AddFileType(".qnote -> Quillwort note (open, print)", true);
  AddFileType("", true, true);  // carried over from an earlier installation
  AddFileType(".qtpl -> Quillwort template", false);
  // Both screens place their controls through the same `rows`, so the boxes must also come out
  // right after the folder screen has used it.
  folderScreen.Show();
  folderScreen.Hide();
  fileTypeScreen.Show();
  EXPECT_TRUE(controls.LabelIdentity.Visible());
  EXPECT_EQ(controls.LabelIdentity.Caption(), messages.Message(34));
  // Measured from the heading, whose height depends on its text.
  const int firstTop = controls.LabelIdentity.Top() + controls.LabelIdentity.Height() + 7;
  auto& first = static_cast<forms::TCheckBox&>(*form.FindControl("CheckBox1"));
  auto& second = static_cast<forms::TCheckBox&>(*form.FindControl("CheckBox2"));
  EXPECT_EQ(form.FindControl("CheckBox3"), nullptr);
  EXPECT_EQ(BoundsOf(first), (TBounds{28, firstTop, 334, 17}));
  // 24 is the box height of 17 and a gap of 7.
  EXPECT_EQ(BoundsOf(second), (TBounds{28, firstTop + 24, 334, 17}));
  EXPECT_EQ(first.Caption(), ".qnote -> Quillwort note (open, print)");
  EXPECT_TRUE(first.Checked());
  EXPECT_FALSE(second.Checked());
  EXPECT_EQ(form.ActiveControl(), &first);
  // The gradient has one band for each 4 rows of the window's outer height. A box 17 high has its
  // centre 8 below its top, and that row divided by 4 is its band.
  const int bands = form.WindowSize().cy / 4;
  EXPECT_EQ(second.Color(), BandColour(forms::ColorToRGB(forms::clBtnHighlight), forms::ColorToRGB(forms::clBtnShadow),
                                       bands, (second.Top() + 8) / 4));

  // The change lives in the box alone: Hide without StoreChoices drops it, and the type keeps
  // `associate` true.
  first.SetChecked(false);
  fileTypeScreen.Hide();  // Back
  EXPECT_TRUE(fileTypes[0].object.associate);
  EXPECT_FALSE(controls.LabelIdentity.Visible());
  EXPECT_EQ(form.FindControl("CheckBox1"), nullptr);

  fileTypeScreen.Show();
  static_cast<forms::TCheckBox&>(*form.FindControl("CheckBox1")).SetChecked(false);
  static_cast<forms::TCheckBox&>(*form.FindControl("CheckBox2")).SetChecked(true);
  fileTypeScreen.StoreChoices();
  // The carried-over type in the middle has no box, so StoreChoices must leave its true alone; the
  // third is set through CheckBox2.
  EXPECT_EQ((std::vector<bool>{fileTypes[0].object.associate, fileTypes[1].object.associate, fileTypes[2].object.associate}),
            (std::vector<bool>{false, true, true}));
}

// The answer is false for an empty list and for carried-over types alone; a single ordinary type
// beside them makes it true.
TEST(AnyChoosableFileType, TypesCarriedOverFromAnEarlierInstallationOfferNothing) {
  std::vector<TListEntry<TFileType>> fileTypes;
  EXPECT_FALSE(AnyChoosableFileType(fileTypes));
  TFileType carried;
  carried.carriedOver = true;
  fileTypes.push_back({"", carried});
  EXPECT_FALSE(AnyChoosableFileType(fileTypes));
  fileTypes.push_back({".q -> Q", TFileType{}});
  EXPECT_TRUE(AnyChoosableFileType(fileTypes));
}

}  // namespace
}  // namespace corvane
