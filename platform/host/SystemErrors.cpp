/*
 * Holds an error code per thread and turns codes into English messages. Code that fails stores a
 * code with SetLastError, and a caller on the same thread fetches it with LastError. ErrorText is
 * independent of that stored code and works for whatever code it is given.
 */
#include "platform/SystemErrors.h"

#include <map>

namespace corvane::platform {

namespace {

// Each thread has its own copy, starting as errSuccess, so a failure on one thread cannot
// overwrite the code another is about to read.
thread_local std::uint32_t lastError = errSuccess;

}  // namespace

// Reading does not reset the code; it stays until the next SetLastError on this thread, so a value
// from an older failure can still be there.
std::uint32_t LastError() { return lastError; }

void SetLastError(std::uint32_t code) { lastError = code; }

std::string ErrorText(std::uint32_t code) {
  // The texts of an English Windows.
  static const std::map<std::uint32_t, std::string> texts = {
      {errSuccess, "The operation completed successfully."},
      {errFileNotFound, "The system cannot find the file specified."},
      {errPathNotFound, "The system cannot find the path specified."},
      {errAccessDenied, "Access is denied."},
      {errInvalidHandle, "The handle is invalid."},
      {errNotEnoughMemory, "Not enough memory resources are available to process this command."},
      {errInvalidData, "The data is invalid."},
      {errNotSameDevice, "The system cannot move the file to a different disk drive."},
      {errWriteProtect, "The media is write protected."},
      {errSharingViolation, "The process cannot access the file because it is being used by another process."},
      {errHandleEof, "Reached the end of the file."},
      {errFileExists, "The file exists."},
      {errInvalidParameter, "The parameter is incorrect."},
      {errOpenFailed, "The system cannot open the device or file specified."},
      {errDiskFull, "There is not enough space on the disk."},
      {errCallNotImplemented, "This function is not supported on this system."},
      {errModNotFound, "The specified module could not be found."},
      {errProcNotFound, "The specified procedure could not be found."},
      {errDirNotEmpty, "The directory is not empty."},
      {errAlreadyExists, "Cannot create a file when that file already exists."},
      {errMoreData, "More data is available."},
      {errNoMoreItems, "No more data is available."},
      {errDirectory, "The directory name is invalid."},
      {errKeyDeleted, "Illegal operation attempted on a registry key that has been marked for deletion."},
  };
  const auto found = texts.find(code);
  // A code without an entry still gives a usable message: if 1234 is not listed, the text is
  // "System error 1234."
  return found != texts.end() ? found->second : "System error " + std::to_string(code) + ".";
}

}  // namespace corvane::platform
