#pragma once
// Names the section whose direct reads ran into the end of the file.

#include <string>

#include "package/PackageErrors.h"
#include "platform/Errors.h"
#include "platform/SystemErrors.h"

namespace corvane {

// Runs `read`; the end-of-file error of a direct read inside it becomes ECorruptPackage naming
// `section`. Other I/O errors are the system's and stay as they are.
template <class Read>
auto ReadSection(const std::string& section, Read read) {
  try {
    return read();
  } catch (const EInOutError& error) {
    if (error.code() != platform::errHandleEof) throw;
    throw ECorruptPackage("the " + section + " section runs past the end of the file");
  }
}

}  // namespace corvane
