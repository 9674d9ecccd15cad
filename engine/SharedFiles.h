#pragma once
// The usage counts that Windows keeps for shared files in the SharedDLLs key below
// HKEY_LOCAL_MACHINE, one REG_DWORD per full path, so that one product's uninstaller leaves a file
// alone while another product still counts it.

#include "engine/RegistryKey.h"
#include "package/TesselTypes.h"

namespace corvane {

// The driver owns one for its file phase: Open at its start, Close after the web shortcuts (the
// destructor closes it too, so an error that leaves the phase closes it on the way).
class TSharedFileCounter {
 public:
  // Opens the key, never creates it; without it nothing is read or written, and nothing reported.
  void Open();
  void Close() { key_.Close(); }

  // Counts the item after InstallFile, whether the file was written or skipped. An existing count
  // marks the item as shared; a shared item's count becomes the old count plus 1, at least 2 when
  // the target existed before, and at least 1.
  void CountSharedFile(TCopyData& item, bool targetExisted) const;

 private:
  TRegistryKey key_;
};

}  // namespace corvane
