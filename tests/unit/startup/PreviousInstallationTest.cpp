// The welcome screen over an earlier installation of the product: its notices, the hints, and
// which button Enter presses and the focus is on.

#include <gtest/gtest.h>

#include "engine/RegistryKey.h"
#include "platform/Files.h"
#include "support/MachineFiles.h"
#include "unit/startup/StartupFixture.h"
#include "wizard/AdministratorRights.h"

namespace corvane {
namespace {

using test::BottomOf;
using test::Message;

// The registry entry written below names this file, and that is how the setup comes upon the
// earlier installation.
constexpr const char* kLogPath = "C:\\Program Files\\Demo\\Tessel.log";

// The log header of an earlier "Brindle Demo 0.9" released on `year`-`month`-`day`.
void WriteEarlierInstallation(int year, int month, int day) {
  std::string log;
  for (const std::string& line : {std::string("; installation log"), std::string("1"),
                                  std::string("Brindle Demo 0.9"), std::to_string(year), std::to_string(month),
                                  std::to_string(day), std::string("Brindle"), std::string("Demo"), std::string("0.9")})
    log += line + "\r\n";
  platform::MakeDirectory("C:\\Program Files\\Demo");
  test::WriteMachineFile(kLogPath, log);
  // The value is named after the product, "Demo", as in SmallPackage; under another name the
  // package would not be matched with this log.
  ASSERT_TRUE(TRegistryKey::Create(platform::hkeyLocalMachine, kInstallerKey).SetString("Demo", kLogPath));
}

struct EarlierCase {
  const char* name;
  int day;  // in March 2023; the package is of 15 March 2023
  bool updateOnly;
  // Either a message number as text, such as "51", or the literal caption of a notice that the
  // package itself brings.
  std::vector<std::string> notices;
  const char* defaultButton;
  const char* focusedButton;  // nullptr: nothing was given the focus
  bool buttonsEnabled;
};

const std::string kInstalled = "Brindle Demo 0.9";

// The day alone decides the first three rows: against the package's 15 March, an installation of
// the 14th is older, one of the 15th equal and one of the 16th newer. Row names describe the
// package, not the installation. In the last row the install button stays the default though it is
// disabled, so the focus goes to the exit button.
const EarlierCase kCases[] = {
    {"newer", 14, false, {"51", "52", "53"}, "BtnInstall", "BtnInstall", true},
    {"same day", 15, false, {"51", "54", "55", "56"}, "BtnComponents", "BtnComponents", true},
    {"older", 16, false, {"51", "57", "58"}, "BtnExit", "BtnExit", true},
    {"update-only over an installation before the minimum date", 1, true, {"Only an update"}, "BtnInstall", "BtnExit",
     false},
};

class PreviousInstallationTest : public test::StartupTest {
 protected:
  static PackageSpec Package(bool updateOnly) {
    PackageSpec spec = test::SmallPackage();  // released on 15 March 2023
    spec.update.updateOnly = updateOnly;
    // Dates are day counts: the package's 45000 is 15 March, so 44995 lies five days earlier. The
    // installation of 1 March in the last row falls before it and is refused.
    spec.update.minimumDate = 44995;  // 10 March 2023
    spec.update.refusal = {"Only an update", "", ""};
    return spec;
  }

  // Turns a table entry into the caption on screen. "54" has two characters and becomes message
  // 54, "Only an update" is longer and stays as it is, and in message 51 the two characters %s
  // give way to the installed title. A literal notice must therefore not be two characters long.
  static std::string Expected(const std::string& notice) {
    if (notice == "51") return Message(51).replace(Message(51).find("%s"), 2, kInstalled);
    return notice.size() == 2 ? Message(std::stoul(notice)) : notice;
  }
};

TEST_F(PreviousInstallationTest, NoticesDefaultButtonAndFocusFollowTheComparison) {
  for (const EarlierCase& c : kCases) {
    SCOPED_TRACE(c.name);
    // All rows run on the same machine: the log and the registry value are written anew each time,
    // before the form that reads them is created.
    WriteEarlierInstallation(2023, 3, c.day);
    TFormSetup& form = StartWizard(Package(c.updateOnly));

    ASSERT_EQ(form.NoticeLabels().size(), c.notices.size());
    // The first notice starts at 63 and each further one directly where the one before ends, so
    // the check follows the labels' real heights.
    int top = 63;
    for (std::size_t i = 0; i < c.notices.size(); ++i) {
      const forms::TLabel& label = *form.NoticeLabels()[i];
      EXPECT_EQ(label.Caption(), Expected(c.notices[i]));
      EXPECT_EQ(label.Left(), 7);
      EXPECT_EQ(label.Top(), top);
      top = BottomOf(label);
    }
    for (const forms::TButton* button : {&form.BtnInstall, &form.BtnComponents, &form.BtnExit})
      EXPECT_EQ(button->Default(), button->Name() == c.defaultButton) << button->Name();
    const forms::TControl* focused = form.ActiveControl();
    // A missing focus and an expected nullptr both turn into an empty string, so the two can be
    // compared without dereferencing either.
    EXPECT_EQ(focused ? focused->Name() : "", c.focusedButton ? c.focusedButton : "");
    EXPECT_EQ(form.BtnInstall.Enabled(), c.buttonsEnabled);
    EXPECT_EQ(form.BtnComponents.Enabled(), c.buttonsEnabled);
    EXPECT_TRUE(form.BtnExit.Enabled());
  }
}

TEST_F(PreviousInstallationTest, ANewerPackageExplainsTheUpdateInTheButtonHints) {
  WriteEarlierInstallation(2023, 3, 14);
  TFormSetup& form = StartWizard(Package(false));
  // Only the end of the hint is compared: the button keeps its own text, and the explanation
  // follows after a space.
  EXPECT_TRUE(form.BtnInstall.Hint().ends_with(" " + Message(53))) << form.BtnInstall.Hint();
  EXPECT_TRUE(form.BtnComponents.Hint().ends_with(" " + Message(56))) << form.BtnComponents.Hint();
}

}  // namespace
}  // namespace corvane
