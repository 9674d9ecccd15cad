#include "platform/ComApartment.h"

#include <objbase.h>

namespace corvane::platform {

// S_FALSE (already initialised on this thread) counts: it needs its CoUninitialize too.
bool InitializeCom() { return SUCCEEDED(CoInitialize(nullptr)); }

void UninitializeCom() { CoUninitialize(); }

}  // namespace corvane::platform
