/*
 * Chooses the uninstaller's six texts, from the log's product record when it has one and otherwise
 * in English, and puts the release's full title into the first.
 */
#include "uninstall/UninstallTexts.h"

#include "package/MessageFormat.h"

namespace corvane {
namespace {

// The position is the meaning: the record's texts are read by the same indexes, so the order must
// not change.
const std::array<std::string, 6> kEnglish = {
    "Remove %s from this computer",
    "Do you want to remove this product and all of its components?",
    "Removing files...",
    "Removing registry entries...",
    "The product has been removed from your computer.",
    "Some items could not be removed. You may remove them by hand.",
};

}  // namespace

TUninstallTexts UninstallTextsOf(const TPreviousLog& log) {
  const std::array<std::string, 6>& texts = log.product ? log.product->uninstallerTexts : kEnglish;
  const std::string fullTitle = log.release ? log.release->fullTitle : "";
  // Only the first text is formatted; a percent sign in any of the others stays as it is.
  return {FormatText(texts[0], {fullTitle}), texts[1], texts[2], texts[3], texts[4], texts[5]};
}

}  // namespace corvane
