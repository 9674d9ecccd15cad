/*
 * Cuts the settings text into tokens by moving a cursor past each terminator.
 */
#include "package/SettingsTokens.h"

namespace corvane {

std::string TSettingsTokens::NextSettingsToken() {
  const std::size_t end = text_.find(kSettingsTokenEnd, cursor_);
  // An unterminated rest is skipped, not returned.
  if (end == std::string::npos) {
    cursor_ = text_.size();
    return {};
  }
  std::string token = text_.substr(cursor_, end - cursor_);
  cursor_ = end + 1;
  return token;
}

}  // namespace corvane
