#pragma once
// System error codes, with the values Windows gives them. Platform calls that fail set the
// calling thread's last error to one of these (see LastError()).

#include <cstdint>
#include <string>

namespace corvane::platform {

enum SystemError : std::uint32_t {
  errSuccess = 0,
  errFileNotFound = 2,
  errPathNotFound = 3,
  errAccessDenied = 5,
  errInvalidHandle = 6,
  errNotEnoughMemory = 8,
  errInvalidData = 13,
  errNotSameDevice = 17,
  errWriteProtect = 19,
  errSharingViolation = 32,
  errHandleEof = 38,
  errFileExists = 80,
  errInvalidParameter = 87,
  errOpenFailed = 110,
  errDiskFull = 112,
  errCallNotImplemented = 120,
  errModNotFound = 126,
  errProcNotFound = 127,
  errBadExeFormat = 193,
  errDirNotEmpty = 145,
  errAlreadyExists = 183,
  errMoreData = 234,
  errNoMoreItems = 259,
  errDirectory = 267,
  errKeyDeleted = 1018,
};

// The last error of the calling thread, as GetLastError() reports it.
std::uint32_t LastError();
void SetLastError(std::uint32_t code);

// The system's text for an error code (no trailing line break).
std::string ErrorText(std::uint32_t code);

}  // namespace corvane::platform
