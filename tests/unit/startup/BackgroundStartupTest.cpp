// The background window in the run: shown behind the wizard at startup, repainted with each
// installed file, gone with the wizard; never in silent mode. The wizard's own gradient.

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "app/SilentMode.h"
#include "fixtures/BitmapFile.h"
#include "platform/forms/host/HeadlessCanvas.h"
#include "unit/startup/StartupFixture.h"

namespace corvane {
namespace {

// Each file needs two entries: its content in the file list and its name in a component's folder.
// Second.txt is added to both, which gives the repaint test a second file to count.
PackageSpec PackageWithBackground() {
  PackageSpec spec = test::SmallPackage();
  spec.files.push_back({"Second.txt", std::string_view("second file"), 0, std::nullopt});
  spec.components.front().folders.front().files.push_back({"Second.txt"});
  spec.windowGradient = true;
  BackgroundOptions& background = spec.background.emplace();
  // The lowest byte is red: 0x00804020 has red 20, green 40 and blue 80, which the painting test
  // reads back as #204080 in the first band.
  background.topColor = 0x00804020;
  background.bottomColor = 0x00000000;
  // Static because the string_view below only points at these bytes. A local string would be gone
  // by the time a caller writes the returned package.
  static const std::string bitmap = fixtures::BitmapFileBytes(64, 32, [](int, int) { return 0x336699u; });
  background.image = PackagedFile{"Back.bmp", std::string_view(bitmap), 0, std::nullopt};
  background.topText = "Demo 1.0";
  background.bottomText = "Setup";
  return spec;
}

class BackgroundStartupTest : public test::StartupTest {
 protected:
  // The application object outlives each test, while the form belongs to the test. Clearing the
  // pointer keeps the next test from meeting a main form that has been destroyed.
  void TearDown() override { forms::Application().SetMainForm(nullptr); }

  // As the entry point runs the wizard.
  TFormSetup& ShowWizard(const PackageSpec& spec) {
    // Does what StartWizard does and also registers the main form and shows it, both before
    // StartSetup, so the wizard is on screen when the background appears.
    TFormSetup& form = CreateForm(spec);
    forms::Application().SetMainForm(&form);
    form.FormShow();
    form.Show();
    if (form.InstallationAllowed()) form.StartSetup();
    return form;
  }

  // The forms screens.log recorded, in order.
  std::vector<nlohmann::json> Screens() const {
    std::vector<nlohmann::json> screens;
    std::ifstream log(InMachine("screens.log"));
    // The log holds one JSON object per line. If nothing was logged and the file does not exist,
    // the stream yields no line and the list stays empty.
    for (std::string line; std::getline(log, line);) screens.push_back(nlohmann::json::parse(line));
    return screens;
  }
};

TEST_F(BackgroundStartupTest, ShownBehindTheWizardAtStartup) {
  TFormSetup& form = ShowWizard(PackageWithBackground());
  ASSERT_NE(form.Background(), nullptr);
  const TFormBackground& background = *form.Background();
  EXPECT_TRUE(background.Showing());
  EXPECT_EQ(forms::Application().ActiveForm(), &form) << "the wizard keeps the focus";
  EXPECT_EQ(background.LabelTop.Caption(), "Demo 1.0");
  EXPECT_EQ(background.LabelBottom.Caption(), "Setup");
  EXPECT_EQ(background.Image.Width(), 64);
  EXPECT_EQ(background.LabelTop.Left(), 2 * 21 + 64);

  const std::vector<nlohmann::json> screens = Screens();
  ASSERT_EQ(screens.size(), 1u);
  EXPECT_EQ(screens[0]["form"], "TFormBackground");
  ASSERT_EQ(screens[0]["paint"].size(), 270u) << "1080 ÷ 4 bands";
  EXPECT_EQ(screens[0]["paint"][0], nlohmann::json::parse(R"({"fill":[0,0,1920,4],"color":"#204080"})"));

  forms::host::THeadlessCanvas wizard;
  form.Paint(wizard);
  ASSERT_EQ(wizard.Record().size(), 82u) << "the window gradient of a 330-pixel window";
  EXPECT_EQ(wizard.Record()[0]["color"], "#FFFFFF") << "the button highlight";
}

TEST_F(BackgroundStartupTest, AbsentWithoutTheFlagAndInSilentMode) {
  PackageSpec plain = PackageWithBackground();
  // Both the background and the wizard's own gradient are removed, so painting the wizard must
  // come down to a single plain fill.
  plain.background.reset();
  plain.windowGradient = false;
  TFormSetup& wizard = ShowWizard(plain);
  EXPECT_EQ(wizard.Background(), nullptr);
  forms::host::THeadlessCanvas canvas;
  wizard.Paint(canvas);
  EXPECT_EQ(canvas.Record(), nlohmann::ordered_json::parse(R"([{"fill":[0,0,511,302],"color":"#F0F0F0"}])"));

  // Creating this form destroys the first one, so the reference to the wizard may not be used from
  // here on.
  TFormSetup& silent = CreateForm(PackageWithBackground(), {"/silent"});
  RunSilent(silent);
  EXPECT_EQ(silent.Background(), nullptr);
  // Both runs share one machine and one log, so the empty list covers the plain wizard as well as
  // the silent run.
  EXPECT_TRUE(Screens().empty());
}

TEST_F(BackgroundStartupTest, RepaintedWithEachFileAndClosedWithTheWizard) {
  TFormSetup& form = ShowWizard(PackageWithBackground());
  form.RunInstallation();
  std::size_t repaints = 0;
  // The comparison counts as 1 or 0, so records of other forms add nothing to the sum.
  for (const nlohmann::json& screen : Screens()) repaints += screen["form"] == "TFormBackground";
  EXPECT_EQ(repaints, 1 + 3) << "shown, then Main.txt, Second.txt and the uninstaller";

  const TFormBackground& background = *form.Background();
  ASSERT_TRUE(background.Showing()) << "the completion screen waits";
  // The click only posts the close. The window must still show right after it and be gone once
  // ProcessMessages has run, which is why the same reference is checked on both sides of that
  // call.
  form.BtnDoneClick();
  EXPECT_TRUE(background.Showing()) << "until the posted close is handled";
  forms::Application().ProcessMessages();
  EXPECT_TRUE(form.Closed());
  EXPECT_FALSE(background.Showing());
}

// The exit button's close is refused while the files are copied; the backdrop stays with the
// wizard rather than leaving it alone on the desktop.
TEST_F(BackgroundStartupTest, AnExitRefusedWhileInstallingKeepsTheBackdrop) {
  TFormSetup& form = ShowWizard(PackageWithBackground());
  // The close request is queued before the copying starts, so the installation meets it while
  // handling messages and has to refuse it.
  form.BtnExitClick();
  form.RunInstallation();  // handles the close message while it copies
  EXPECT_FALSE(form.Closed());
  EXPECT_TRUE(form.Background()->Showing());
}

}  // namespace
}  // namespace corvane
