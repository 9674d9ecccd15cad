/*
 * Gives a point as decimal separator, whatever the host's locale.
 */
#include "platform/Locale.h"

namespace corvane::platform {

char DecimalSeparator() { return '.'; }

}  // namespace corvane::platform
