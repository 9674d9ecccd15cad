// The File class over a kernel32 file handle.

#include <windows.h>

#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/SystemErrors.h"

namespace corvane::platform {
namespace {

HANDLE AsHandle(std::intptr_t handle) { return reinterpret_cast<HANDLE>(handle); }

[[noreturn]] void Fail(DWORD code) { throw EInOutError(ErrorText(code), code); }
// Has to come directly after the failed call, before another one overwrites the thread's last
// error.
[[noreturn]] void FailWithLastError() { Fail(GetLastError()); }

DWORD DesiredAccess(File::Access access) {
  switch (access) {
    case File::Access::Read:
      return GENERIC_READ;
    case File::Access::Write:
      return GENERIC_WRITE;
    case File::Access::ReadWrite:
      return GENERIC_READ | GENERIC_WRITE;
  }
  return 0;
}

// A reader lets others write to the file meanwhile; a writer lets others only read, so a second
// open for writing fails while the first is in use.
DWORD ShareMode(File::Access access) {
  return access == File::Access::Read ? FILE_SHARE_READ | FILE_SHARE_WRITE : FILE_SHARE_READ;
}

DWORD CreationDisposition(File::Disposition disposition) {
  switch (disposition) {
    case File::Disposition::OpenExisting:
      return OPEN_EXISTING;
    case File::Disposition::CreateAlways:
      return CREATE_ALWAYS;
    case File::Disposition::CreateNew:
      return CREATE_NEW;
    case File::Disposition::OpenAlways:
      return OPEN_ALWAYS;
  }
  return OPEN_EXISTING;
}

FILETIME ToFileTime(FileTime time) {
  // The low 32 bits go first: 0x0000000100000002 becomes low 2 and high 1.
  return {static_cast<DWORD>(time & 0xFFFFFFFFu), static_cast<DWORD>(time >> 32)};
}

FileTime FromFileTime(const FILETIME& time) {
  return (static_cast<FileTime>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
}

}  // namespace

// The value -1 is INVALID_HANDLE_VALUE; with it the moved-from object no longer owns the handle,
// and its destructor closes nothing.
File::File(File&& other) noexcept : handle_(other.handle_) { other.handle_ = -1; }

File& File::operator=(File&& other) noexcept {
  // Without this test, moving an object onto itself would close the very handle it should keep.
  if (this != &other) {
    Close();
    handle_ = other.handle_;
    other.handle_ = -1;
  }
  return *this;
}

File::~File() { Close(); }

// Relies on TryOpen leaving the reason in the thread's last error when it returns nothing.
File File::Open(const std::string& path, Access access, Disposition disposition) {
  std::optional<File> file = TryOpen(path, access, disposition);
  if (!file) FailWithLastError();
  return std::move(*file);
}

std::optional<File> File::TryOpen(const std::string& path, Access access, Disposition disposition) {
  HANDLE handle = CreateFileA(path.c_str(), DesiredAccess(access), ShareMode(access), nullptr,
                              CreationDisposition(disposition), FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return std::nullopt;
  // A device name (NUL, COM1) opens a device, which no package, log or target can be.
  if (GetFileType(handle) != FILE_TYPE_DISK) {
    CloseHandle(handle);
    // Set after CloseHandle, which could overwrite it; Open turns this code into its exception.
    SetLastError(ERROR_OPEN_FAILED);
    return std::nullopt;
  }
  return File(reinterpret_cast<std::intptr_t>(handle));
}

bool File::IsOpen() const { return AsHandle(handle_) != INVALID_HANDLE_VALUE; }

void File::Close() {
  // Lets Close be called repeatedly, as happens when the destructor follows an explicit Close.
  if (!IsOpen()) return;
  CloseHandle(AsHandle(handle_));
  handle_ = -1;
}

// May return fewer bytes than asked for; 0 for a non-zero count means the end of the file.
std::size_t File::Read(void* buffer, std::size_t count) {
  DWORD read = 0;
  if (!ReadFile(AsHandle(handle_), buffer, static_cast<DWORD>(count), &read, nullptr)) FailWithLastError();
  return read;
}

// Repeats Read until the count is met: if 100 bytes are wanted and 60 arrive, the next pass asks
// for 40 at offset 60. A file that ends early raises the end-of-file error, with the bytes read so
// far already in the buffer.
void File::ReadExact(void* buffer, std::size_t count) {
  auto* bytes = static_cast<char*>(buffer);
  while (count > 0) {
    std::size_t read = Read(bytes, count);
    if (read == 0) Fail(ERROR_HANDLE_EOF);
    bytes += read;
    count -= read;
  }
}

void File::Write(const void* buffer, std::size_t count) {
  DWORD written = 0;
  if (!WriteFile(AsHandle(handle_), buffer, static_cast<DWORD>(count), &written, nullptr)) FailWithLastError();
  // A write that succeeds but stores fewer bytes is reported as a full disk.
  if (written != count) Fail(ERROR_DISK_FULL);
}

void File::FlushToDisk() {
  if (!FlushFileBuffers(AsHandle(handle_))) FailWithLastError();
}

// Counts from the start of the file. A position past the end is accepted, and the file grows only
// when something is written there.
void File::Seek(std::int64_t position) {
  LARGE_INTEGER distance;
  distance.QuadPart = position;
  if (!SetFilePointerEx(AsHandle(handle_), distance, nullptr, FILE_BEGIN)) FailWithLastError();
}

std::int64_t File::Position() const {
  LARGE_INTEGER zero{}, position;
  // Moving by zero from the current position changes nothing and reports where the file stands.
  if (!SetFilePointerEx(AsHandle(handle_), zero, &position, FILE_CURRENT)) FailWithLastError();
  return position.QuadPart;
}

std::int64_t File::Size() const {
  LARGE_INTEGER size;
  if (!GetFileSizeEx(AsHandle(handle_), &size)) FailWithLastError();
  return size.QuadPart;
}

// Gives nothing on failure instead of raising, unlike Size and Position.
std::optional<FileTime> File::LastWriteTime() const {
  FILETIME written;
  if (!GetFileTime(AsHandle(handle_), nullptr, nullptr, &written)) return std::nullopt;
  return FromFileTime(written);
}

bool File::SetLastWriteTime(FileTime time) {
  FILETIME written = ToFileTime(time);
  return SetFileTime(AsHandle(handle_), nullptr, nullptr, &written) != 0;
}

}  // namespace corvane::platform
