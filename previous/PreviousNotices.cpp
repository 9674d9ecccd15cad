/*
 * Decides what the welcome screen says and which button it suggests. A usable earlier release
 * leads to a comparison of release dates. An update-only package without one leads to a refusal.
 * The two outcomes exclude each other.
 */
#include "previous/PreviousNotices.h"

namespace corvane {
namespace {

void AddComparison(const TPackageRelease& package, const TEarlierRelease& earlier, const TMessageTable& messages,
                   TPreviousNotices& result) {
  result.notices.push_back(messages.Format(51, {earlier.fullTitle}));
  // For a newer package the default button stays Install and the focus is left alone. An equal
  // date steers to Components, an older package to Exit.
  if (package.releaseDate > earlier.releaseDate) {
    result.notices.insert(result.notices.end(), {messages.Message(52), messages.Message(53)});
    result.installHintSuffix = " " + messages.Message(53);
    result.componentsHintSuffix = " " + messages.Message(56);
  } else if (package.releaseDate == earlier.releaseDate) {
    result.notices.push_back(messages.Message(54));
    if (package.anySelectableComponent)
      result.notices.insert(result.notices.end(), {messages.Message(55), messages.Message(56)});
    result.componentsHintSuffix = " " + messages.Message(56);
    result.defaultButton = TWelcomeButton::Components;
    result.focusedButton = TWelcomeButton::Components;
  } else {
    result.notices.insert(result.notices.end(), {messages.Message(57), messages.Message(58)});
    result.defaultButton = TWelcomeButton::Exit;
    result.focusedButton = TWelcomeButton::Exit;
  }
}

void AddRefusal(const TUpdateRule& rule, TPreviousNotices& result) {
  // The first text is shown even if it is empty, the others only when filled.
  result.notices.push_back(rule.refusalTexts[0]);
  for (std::size_t i = 1; i < rule.refusalTexts.size(); ++i)
    if (!rule.refusalTexts[i].empty()) result.notices.push_back(rule.refusalTexts[i]);
  result.buttonsDisabled = true;
  // Exit is not among the disabled buttons, so it can take the focus.
  result.focusedButton = TWelcomeButton::Exit;
}

}  // namespace

TPreviousNotices DecidePreviousNotices(const TPackageRelease& package, const std::optional<TEarlierRelease>& earlier,
                                       const TMessageTable& messages) {
  const TUpdateRule& rule = package.updateRule;
  TPreviousNotices result;
  // Starts from the update-only flag and is cleared once a usable earlier release is found, so
  // with no earlier release such a package stays refused.
  result.refused = (rule.flags & ufUpdateOnly) != 0;
  // The minimum itself is enough: with a minimum of 40000, an earlier date of 40000 passes and
  // 39999 is too old. Without the update-only flag the minimum has no effect.
  const bool tooOld = result.refused && earlier && rule.minimumDate > earlier->releaseDate;
  if (earlier && !tooOld) {
    AddComparison(package, *earlier, messages, result);
    result.refused = false;
  }
  if (result.refused) AddRefusal(rule, result);
  return result;
}

}  // namespace corvane
