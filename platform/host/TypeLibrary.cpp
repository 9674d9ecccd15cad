#include "platform/TypeLibrary.h"

#include <optional>

#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/host/ShellLog.h"
#include "platform/host/TypeLibraryImage.h"

namespace corvane::platform {
namespace {

// The text Windows gives TYPE_E_CANTLOADLIBRARY, LoadTypeLib's result for a missing file and for
// one that holds no type library.
constexpr const char* kCannotLoad = "Error loading type library/DLL.";

bool HoldsLoadableTypeLibrary(const std::string& path) {
  std::optional<File> file = File::TryOpen(path, File::Access::Read, File::Disposition::OpenExisting);
  return file && host::IsLoadableTypeLibrary(*file);
}

}  // namespace

void RegisterTypeLibraryFile(const std::string& path, const std::string& helpFolder) {
  if (!HoldsLoadableTypeLibrary(path)) throw Exception(kCannotLoad);
  host::AppendShellLog({{"request", "RegisterTypeLib"}, {"file", path}, {"helpFolder", helpFolder}});
}

void UnregisterTypeLibraryFile(const std::string& path) {
  if (!HoldsLoadableTypeLibrary(path)) throw Exception(kCannotLoad);
  host::AppendShellLog({{"request", "UnRegisterTypeLib"}, {"file", path}});
}

}  // namespace corvane::platform
