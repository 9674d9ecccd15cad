/*
 * Runs TSupportDll against small test libraries, one variant for each behaviour, and checks what
 * the routines receive, what comes back and which error boxes appear. A test places a library,
 * loads it and calls the wrappers. The results keep two cases apart: a missing routine gives
 * std::nullopt for the folders, one that is present but supplies no text gives an empty string.
 * GetComponentSelection has to be bound before it is asked.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <regex>
#include <string>
#include <vector>

#include "wizard/SupportDll.h"
#include "unit/supportdll/MessageBoxes.h"
#include "unit/supportdll/SupportFixtures.h"

namespace corvane {
namespace {

using test::MessageBoxes;
using test::RecordedCalls;
using test::ShownBox;

struct Selection {
  bool selectable;
  bool selected;

  bool operator==(const Selection&) const = default;
  friend void PrintTo(const Selection& s, std::ostream* out) {
    *out << "{selectable " << s.selectable << ", selected " << s.selected << "}";
  }
};

// The flags are passed on from the local copy and changed in place, so the return value shows what
// the call made of them while the caller's value stays as it was.
Selection AskSelection(TSupportDll& dll, const std::string& name, bool installedBefore, Selection before) {
  dll.GetComponentSelection(name, installedBefore, before.selectable, before.selected);
  return before;
}

class SupportDllTest : public test::SupportLibraryTest {
 protected:
  // A member, so that on Windows the watcher runs before a test body calls a routine; an error box
  // would otherwise wait for its OK and hold up the test.
  MessageBoxes boxes;
};

TEST_F(SupportDllTest, RoutinesGetTheDocumentedArguments) {
  const std::string library = PlaceSupportLibrary("records");
  TSupportDll dll;
  dll.Load(library);
  ASSERT_TRUE(dll.Loaded());

  // 0x1234 is 4660 in decimal, the form in which the library records it below.
  EXPECT_TRUE(dll.AllowInstallation(0x1234));
  EXPECT_EQ(dll.GetSystemFolders(), "");
  EXPECT_EQ(dll.GetInstallFolders(), "");
  ASSERT_TRUE(dll.BindComponentSelection());
  // The routine turns both flags round, giving 5 for true.
  EXPECT_EQ(AskSelection(dll, "Main", true, {true, false}), (Selection{false, true}));
  EXPECT_EQ(AskSelection(dll, "Extras", false, {false, true}), (Selection{true, false}));
  ASSERT_TRUE(dll.HasFinishDeployment());
  dll.FinishDeployment("C:\\Program Files\\Vendor\\Tessel.log");

  // True reaches the library as -1 and false as 0. The recorded order is installed before,
  // selected, selectable, while Selection names selectable first: {true, false} for Main therefore
  // appears as "0 -1" after the leading -1.
  EXPECT_EQ(RecordedCalls(library), (std::vector<std::string>{
                                        "AllowInstallation 4660",
                                        "GetSystemFolders 32768 zero",
                                        "GetInstallFolders 32768 zero",
                                        "GetComponentSelection Main -1 0 -1",
                                        "GetComponentSelection Extras 0 -1 0",
                                        "FinishDeployment C:\\Program Files\\Vendor\\Tessel.log",
                                    }));
  EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(SupportDllTest, FolderTextsAndASelectionGivenAsOne) {
  TSupportDll dll;
  dll.Load(PlaceSupportLibrary("folders"));
  EXPECT_TRUE(dll.AllowInstallation(0));
  // The text comes back exactly as the library wrote it, with its percent signs, asterisks and
  // bars.
  EXPECT_EQ(dll.GetSystemFolders(), "%FONTFOLDER%C:\\Windows\\Fonts%SHAREDDATA%*D:\\Shared");
  EXPECT_EQ(dll.GetInstallFolders(), "%DATA%|Data folder|*%APPFOLDER%\\Data|");
  ASSERT_TRUE(dll.BindComponentSelection());
  // The routine sets selected to 1 and leaves selectable as passed.
  EXPECT_EQ(AskSelection(dll, "Main", false, {true, false}), (Selection{true, true}));
  EXPECT_EQ(AskSelection(dll, "Fixed", false, {false, false}), (Selection{false, true}));
}

TEST_F(SupportDllTest, FolderTextEndsWithinTheBuffer) {
  TSupportDll empty;
  empty.Load(PlaceSupportLibrary("empty-folders"));
  EXPECT_EQ(empty.GetSystemFolders(), "");
  EXPECT_EQ(empty.GetInstallFolders(), "");

  TSupportDll unterminated;
  unterminated.Load(PlaceSupportLibrary("unterminated"));
  // The buffer has 32768 bytes. A library that fills it without a terminator still yields a text
  // of 32767 characters, as the last byte is not counted as text.
  EXPECT_EQ(unterminated.GetSystemFolders(), std::string(32767, 'A'));
}

TEST_F(SupportDllTest, MissingRoutinesAreSkipped) {
  // A missing AllowInstallation counts as consent, hence true for the variant with only the folder
  // routines. For the folders, std::nullopt stands for an absent routine and "" for one that gave
  // no text.
  const struct {
    const char* variant;
    bool allows;
    std::optional<std::string> folders;
  } cases[] = {
      {"deny", false, std::nullopt},  // only AllowInstallation
      {"empty-folders", true, ""},    // only the folder routines
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.variant);
    TSupportDll dll;
    dll.Load(PlaceSupportLibrary(c.variant));
    ASSERT_TRUE(dll.Loaded());
    EXPECT_EQ(dll.AllowInstallation(0), c.allows);
    EXPECT_EQ(dll.GetSystemFolders(), c.folders);
    EXPECT_EQ(dll.GetInstallFolders(), c.folders);
    EXPECT_FALSE(dll.BindComponentSelection());
    // Asked although the binding failed: without the routine both flags must come back unchanged.
    EXPECT_EQ(AskSelection(dll, "Main", false, {false, true}), (Selection{false, true}));
    EXPECT_FALSE(dll.HasFinishDeployment());
    dll.FinishDeployment("C:\\Tessel.log");
  }
}

TEST_F(SupportDllTest, LibraryThatFailsToLoadLeavesEveryRoutineAbsent) {
  // The last path uses a plain file as if it were a folder, so no library can be found below it.
  const std::vector<std::string> paths = {
      PlaceFile("windows.dll", std::string("MZ") + std::string(62, '\0')),  // all a Windows DLL is to the host
      PlaceFile("text.dll", "not a library"),
      PlaceFile("empty.dll", ""),
      PlaceFile("missing", "") + "\\support.dll",
  };
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    TSupportDll dll;
    dll.Load(path);
    EXPECT_FALSE(dll.Loaded());
    EXPECT_TRUE(dll.AllowInstallation(0));
    EXPECT_EQ(dll.GetSystemFolders(), std::nullopt);
    EXPECT_EQ(dll.GetInstallFolders(), std::nullopt);
    EXPECT_FALSE(dll.BindComponentSelection());
    EXPECT_FALSE(dll.HasFinishDeployment());
  }
  EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(SupportDllTest, UnloadLeavesEveryRoutineAbsent) {
  TSupportDll dll;
  dll.Load(PlaceSupportLibrary("folders"));
  ASSERT_TRUE(dll.BindComponentSelection());
  dll.Unload();
  EXPECT_FALSE(dll.Loaded());
  EXPECT_EQ(dll.GetInstallFolders(), std::nullopt);
  // This variant's routine would set selected to true, as FolderTextsAndASelectionGivenAsOne
  // shows. Getting {true, false} back proves that the earlier binding does not outlive Unload.
  EXPECT_EQ(AskSelection(dll, "Main", false, {true, false}), (Selection{true, false}));
}

// What the raising routines of each variant raise, as the error box shows it.
struct RaisingVariant {
  const char* variant;
  const char* message;  // a regular expression
};

const RaisingVariant kRaisingVariants[] = {
#if defined(_WIN32)
    {"raises", "Exception C0000005 at address [0-9A-F]{8}"},
    {"raises-cxx", "Exception E06D7363 at address [0-9A-F]{8}"},
#else
    {"raises", "The support library failed"},
#endif
};

// Expects one box for each routine, in the order of the calls.
void ExpectErrorBoxes(const std::vector<ShownBox>& shown, const std::vector<std::string>& routines,
                      const std::string& message) {
  // Stops this helper when the counts differ, since the loop below indexes both lists together.
  ASSERT_EQ(shown.size(), routines.size());
  for (std::size_t i = 0; i < routines.size(); ++i) {
    const std::string prefix =
        "An error occurred while calling the routine " + routines[i] + "() in the support DLL: \r";
    EXPECT_EQ(shown[i].caption, "Corvane Setup");
    EXPECT_EQ(shown[i].icon, "error");
    EXPECT_EQ(shown[i].text.substr(0, prefix.size()), prefix);
    // regex_match has to cover the whole rest of the text, so anything after the expected message
    // fails too.
    EXPECT_TRUE(std::regex_match(shown[i].text.substr(prefix.size()), std::regex(message))) << shown[i].text;
  }
}

TEST_F(SupportDllTest, RaisingRoutineIsReportedAndTheRunGoesOn) {
  for (const RaisingVariant& raising : kRaisingVariants) {
    SCOPED_TRACE(raising.variant);
    // The fixture keeps one record for the whole test, so boxes of an earlier variant are still in
    // it. If the first variant left five, the second starts at 5 and looks only at what came
    // later.
    const std::size_t before = boxes.Shown().size();
    TSupportDll dll;
    dll.Load(PlaceSupportLibrary(raising.variant));
    // A routine that raises must leave a usable result: consent for AllowInstallation, an empty
    // text for the folders, and below that unchanged selection flags.
    EXPECT_TRUE(dll.AllowInstallation(0));
    EXPECT_EQ(dll.GetSystemFolders(), "");
    EXPECT_EQ(dll.GetInstallFolders(), "");
    ASSERT_TRUE(dll.BindComponentSelection());
    EXPECT_EQ(AskSelection(dll, "Main", true, {true, false}), (Selection{true, false}));
    dll.FinishDeployment("C:\\Tessel.log");

    std::vector<ShownBox> shown = boxes.Shown();
    shown.erase(shown.begin(), shown.begin() + static_cast<std::ptrdiff_t>(before));
    ExpectErrorBoxes(shown,
                     {"AllowInstallation", "GetSystemFolders", "GetInstallFolders", "GetComponentSelection",
                      "FinishDeployment"},
                     raising.message);
  }
}

TEST_F(SupportDllTest, ErrorThatTheLibraryHandlesItselfIsNotReported) {
  TSupportDll dll;
  dll.Load(PlaceSupportLibrary("handled"));
  EXPECT_TRUE(dll.AllowInstallation(0));
  // The guard around the call must not report an error that the library has already dealt with
  // inside its own routine.
  EXPECT_TRUE(boxes.Shown().empty());
}

}  // namespace
}  // namespace corvane
