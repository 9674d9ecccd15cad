#include "platform/TypeLibrary.h"

#include <array>
#include <optional>

#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/host/ShellLog.h"

namespace corvane::platform {
namespace {

// The text Windows gives TYPE_E_CANTLOADLIBRARY, LoadTypeLib's result for a missing file and for
// one that holds no type library.
constexpr const char* kCannotLoad = "Error loading type library/DLL.";

bool StartsWithTypeLibrarySignature(const std::string& path) {
  std::optional<File> file = File::TryOpen(path, File::Access::Read, File::Disposition::OpenExisting);
  if (!file) return false;
  std::array<char, 4> signature{};
  return file->Read(signature.data(), signature.size()) == signature.size() &&
         std::string(signature.data(), signature.size()) == "MSFT";
}

}  // namespace

void RegisterTypeLibraryFile(const std::string& path, const std::string& helpFolder) {
  if (!StartsWithTypeLibrarySignature(path)) throw Exception(kCannotLoad);
  host::AppendShellLog({{"request", "RegisterTypeLib"}, {"file", path}, {"helpFolder", helpFolder}});
}

}  // namespace corvane::platform
