#pragma once
// Whether an existing file may be used in a given way: the read-only attribute, the machine's
// [in-use] files and the handles this process holds open; and whether a folder's entries may change.

#include <cstdint>

#include "platform/host/HostPath.h"
#include "platform/host/Machine.h"
#include "platform/host/OpenFiles.h"

namespace corvane::platform::host {

enum class FileUse {
  Read,        // File::Open for Read
  Write,       // File::Open for Write
  ReadWrite,   // File::Open for ReadWrite
  CopySource,  // read by CopyFileTo
  Overwrite,   // replaced by a copy or a move
  Delete,
  Rename,      // moved away; read-only files and folders may be
};

FileSharing SharingOf(FileUse use);

// errSuccess, errAccessDenied (a folder, or a read-only file that would change), errWriteProtect
// (a file that would change on a write-protected drive) or errSharingViolation (in use by another
// program or as the runtime's own executable, or held open here without sharing). At the next
// start nothing is in use yet: `honourInUse` false leaves the [in-use] list and the executable out.
std::uint32_t CheckUse(const Machine& machine, const ResolvedPath& file, FileUse use, bool honourInUse = true);

// A folder its owner may not write is write-protected, like a folder whose access rights deny
// writing on Windows: no entry may be created in it, removed from it or moved into or out of it,
// while the files in it keep their own read-only attribute. The runtime checks this itself, so it
// holds for root too. errSuccess, errAccessDenied, or errWriteProtect on a write-protected drive,
// for a change of `entry` in its folder.
std::uint32_t CheckFolderChange(const ResolvedPath& entry);

}  // namespace corvane::platform::host
