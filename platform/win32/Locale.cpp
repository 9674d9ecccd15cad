/*
 * Gives the user's decimal separator, or a point when none is available.
 */
#include "platform/Locale.h"

#include <windows.h>

namespace corvane::platform {

char DecimalSeparator() {
  char separator[4] = {};
  // The length counts the closing zero, so 1 means an empty text.
  if (GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator, sizeof separator) < 2) return '.';
  return separator[0];
}

}  // namespace corvane::platform
