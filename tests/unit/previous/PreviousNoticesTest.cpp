/*
 * Checks what setup tells the user about an earlier installation, and which button it proposes,
 * from the package's date, its update rule and the earlier release. Decide assembles these inputs
 * and passes a message table whose texts are their own numbers, so an expected "M52" names the
 * message chosen. One group of cases varies the earlier date without an update rule. The others
 * cover a missing earlier installation and packages that are only an update, which may be refused.
 */
#include <gtest/gtest.h>

#include "previous/PreviousNotices.h"

namespace corvane {
namespace {

constexpr std::int64_t kPackageDate = 45000;

// Message i reads "M" followed by i, so a wrong choice shows at once in a failure. Number 51 is
// the exception: it needs a %s to take the title of the earlier release.
TMessageTable Messages() {
  std::string text;
  for (int i = 0; i < 100; ++i) text += (i == 51 ? std::string("Installed: %s") : "M" + std::to_string(i)) + "\r\n";
  return TMessageTable(text);
}

TUpdateRule UpdateOnly(std::uint16_t minimumDate, std::array<std::string, 3> texts) {
  return TUpdateRule{ufUpdateOnly, minimumDate, std::move(texts)};
}

// Without a date there is no earlier release at all, which is a different input from a release
// with an old date.
TPreviousNotices Decide(const TUpdateRule& rule, std::optional<std::int64_t> earlierDate, bool anySelectable = true) {
  std::optional<TEarlierRelease> earlier;
  if (earlierDate) earlier = TEarlierRelease{"Brindle Tool 1.0", *earlierDate};
  return DecidePreviousNotices({kPackageDate, rule, anySelectable}, earlier, Messages());
}

struct ComparisonCase {
  const char* name;
  std::int64_t earlierDate;
  bool anySelectable;
  std::vector<std::string> notices;
  std::string installHintSuffix;
  std::string componentsHintSuffix;
  TWelcomeButton defaultButton;
};

class ComparisonTest : public testing::TestWithParam<ComparisonCase> {};

TEST_P(ComparisonTest, NoticesHintsAndDefaultButtonFollowTheDates) {
  const ComparisonCase& c = GetParam();
  // A default rule asks for no earlier installation, so the outcome depends on the dates and on
  // whether components can be selected.
  const TPreviousNotices result = Decide(TUpdateRule{}, c.earlierDate, c.anySelectable);
  EXPECT_EQ(result.notices, c.notices);
  EXPECT_EQ(result.installHintSuffix, c.installHintSuffix);
  EXPECT_EQ(result.componentsHintSuffix, c.componentsHintSuffix);
  EXPECT_EQ(result.defaultButton, c.defaultButton);
  EXPECT_FALSE(result.refused);
  EXPECT_FALSE(result.buttonsDisabled);
}

// Message 51 with the earlier release's title put in for its %s.
const std::string kTitle = "Installed: Brindle Tool 1.0";

// The names describe the package as seen from the installed release. With a package of 45000, an
// earlier 44999 proposes Install, 45000 proposes Components and 45001 proposes Exit. If nothing is
// selectable on the same day, M55 and M56 leave the notices, but the components hint and the
// button stay. The suffixes start with a blank because they extend a hint.
INSTANTIATE_TEST_SUITE_P(
    Dates, ComparisonTest,
    testing::Values(
        ComparisonCase{"Newer", kPackageDate - 1, true, {kTitle, "M52", "M53"}, " M53", " M56", TWelcomeButton::Install},
        ComparisonCase{"SameDay", kPackageDate, true, {kTitle, "M54", "M55", "M56"}, "", " M56",
                       TWelcomeButton::Components},
        ComparisonCase{"SameDayNothingSelectable", kPackageDate, false, {kTitle, "M54"}, "", " M56",
                       TWelcomeButton::Components},
        ComparisonCase{"Older", kPackageDate + 1, true, {kTitle, "M57", "M58"}, "", "", TWelcomeButton::Exit}),
    [](const testing::TestParamInfo<ComparisonCase>& info) { return std::string(info.param.name); });

TEST(PreviousNoticesTest, NoEarlierInstallationSaysNothing) {
  const TPreviousNotices result = Decide(TUpdateRule{}, std::nullopt);
  EXPECT_TRUE(result.notices.empty());
  EXPECT_FALSE(result.refused);
  EXPECT_EQ(result.defaultButton, TWelcomeButton::Install);
}

// The middle of the three texts is empty and is left out, so two notices remain and no blank one
// appears between them.
TEST(PreviousNoticesTest, UpdateOnlyWithoutEarlierInstallationIsRefusedWithTheTextsThatAreNotEmpty) {
  const TPreviousNotices result = Decide(UpdateOnly(0, {"Only an update", "", "Get the full version"}), std::nullopt);
  EXPECT_TRUE(result.refused);
  EXPECT_TRUE(result.buttonsDisabled);
  EXPECT_EQ(result.notices, (std::vector<std::string>{"Only an update", "Get the full version"}));
}

// 43999 is one day below the minimum of 44000. The rule's own text then stands alone, without the
// title and the M52 and M53 a comparison would add.
TEST(PreviousNoticesTest, UpdateOnlyOverAnInstallationOlderThanTheMinimumIsRefusedWithoutComparison) {
  const TPreviousNotices result = Decide(UpdateOnly(44000, {"Too old", "", ""}), 43999);
  EXPECT_TRUE(result.refused);
  EXPECT_TRUE(result.buttonsDisabled);
  EXPECT_EQ(result.notices, std::vector<std::string>{"Too old"});
  EXPECT_EQ(result.installHintSuffix, "");
}

// The minimum itself is accepted. As 44000 is still before the package's 45000, the ordinary
// notices for a newer package follow.
TEST(PreviousNoticesTest, UpdateOnlyOverAnInstallationOfTheMinimumDateIsAccepted) {
  const TPreviousNotices result = Decide(UpdateOnly(44000, {"Too old", "", ""}), 44000);
  EXPECT_FALSE(result.refused);
  EXPECT_FALSE(result.buttonsDisabled);
  EXPECT_EQ(result.notices, (std::vector<std::string>{kTitle, "M52", "M53"}));
}

}  // namespace
}  // namespace corvane
