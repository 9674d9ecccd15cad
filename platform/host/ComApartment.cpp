/*
 * COM start-up and shutdown that do nothing; start-up reports success.
 */
#include "platform/ComApartment.h"

namespace corvane::platform {

bool InitializeCom() { return true; }

void UninitializeCom() {}

}  // namespace corvane::platform
