/*
 * Moves hand over the handle and leave 0 behind, so that two objects never free the same one.
 */
#include "platform/Library.h"

#include <utility>

namespace corvane::platform {

Library::Library(Library&& other) noexcept : handle_(std::exchange(other.handle_, 0)) {}

Library& Library::operator=(Library&& other) noexcept {
  if (this != &other) {
    Unload();
    handle_ = std::exchange(other.handle_, 0);
  }
  return *this;
}

void Library::Unload() {
  // The handle is already 0 afterwards, so a repeated Unload does nothing.
  if (handle_ != 0) FreeDynamicLibrary(std::exchange(handle_, 0));
}

}  // namespace corvane::platform
