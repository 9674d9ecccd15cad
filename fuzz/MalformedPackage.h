#pragma once
// What the package readers raise for malformed bytes: for a fuzz target an expected outcome,
// where anything else escaping is a fault.

#include "package/PackageErrors.h"
#include "platform/Errors.h"

namespace corvane::fuzz {

template <class Read>
void IgnoringMalformedPackage(Read read) {
  try {
    read();
  } catch (const ECorruptPackage&) {
  } catch (const EDecompressionError&) {
  } catch (const EInOutError&) {
  }
}

}  // namespace corvane::fuzz
