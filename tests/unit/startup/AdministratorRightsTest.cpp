// The welcome screen of an account that may not write below HKEY_LOCAL_MACHINE.

#include <gtest/gtest.h>

#include <algorithm>

#include "unit/startup/StartupFixture.h"

namespace corvane {
namespace {

using test::BottomOf;
using test::Message;

// The caption under which ExpectNotices finds the extra line again, so it must differ from the
// other captions on the form.
constexpr const char* kExtraLine = "Made for the tests";

// One package mode and the welcome screen expected for it. The mode is given twice because startup
// may change it: the row for mode 1 expects the form's header to hold 2 afterwards.
struct RightsCase {
  std::uint8_t mode;
  std::uint8_t modeAfterwards;
  bool allowed;
  std::vector<std::size_t> notices;  // message indices, from the top
  bool installEnabled;
  bool optionsEnabled;  // components and advanced options
};

// Without rights, mode 0 is refused with messages 14 and 15. Mode 1 is allowed, but as mode 2,
// with message 90 in place of 15 and the two option buttons disabled. Mode 2 shows no notice and
// leaves every button usable.
const RightsCase kRights[] = {
    {0, 0, false, {14, 15}, false, false},
    // Only the removable drive remains.
    {1, 2, true, {14, 90}, true, false},
    // A removable-drive package needs no rights at all.
    {2, 2, true, {}, true, true},
};

class AdministratorRightsTest : public test::StartupTest {
 protected:
  void SetUp() override {
    // The base class prepares the machine first, since the rights are taken away by writing that
    // machine's ini. Both come before a test creates its form.
    StartupTest::SetUp();
    WithoutAdministratorRights();
  }

  static PackageSpec RightsPackage(std::uint8_t mode) {
    PackageSpec spec = test::SmallPackage();
    spec.product.extraLine = kExtraLine;
    spec.removableDrive.mode = mode;
    spec.removableDrive.folder = "\\Demo";
    // Switched on for every mode, so that a disabled or hidden advanced button comes from the mode
    // and the rights and not from the package.
    spec.advancedOptions = true;
    return spec;
  }

  // The notices lie 14 pixels below the extra line, one below the other.
  void ExpectNotices(const std::vector<std::size_t>& notices) const {
    const forms::TControl* extraLine = FindCaption(kExtraLine);
    ASSERT_NE(extraLine, nullptr);
    int top = BottomOf(*extraLine) + 14;
    // All three messages are looked up in every case, so an unexpected notice fails as well as a
    // missing one. Only an expected notice moves the top on: in mode 1 message 15 is skipped and
    // 90 must start where 14 ends.
    for (std::size_t index : {14, 15, 90}) {
      const forms::TControl* notice = FindCaption(Message(index));
      const bool expected = std::find(notices.begin(), notices.end(), index) != notices.end();
      EXPECT_EQ(notice != nullptr, expected) << "message " << index;
      if (notice == nullptr || !expected) continue;
      EXPECT_EQ(notice->Left(), 7) << "message " << index;
      EXPECT_EQ(notice->Top(), top) << "message " << index;
      top = BottomOf(*notice);
    }
  }
};

TEST_F(AdministratorRightsTest, NoticesAndUsableButtonsByMode) {
  for (const RightsCase& c : kRights) {
    SCOPED_TRACE(testing::Message() << "mode " << int(c.mode));
    TFormSetup& form = StartWizard(RightsPackage(c.mode));
    EXPECT_EQ(form.InstallationAllowed(), c.allowed);
    EXPECT_EQ(form.Header().removableDriveMode, c.modeAfterwards);
    ExpectNotices(c.notices);
    EXPECT_EQ(form.BtnInstall.Enabled(), c.installEnabled);
    EXPECT_EQ(form.BtnComponents.Enabled(), c.optionsEnabled);
    EXPECT_EQ(form.BtnAdvanced.Enabled(), c.optionsEnabled);
    EXPECT_TRUE(form.BtnReadme.Enabled());
    EXPECT_TRUE(form.BtnExit.Enabled());
  }
}

TEST_F(AdministratorRightsTest, ModeOneFallsBackToTheRemovableDriveColumn) {
  TFormSetup& form = StartWizard(RightsPackage(1));
  EXPECT_EQ(form.BtnInstall.Caption(), Message(77));
  EXPECT_FALSE(form.BtnComponents.Visible());
  EXPECT_FALSE(form.BtnAdvanced.Visible());
  EXPECT_EQ(form.BtnExit.Top(), 161);
  EXPECT_EQ(form.Sections().components.size(), 1u);
}

}  // namespace
}  // namespace corvane
