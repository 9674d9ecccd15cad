// The settings tokens as the run's one record.

#include "package/SetupSettings.h"

#include <gtest/gtest.h>

#include "platform/Errors.h"

namespace corvane {
namespace {

// Tokens 1 to 17, each ended by a form feed.
const std::string kAllTokens =
    "Acme\fwww.acme.test\fRocket\fwww.rocket.test\f2.0\f45000\fExtra\fIcon.ico\fReadme.txt\f"
    "License.txt\fSupport.dll\f%PROGRAMFILES%\\Rocket\f%COMMONFILES%\\Acme\f%PROGRAMSMENU%\\Rocket\f"
    "Back.bmp\fTop text\fBottom text\f";

TEST(SetupSettingsTest, ReadsEveryTokenInItsOrderAndTheBackgroundOnlyWithItsFlag) {
  for (const bool backgroundFlag : {false, true}) {
    SCOPED_TRACE(backgroundFlag ? "background flag set" : "background flag clear");
    TSettingsTokens tokens(kAllTokens);
    tokens.NextSettingsToken();  // the record does not depend on where the cursor stands
    const TSetupSettings settings = ReadSetupSettings(tokens, backgroundFlag);

    const TProductIdentity& product = settings.product;
    EXPECT_EQ(product.company, "Acme");
    EXPECT_EQ(product.companyWebAddress, "www.acme.test");
    EXPECT_EQ(product.productName, "Rocket");
    EXPECT_EQ(product.productWebAddress, "www.rocket.test");
    EXPECT_EQ(product.version, "2.0");
    EXPECT_EQ(product.releaseDate, 45000);
    // Put together from tokens 1, 3 and 5: company, product and version.
    EXPECT_EQ(product.texts.fullProductTitle, "Acme Rocket 2.0");
    EXPECT_EQ(settings.extraLine, "Extra");
    EXPECT_EQ(settings.iconFile, "Icon.ico");
    EXPECT_EQ(settings.readmeFile, "Readme.txt");
    EXPECT_EQ(settings.licenseFile, "License.txt");
    EXPECT_EQ(settings.supportDllFile, "Support.dll");
    // Tokens 12 to 14 are stored as written, with their placeholders not yet expanded.
    EXPECT_EQ(settings.folderDefaults,
              (std::array<std::string, 3>{"%PROGRAMFILES%\\Rocket", "%COMMONFILES%\\Acme", "%PROGRAMSMENU%\\Rocket"}));
    // Tokens 15 to 17 are in the text on both passes, so the flag alone decides whether there is a
    // background. The assertion also guards the access to the optional below.
    ASSERT_EQ(settings.background.has_value(), backgroundFlag);
    if (backgroundFlag) {
      EXPECT_EQ(settings.background->imageFile, "Back.bmp");
      EXPECT_EQ(settings.background->topText, "Top text");
      EXPECT_EQ(settings.background->bottomText, "Bottom text");
    }
  }
}

TEST(SetupSettingsTest, TokensPastTheEndAreEmpty) {
  // The product is token 3 and the release date token 6. The date has to be given even here,
  // because an empty one is an error, while the tokens after it may be absent.
  const TSetupSettings settings = ReadSetupSettings(TSettingsTokens("\f\fDemo\f\f\f45000\f"), true);
  EXPECT_EQ(settings.product.texts.fullProductTitle, "Demo");
  EXPECT_EQ(settings.extraLine, "");
  EXPECT_EQ(settings.readmeFile, "");
  EXPECT_EQ(settings.folderDefaults[2], "");
  // With the flag set the background exists even though its three tokens are missing; its fields
  // are then empty.
  ASSERT_TRUE(settings.background);
  EXPECT_EQ(settings.background->imageFile, "");
}

TEST(SetupSettingsTest, ReleaseDateMustBeADecimalNumber) {
  for (const char* date : {"", "soon", "45000x", " 45000"}) {
    SCOPED_TRACE(date);
    // Five form feeds put the date at token 6.
    const TSettingsTokens tokens("\f\fDemo\f\f\f" + std::string(date) + "\f");
    try {
      ReadSetupSettings(tokens, false);
      // ADD_FAILURE does not leave the test, so the remaining dates are still tried.
      ADD_FAILURE() << "the release date was taken";
    } catch (const Exception& error) {
      // The message quotes the token unchanged, so " 45000" keeps its leading space.
      EXPECT_EQ(error.what(), "'" + std::string(date) + "' is not a valid integer value");
    }
  }
}

}  // namespace
}  // namespace corvane
