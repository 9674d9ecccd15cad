/*
 * Checks that the settings text is cut into tokens at form feeds and that the product titles are
 * put together from the tokens that are not empty.
 */
#include "package/SettingsTokens.h"

#include <gtest/gtest.h>

#include "package/ProductTexts.h"

namespace corvane {
namespace {

using namespace std::string_literals;

TEST(SettingsTokens, ReadsTokensInSequenceUpToEachFormFeed) {
  TSettingsTokens tokens("Acme\f\fProduct\f\f1.0\f\x01"s);
  // The "\x01" has no form feed after it, so it is no token: reads past "1.0" give empty strings,
  // and the byte is reported as the final character.
  for (const char* expected : {"Acme", "", "Product", "", "1.0", "", ""})
    EXPECT_EQ(tokens.NextSettingsToken(), expected);
  EXPECT_EQ(tokens.FinalCharacter(), '\x01');

  tokens.Restart();
  EXPECT_EQ(tokens.NextSettingsToken(), "Acme");
}

TEST(SettingsTokens, FinalCharacterOfEmptyOrNulTerminatedSettingsIsZero) {
  // The s suffix keeps the NUL in the string; a plain literal would end before it.
  EXPECT_EQ(TSettingsTokens("a\f\0"s).FinalCharacter(), '\0');
  EXPECT_EQ(TSettingsTokens("").FinalCharacter(), '\0');
  EXPECT_EQ(TSettingsTokens("").NextSettingsToken(), "");
}

TEST(ProductTexts, JoinTheTokensThatArePresent) {
  struct Case {
    const char *company, *web, *product, *version;
    TProductTexts expected;
  };
  // An empty part must leave no stray space or brackets behind.
  const Case cases[] = {
      {"Acme", "www.acme.example", "Rocket", "2.1", {"Rocket 2.1", "Acme Rocket 2.1", "Acme (www.acme.example)"}},
      {"", "", "Rocket", "", {"Rocket", "Rocket", ""}},
      {"Acme", "", "Rocket", "", {"Rocket", "Acme Rocket", "Acme"}},
  };
  for (const Case& c : cases) {
    const TProductTexts texts = DeriveProductTexts(c.company, c.web, c.product, c.version);
    EXPECT_EQ(texts.productTitle, c.expected.productTitle);
    EXPECT_EQ(texts.fullProductTitle, c.expected.fullProductTitle);
    EXPECT_EQ(texts.companyContact, c.expected.companyContact);
  }
}

}  // namespace
}  // namespace corvane
