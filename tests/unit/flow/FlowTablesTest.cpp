// The flow's decisions as functions of a few flags: where the welcome buttons stand, which screen a
// button leads to, the disk-space question with its size texts, and what the completion screen
// offers.

#include <gtest/gtest.h>

#include <string>

#include "lifecycle/Completion.h"
#include "package/MessageTable.h"
#include "package/TesselTypes.h"
#include "tools/pack/MessageTable.h"
#include "wizard/DiskSpace.h"
#include "wizard/FlowTable.h"
#include "wizard/WelcomeColumn.h"

namespace corvane {
namespace {

// Turns a column into one line of text, so that a table row can state the whole layout and a
// failure shows all of it. The names stand in the order of the button indices, which tops and
// driveButton share; a change to that order must be made here too.
std::string Describe(const TWelcomeColumn& column) {
  static const char* const kNames[kColumnButtons] = {"Install", "Readme", "Components", "Advanced", "Exit"};
  std::string shown;
  for (int button = 0; button < kColumnButtons; ++button) {
    // A hidden button has no top at all, so it is left out of the text rather than shown at 0.
    if (!column.tops[button]) continue;
    if (!shown.empty()) shown += ", ";
    // The inner parentheses make a std::string first; without them the name and the space would be
    // two character pointers, which cannot be added.
    shown += kNames[button] + (" " + std::to_string(*column.tops[button]));
  }
  if (column.driveButton) shown += std::string("; drive: ") + kNames[*column.driveButton];
  return shown;
}

TEST(WelcomeColumnTable, ClosesUpwardsWithExitLast) {
  // Visible buttons stand 35 apart from 126 down, and a hidden one lets those below move up:
  // without the readme, Components stands at 161 and not at 196. After startup, mode 1 shows
  // Components even with nothing selectable, since it leads to the drive screen. In mode 2 Install
  // does that, and Components and Advanced stay hidden although their flags are set.
  const struct {
    TWelcomeColumnFlags flags;
    const char* column;
  } cases[] = {
      // Before startup (the rights test failed): only the readme decides.
      {{.readmePresent = false}, "Install 126, Components 161, Advanced 196, Exit 231"},
      {{.readmePresent = true, .removableDriveMode = 2},
       "Install 126, Readme 161, Components 196, Advanced 231, Exit 266"},
      // After startup.
      {{.readmePresent = false, .started = true}, "Install 126, Exit 161"},
      {{.readmePresent = true, .started = true, .anySelectableComponent = true, .advancedOptions = true},
       "Install 126, Readme 161, Components 196, Advanced 231, Exit 266"},
      {{.readmePresent = false, .started = true, .removableDriveMode = 1},
       "Install 126, Components 161, Exit 196; drive: Components"},
      {{.readmePresent = true, .started = true, .removableDriveMode = 2, .anySelectableComponent = true,
        .advancedOptions = true},
       "Install 126, Readme 161, Exit 196; drive: Install"},
      {{.readmePresent = false, .started = true, .removableDriveMode = 2}, "Install 126, Exit 161; drive: Install"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.column);
    EXPECT_EQ(Describe(ArrangeWelcomeColumn(c.flags)), c.column);
  }
}

// The names follow the order of TScreen's values, because the cast indexes the array directly. A
// screen added to or moved within the enum needs the same change here.
const char* ScreenName(TScreen screen) {
  static const char* const kNames[] = {"welcome", "readme",     "licence",   "components", "drive",
                                       "folders", "file types", "hand-over", "end"};
  return kNames[static_cast<int>(screen)];
}

// Every row that starts on the welcome, readme, licence or component screen.
TEST(FlowTable, EachButtonLeadsToItsScreen) {
  using enum TTrigger;
  // textReadme also brings a licence, so it serves the rows that expect the licence screen.
  // Members not named keep their defaults, which makes noReadme the plain case without licence or
  // removable drive.
  const TFlowFacts textReadme{.readmePresent = true, .readmeInWindow = true, .licensePresent = true};
  const TFlowFacts pdfReadme{.readmePresent = true, .readmeInWindow = false};
  const TFlowFacts noReadme{};
  const TFlowFacts mode1{.removableDriveMode = 1};
  const TFlowFacts mode2{.removableDriveMode = 2, .licensePresent = true};
  // Space is checked on the step that leaves the choices behind, from Install or from the
  // component screen's Proceed, and so not again at LicenseYes. In mode 2 Install leads to the
  // drive screen first, and the check waits, as the drive is not chosen yet.
  const struct {
    TScreen from;
    TTrigger trigger;
    TFlowFacts facts;
    TScreen to;
    bool checkDiskSpace;
    bool openWithShell;
    // Defaulted so that only the row for Back from the component screen, which gives up the
    // changes made there, has to name it.
    bool undoSelection = false;
  } rows[] = {
      {TScreen::Welcome, Install, textReadme, TScreen::License, true, false},
      {TScreen::Welcome, Install, noReadme, TScreen::HandOver, true, false},
      {TScreen::Welcome, Install, mode1, TScreen::HandOver, true, false},
      {TScreen::Welcome, Install, mode2, TScreen::Drive, false, false},
      {TScreen::Welcome, Readme, textReadme, TScreen::Readme, false, false},
      {TScreen::Welcome, Readme, pdfReadme, TScreen::Welcome, false, true},
      {TScreen::Welcome, Readme, noReadme, TScreen::Welcome, false, false},
      {TScreen::Welcome, Components, noReadme, TScreen::Components, false, false},
      {TScreen::Welcome, Components, mode1, TScreen::Drive, false, false},
      {TScreen::Welcome, Advanced, noReadme, TScreen::Folders, false, false},
      {TScreen::Welcome, Exit, noReadme, TScreen::End, false, false},
      {TScreen::Readme, Back, textReadme, TScreen::Welcome, false, false},
      {TScreen::License, LicenseYes, textReadme, TScreen::HandOver, false, false},
      {TScreen::License, LicenseNo, textReadme, TScreen::End, false, false},
      {TScreen::License, Back, textReadme, TScreen::Welcome, false, false},
      {TScreen::Components, Proceed, textReadme, TScreen::License, true, false},
      {TScreen::Components, Proceed, noReadme, TScreen::HandOver, true, false},
      {TScreen::Components, Back, noReadme, TScreen::Welcome, false, false, true},
  };
  for (const auto& row : rows) {
    // The trigger is a scoped enum without a stream operator, so its number is printed.
    SCOPED_TRACE(testing::Message() << ScreenName(row.from) << ", trigger " << static_cast<int>(row.trigger));
    const TTransition step = NextScreen(row.from, row.trigger, row.facts);
    // Comparing names instead of enum values makes a failure print the screens in words.
    EXPECT_STREQ(ScreenName(step.to), ScreenName(row.to));
    EXPECT_EQ(step.checkDiskSpace, row.checkDiskSpace);
    EXPECT_EQ(step.openReadmeWithShell, row.openWithShell);
    EXPECT_EQ(step.undoSelection, row.undoSelection);
  }
}

// The advanced screens: each is passed over when it has nothing to show, and the component
// screen's Back returns to the last one that has.
TEST(FlowTable, TheAdvancedScreensLeadToTheExtendedComponentsAndBack) {
  using enum TTrigger;
  const TFlowFacts both{.anySpecialFolder = true, .anyFileType = true};
  const TFlowFacts foldersOnly{.anySpecialFolder = true};
  const TFlowFacts typesOnly{.anyFileType = true};
  const TFlowFacts neither{};
  // Takes the facts by value and returns the changed copy, so the shared constants stay usable for
  // the rows without the flag.
  const auto fromAdvanced = [](TFlowFacts facts) {
    facts.componentsFromAdvanced = true;
    return facts;
  };
  // Going forward with foldersOnly, Proceed on the folder screen skips the file types and reaches
  // the components. Going back, componentsFromAdvanced makes Back try the file types, then the
  // folders, then the welcome screen. The last row has the same facts as the first of these Backs
  // but no flag, and returns straight to the welcome screen.
  const struct {
    TScreen from;
    TTrigger trigger;
    TFlowFacts facts;
    TScreen to;
    bool extendedComponents;
  } rows[] = {
      {TScreen::Welcome, Advanced, neither, TScreen::Folders, false},
      {TScreen::Folders, Back, both, TScreen::Welcome, false},
      {TScreen::Folders, Proceed, both, TScreen::FileTypes, false},
      {TScreen::Folders, Proceed, foldersOnly, TScreen::Components, true},
      {TScreen::Folders, Proceed, neither, TScreen::Components, true},
      {TScreen::FileTypes, Back, both, TScreen::Folders, false},
      {TScreen::FileTypes, Back, typesOnly, TScreen::Welcome, false},
      {TScreen::FileTypes, Proceed, both, TScreen::Components, true},
      {TScreen::Components, Back, fromAdvanced(both), TScreen::FileTypes, false},
      {TScreen::Components, Back, fromAdvanced(foldersOnly), TScreen::Folders, false},
      {TScreen::Components, Back, fromAdvanced(neither), TScreen::Welcome, false},
      {TScreen::Components, Back, both, TScreen::Welcome, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(testing::Message() << ScreenName(row.from) << ", trigger " << static_cast<int>(row.trigger));
    const TTransition step = NextScreen(row.from, row.trigger, row.facts);
    EXPECT_STREQ(ScreenName(step.to), ScreenName(row.to));
    EXPECT_EQ(step.extendedComponents, row.extendedComponents);
    // The rows here that start on the component screen are all Backs, so the starting screen alone
    // tells whether the selection is undone. A Proceed row would need a column of its own.
    EXPECT_EQ(step.undoSelection, row.from == TScreen::Components);
    EXPECT_FALSE(step.checkDiskSpace);
  }
}

// The rows of an installation onto a removable drive: how the drive screen is reached (mode 1 by
// the components button, mode 2 by the install button), left and returned to.
TEST(FlowTable, TheDriveScreenLeadsToTheComponentsOrTowardsTheHandOver) {
  using enum TTrigger;
  const TFlowFacts plain{.removableDriveMode = 1};
  const TFlowFacts licence{.removableDriveMode = 2, .licensePresent = true};
  const TFlowFacts selectable{.removableDriveMode = 1, .anySelectableComponent = true};
  // Differs from selectable only in removableDrivePath, which tells Back that the component screen
  // was reached through the drive screen. Without it the same step leads to the welcome screen.
  const TFlowFacts onDrivePath{.removableDriveMode = 1, .anySelectableComponent = true, .removableDrivePath = true};
  // With something to select, Proceed on the drive screen opens the extended components and leaves
  // the space check to that screen's own Proceed. With nothing to select that screen is passed
  // over, so the check has to happen on this step, before the licence or the hand-over.
  const struct {
    TScreen from;
    TTrigger trigger;
    TFlowFacts facts;
    TScreen to;
    bool checkDiskSpace;
    bool extendedComponents;
  } rows[] = {
      {TScreen::Welcome, Components, plain, TScreen::Drive, false, false},
      {TScreen::Welcome, Install, licence, TScreen::Drive, false, false},
      {TScreen::Drive, Back, selectable, TScreen::Welcome, false, false},
      {TScreen::Drive, Proceed, selectable, TScreen::Components, false, true},
      {TScreen::Drive, Proceed, plain, TScreen::HandOver, true, false},
      {TScreen::Drive, Proceed, licence, TScreen::License, true, false},
      {TScreen::Components, Back, onDrivePath, TScreen::Drive, false, false},
      {TScreen::Components, Back, selectable, TScreen::Welcome, false, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(testing::Message() << ScreenName(row.from) << ", trigger " << static_cast<int>(row.trigger));
    const TTransition step = NextScreen(row.from, row.trigger, row.facts);
    EXPECT_STREQ(ScreenName(step.to), ScreenName(row.to));
    EXPECT_EQ(step.checkDiskSpace, row.checkDiskSpace);
    EXPECT_EQ(step.extendedComponents, row.extendedComponents);
  }
}

TEST(FlowTable, TextAndRichTextReadmesShowInTheWindow) {
  // Only the last extension counts, in capitals or not: README.RTF is shown in the window, but
  // Readme.txt.doc is not. The dot in the folder name C:\Temp.txt must not be taken for the
  // extension of a file that has none.
  const struct {
    const char* path;
    bool inWindow;
  } cases[] = {{"C:\\Temp\\Readme.txt", true}, {"C:\\Temp\\README.RTF", true}, {"C:\\Temp\\Readme.pdf", false},
               {"C:\\Temp\\Readme.htm", false}, {"C:\\Temp.txt\\Readme", false}, {"C:\\Temp\\Readme.txt.doc", false}};
  for (const auto& c : cases) EXPECT_EQ(ReadmeShownInWindow(c.path), c.inWindow) << c.path;
}

TEST(SizeText, TheDecidingValuePicksTheUnitAboveStrictThresholds) {
  // A larger unit starts only above its threshold: 1048576 bytes are still 1024.00 kB, and one
  // byte more makes 1.00 MB. In the last row 536870912 is half of 1073741824, hence 5.50 GB.
  const struct {
    std::int64_t bytes;
    const char* text;
  } cases[] = {
      {0, "0.00 kB"},
      {1048576, "1024.00 kB"},
      {1048577, "1.00 MB"},
      {1073741824, "1024.00 MB"},
      {1073741825, "1.00 GB"},
      {5LL * 1073741824 + 536870912, "5.50 GB"},
  };
  for (const auto& c : cases) EXPECT_EQ(SizeText(c.bytes, SizeUnitFor(c.bytes), '.'), c.text) << c.bytes;
  // The unit is a parameter apart from the byte count, so one value can decide the unit in which
  // another is shown. 1536 / 1024 is 1.5, always given two decimals.
  EXPECT_EQ(SizeText(1536, TSizeUnit::KiloBytes, ','), "1,50 kB") << "the locale's separator";
}

TEST(TargetDrive, OnlyALetterAndAColonAreChecked) {
  // The letter comes back as written: d: is not raised to D:. A network path, an empty one or a
  // digit before the colon names no drive, which is a missing value and not an error.
  EXPECT_EQ(TargetDrive("C:\\Program Files\\Demo"), "C:");
  EXPECT_EQ(TargetDrive("d:"), "d:");
  EXPECT_EQ(TargetDrive("\\\\server\\share\\Demo"), std::nullopt);
  EXPECT_EQ(TargetDrive(""), std::nullopt);
  EXPECT_EQ(TargetDrive("1:\\x"), std::nullopt);
}

TEST(DiskSpaceQuestion, AsksUnlessTheDriveHasMoreThanNeeded) {
  // The built-in texts go through the packer's encoding and are read back from it, so the expected
  // sentences also depend on that round trip.
  const TMessageTable messages(EncodeMessageTable(BuiltInMessages()));
  const std::string tail = "\r\rDo you want to continue the installation of Demo 1.0?";
  // 3221225472 bytes, which a signed 32-bit total would turn into -1073741824.
  constexpr std::uint64_t kThreeGiB = 3ULL << 30;
  // The comparison is strict: 1001 free bytes for 1000 pass, but exactly 1000 ask, and 1000 / 1024
  // prints as 0.98 kB. The unknown free space of 2147483647 bytes is more than 1000, so no
  // question follows, but less than 3 GiB, where it prints as 2.00 GB.
  const struct {
    std::uint64_t required;
    std::int64_t free;
    const char* question;  // "" for none
  } cases[] = {
      {1000, 1001, ""},
      {1000, 1000, "Drive C: may not have enough free space: 0.98 kB are needed and 0.98 kB are free."},
      {2097152, 1048577, "Drive C: may not have enough free space: 2.00 MB are needed and 1.00 MB are free."},
      // Above 2 GiB the total must not wrap negative, which would let any drive pass.
      {kThreeGiB, 2LL << 30, "Drive C: may not have enough free space: 3.00 GB are needed and 2.00 GB are free."},
      {kThreeGiB, 4LL << 30, ""},
      // An unknown free space counts as 2147483647 bytes.
      {kThreeGiB, -1, "Drive C: may not have enough free space: 3.00 GB are needed and 2.00 GB are free."},
      {1000, -1, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.required << " needed, " << c.free << " free");
    const std::optional<std::string> question =
        DiskSpaceQuestion({"C:", c.required, c.free, '.'}, messages, "Demo 1.0");
    if (*c.question == '\0')
      EXPECT_EQ(question, std::nullopt);
    else
      EXPECT_EQ(question, c.question + tail);
  }
}

TEST(SpaceLine, TheTotalPicksItsUnitAndItsShareOfTheFreeSpaceRoundsHalvesToEven) {
  const TMessageTable messages(EncodeMessageTable(BuiltInMessages()));
  // The share is required * 100 / free with halves going to the even neighbour: 5 of 200 is 2.5
  // and gives 2, while 7 of 200 is 3.5 and gives 4. The warning starts above 90, so 90 of 100 is
  // still quiet. With no free space, needing nothing is 0 percent, and a single byte is the
  // maximum.
  const struct {
    std::uint64_t required;
    std::int64_t free;
    const char* size;
    int percentage;
    bool warning;
  } cases[] = {
      {0, 1000, "0.00 kB", 0, false},
      {0, 0, "0.00 kB", 0, false},
      {90, 100, "0.09 kB", 90, false},
      {91, 100, "0.09 kB", 91, true},
      {1, 200, "0.00 kB", 0, false},  // 0.5
      {3, 200, "0.00 kB", 2, false},  // 1.5
      {5, 200, "0.00 kB", 2, false},  // 2.5
      {7, 200, "0.01 kB", 4, false},  // 3.5
      {2097152, 1073741824, "2.00 MB", 0, false},
      // An unknown free space counts as 2147483647 bytes.
      {2147483647, -1, "2.00 GB", 100, true},
      // A full drive has no share to give: shown as far above 90 percent.
      {1, 0, "0.00 kB", kMaxSpacePercentage, true},
      // What %d can hold, however large the 64-bit total.
      {3ULL << 40, 1, "3072.00 GB", kMaxSpacePercentage, true},
      {21474836480000000ULL, 1000000000, "20000000.00 GB", kMaxSpacePercentage, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.required << " needed, " << c.free << " free");
    // The last row works out at 21474836480000000 * 100 / 1000000000 = 2147483648 percent, one
    // more than a 32-bit int holds, so the limit has to be applied before the value is narrowed.
    EXPECT_EQ(SpacePercentage(c.required, c.free), c.percentage);
    const TSpaceLine line = SpaceLine({"C:", c.required, c.free, '.'}, messages);
    // The caption is built from the same expected percentage as above, so the text and the number
    // cannot drift apart.
    EXPECT_EQ(line.caption, "Space required: " + std::string(c.size) + ", that is " + std::to_string(c.percentage) +
                                " percent of the free space");
    EXPECT_EQ(line.warning, c.warning);
  }
}

TEST(CompletionTable, LineAndButtonsFollowTheFinishOptionsAndErrors) {
  // Errors alone choose the message, 69 with them and 45 without, whatever the flags. Either
  // ffWaitForUser or ffRestartRequired keeps the screen from being done at once; ffOpenMenuFolder
  // and ffRunProgram do not. A restart is offered only where it is required, even after errors.
  const struct {
    std::uint8_t flags;
    bool errors;
    std::size_t doneMessage;
    bool restartOffered;
    bool doneAtOnce;
  } cases[] = {
      {0, false, 45, false, true},
      {ffWaitForUser, false, 45, false, false},
      {ffRestartRequired, true, 69, true, false},
      {ffRestartRequired | ffWaitForUser | ffOpenMenuFolder, false, 45, true, false},
      {ffOpenMenuFolder | ffRunProgram, true, 69, false, true},
  };
  for (const auto& c : cases) {
    // Without the cast the 8-bit flags would be printed as a character.
    SCOPED_TRACE(testing::Message() << "flags " << int(c.flags) << ", errors " << c.errors);
    const TCompletionOutcome outcome = DecideCompletion(c.flags, c.errors);
    EXPECT_EQ(outcome.doneMessage, c.doneMessage);
    EXPECT_EQ(outcome.restartOffered, c.restartOffered);
    EXPECT_EQ(outcome.doneAtOnce, c.doneAtOnce);
  }
}

}  // namespace
}  // namespace corvane
