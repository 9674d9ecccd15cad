#include "uninstall/ServerRemoval.h"

#include <exception>

#include "engine/Servers.h"
#include "platform/Files.h"
#include "platform/GuardedCall.h"
#include "platform/TypeLibrary.h"
#include "uninstall/LogLineCheck.h"

namespace corvane {
namespace {

void Unregister(const std::string& path) {
  if (IsTypeLibrary(path)) {
    platform::UnregisterTypeLibraryFile(path);
  } else {
    UnregisterServer(path);
  }
}

}  // namespace

void UnregisterLoggedServer(const std::string& path) {
  if (!IsUsableLogLine(path) || !platform::FileExists(path)) return;
  try {
    // A damaged file can make the system's own loader fail inside itself.
    platform::GuardedCall([&] { Unregister(path); });
  } catch (const std::exception&) {
    // Its registration stays; the file itself still goes.
  }
}

}  // namespace corvane
