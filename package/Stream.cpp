/*
 * Holds the shared raise for stream moves that are unsupported.
 */
#include "package/Stream.h"

#include "platform/Errors.h"

namespace corvane {

void RaiseInvalidStreamOperation() { throw Exception("Invalid stream operation"); }

}  // namespace corvane
