/*
 * Turns errno values into Windows error codes with one switch. Several values share a code, so the
 * mapping cannot be reversed.
 */
#include "platform/host/Errno.h"

#include <cerrno>

#include "platform/SystemErrors.h"

namespace corvane::platform::host {

std::uint32_t ErrorFromErrno(int error) {
  switch (error) {
    case 0: return errSuccess;
    // Linux gives ENOENT for a missing folder on the way as well, so this code does not prove that
    // the folder exists.
    case ENOENT: return errFileNotFound;
    case ENOTDIR: return errPathNotFound;
    case EEXIST: return errFileExists;
    case ENOTEMPTY: return errDirNotEmpty;
    case EBADF: return errInvalidHandle;
    case ENOMEM: return errNotEnoughMemory;
    case EXDEV: return errNotSameDevice;
    case EROFS: return errWriteProtect;
    case EBUSY:
    case ETXTBSY: return errSharingViolation;
    case ENXIO: return errOpenFailed;  // a FIFO opened for writing that nobody reads
    case ENOSPC:
    case EDQUOT: return errDiskFull;
    case EINVAL:
    case ENAMETOOLONG: return errInvalidParameter;
    default: return errAccessDenied;
  }
}

}  // namespace corvane::platform::host
