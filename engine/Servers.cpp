#include "engine/Servers.h"

#include "folders/Paths.h"
#include "platform/Errors.h"
#include "platform/GuardedCall.h"
#include "platform/Process.h"
#include "platform/Text.h"
#include "platform/TypeLibrary.h"

namespace corvane {
namespace {

bool RunSelfRegistration(const std::string& options, const std::string& path) {
  if (path.find('"') != std::string::npos) return false;
  return platform::RunProcessAndWait("regsvr32 " + options + " \"" + path + "\"");
}

// Whether the path was registered.
bool Register(const std::string& path) {
  if (!IsTypeLibrary(path)) return RegisterServer(path);
  RegisterTypeLibrary(path);
  return true;
}

// A damaged file can make the system's own code fail (Wine's type-library loader stops in the
// debugger on one); the guard turns that into an error of this path alone.
bool RegisterGuarded(const std::string& path) {
  bool registered = false;
  platform::GuardedCall([&] { registered = Register(path); });
  return registered;
}

}  // namespace

void RegisterServers(TInstallationContext& context) {
  for (const std::string& path : context.registerList) {
    try {
      if (RegisterGuarded(path)) context.log.WriteLine(path);
    } catch (const std::exception&) {
      // A file that cannot be registered is left out of the log; the others still are.
    }
  }
  context.log.WriteSectionEnd();
}

bool IsTypeLibrary(const std::string& path) {
  const std::string name = ExtractFileName(path);
  return name.size() >= 4 && platform::AnsiLowerCase(name.substr(name.size() - 4)) == ".tlb";
}

bool RegisterServer(const std::string& path) { return RunSelfRegistration("/s", path); }

bool UnregisterServer(const std::string& path) { return RunSelfRegistration("/u /s", path); }

void RegisterTypeLibrary(const std::string& path) {
  try {
    platform::RegisterTypeLibraryFile(path, ExtractFilePath(path));
  } catch (const Exception& error) {
    throw Exception("An error occurred while trying to register the type library " + path + ":\r\r" + error.what());
  }
}

}  // namespace corvane
