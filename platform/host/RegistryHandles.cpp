/*
 * Hands out handle values for open keys and finds or drops their entries; a pointer from Find
 * stays valid until that handle is removed.
 */
#include "platform/host/RegistryHandles.h"

namespace corvane::platform::host {

RegKey RegistryHandles::Add(OpenRegistryKey key) {
  const RegKey handle = next_;
  next_ += 4;
  open_.emplace(handle, std::move(key));
  return handle;
}

OpenRegistryKey* RegistryHandles::Find(RegKey handle) {
  const auto found = open_.find(handle);
  return found == open_.end() ? nullptr : &found->second;
}

bool RegistryHandles::Remove(RegKey handle) { return open_.erase(handle) > 0; }

}  // namespace corvane::platform::host
