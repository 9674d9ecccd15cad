// The flow's decisions as functions of a few flags: where the welcome buttons stand and what the
// completion screen offers.

#include <gtest/gtest.h>

#include <string>

#include "lifecycle/Completion.h"
#include "package/TesselTypes.h"
#include "wizard/WelcomeColumn.h"

namespace corvane {
namespace {

std::string Describe(const TWelcomeColumn& column) {
  static const char* const kNames[kColumnButtons] = {"Install", "Readme", "Components", "Advanced", "Exit"};
  std::string shown;
  for (int button = 0; button < kColumnButtons; ++button) {
    if (!column.tops[button]) continue;
    if (!shown.empty()) shown += ", ";
    shown += kNames[button] + (" " + std::to_string(*column.tops[button]));
  }
  if (column.driveButton) shown += std::string("; drive: ") + kNames[*column.driveButton];
  return shown;
}

TEST(WelcomeColumnTable, ClosesUpwardsWithExitLast) {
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

TEST(CompletionTable, LineAndButtonsFollowTheFinishOptionsAndErrors) {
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
    SCOPED_TRACE(testing::Message() << "flags " << int(c.flags) << ", errors " << c.errors);
    const TCompletionOutcome outcome = DecideCompletion(c.flags, c.errors);
    EXPECT_EQ(outcome.doneMessage, c.doneMessage);
    EXPECT_EQ(outcome.restartOffered, c.restartOffered);
    EXPECT_EQ(outcome.doneAtOnce, c.doneAtOnce);
  }
}

}  // namespace
}  // namespace corvane
