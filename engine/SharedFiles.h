#pragma once
// The usage counts that Windows keeps for shared files in the SharedDLLs key below
// HKEY_LOCAL_MACHINE, one REG_DWORD per full path, so that one product's uninstaller leaves a file
// alone while another product still counts it.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/RegistryKey.h"
#include "package/TesselTypes.h"

namespace corvane {

inline constexpr const char* kSharedDllsKey = "Software\\Microsoft\\Windows\\CurrentVersion\\SharedDLLs";

// The count kept for the path, as a signed 32-bit number; nothing when there is none or its data
// is longer than 4 bytes.
std::optional<std::int32_t> ReadSharedCount(const TRegistryKey& key, const std::string& path);

// The driver owns one for its file phase: Open at its start, Close after the web shortcuts (the
// destructor closes it too, so an error that leaves the phase closes it on the way).
class TSharedFileCounter {
 public:
  // Opens the key, never creates it; without it nothing is read or written, and nothing reported.
  void Open();
  void Close() { key_.Close(); }

  // Counts the item after InstallFile, whether the file was written or skipped. An existing count
  // marks the item as shared; a shared item's count becomes the old count plus 1, at least 2 when
  // the target existed before, and at least 1. A file that the earlier installation of this same
  // product logged holds that installation's count already: it keeps its count (at least 1), so
  // that an update does not count the product twice and its uninstallation still frees the file.
  void CountSharedFile(TCopyData& item, bool targetExisted, bool loggedBefore = false) const;

 private:
  TRegistryKey key_;
};

}  // namespace corvane
