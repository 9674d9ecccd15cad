/*
 * Implements File on Linux descriptors with Windows-style sharing, error codes and drive space.
 * TryOpen checks the path, opens it and registers the descriptor in OpenFiles; that entry holds
 * the position, access rights and known size that Read, Write and Seek use, while the File object
 * owns just the descriptor number. Reads and writes name their position explicitly, so the
 * kernel's own file offset plays no part. Failures either go through Fail, which throws, or, in
 * TryOpen and the two time methods, set the last error and come back as an empty or false result.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/SystemErrors.h"
#include "platform/host/Errno.h"
#include "platform/host/FileChecks.h"
#include "platform/host/FolderListings.h"
#include "platform/host/HostPath.h"
#include "platform/host/OpenFiles.h"

namespace corvane::platform {

using namespace host;

namespace {

// Seconds from 1 January 1601 to 1 January 1970.
constexpr std::int64_t kUnixEpochInFileTimeSeconds = 11644473600;
constexpr std::int64_t kFileTimeUnitsPerSecond = 10'000'000;

FileTime FileTimeOf(const struct timespec& time) {
  return static_cast<FileTime>((time.tv_sec + kUnixEpochInFileTimeSeconds) * kFileTimeUnitsPerSecond + time.tv_nsec / 100);
}

struct timespec TimespecOf(FileTime time) {
  const std::int64_t sinceUnixEpoch = static_cast<std::int64_t>(time) - kUnixEpochInFileTimeSeconds * kFileTimeUnitsPerSecond;
  std::int64_t seconds = sinceUnixEpoch / kFileTimeUnitsPerSecond;
  std::int64_t units = sinceUnixEpoch % kFileTimeUnitsPerSecond;
  // Division rounds toward zero, but the nanoseconds of a timespec must not be negative. Half a
  // second before 1970 is -5000000 units: seconds 0 and units -5000000 become -1 and 5000000, that
  // is 500000000 nanoseconds.
  if (units < 0) {
    --seconds;
    units += kFileTimeUnitsPerSecond;
  }
  return {static_cast<time_t>(seconds), static_cast<long>(units * 100)};
}

// Sets the last error as well as throwing, so both ways of asking give the same code.
[[noreturn]] void Fail(std::uint32_t error) {
  SetLastError(error);
  throw EInOutError(ErrorText(error), error);
}

FileUse UseOf(File::Access access) {
  switch (access) {
    case File::Access::Read: return FileUse::Read;
    case File::Access::Write: return FileUse::Write;
    case File::Access::ReadWrite: return FileUse::ReadWrite;
  }
  return FileUse::Read;
}

// Without O_NONBLOCK opening a FIFO waits for its other end; regular files ignore the flag.
int OpenFlags(File::Access access, File::Disposition disposition) {
  int flags = O_CLOEXEC | O_NONBLOCK;
  switch (access) {
    case File::Access::Read: flags |= O_RDONLY; break;
    case File::Access::Write: flags |= O_WRONLY; break;
    case File::Access::ReadWrite: flags |= O_RDWR; break;
  }
  switch (disposition) {
    case File::Disposition::OpenExisting: break;
    case File::Disposition::CreateAlways: flags |= O_CREAT | O_TRUNC; break;
    case File::Disposition::CreateNew: flags |= O_CREAT | O_EXCL; break;
    case File::Disposition::OpenAlways: flags |= O_CREAT; break;
  }
  return flags;
}

// An existing file conflicts just with CreateNew. A missing one is an error for OpenExisting or
// when the path itself did not resolve; otherwise it can be created if its parent is a folder.
std::uint32_t CheckDisposition(const ResolvedPath& file, File::Disposition disposition) {
  if (file.exists) return disposition == File::Disposition::CreateNew ? errFileExists : errSuccess;
  if (disposition == File::Disposition::OpenExisting || file.error) return file.MissingError();
  return file.parentIsDirectory ? errSuccess : errPathNotFound;
}

// The machine's files are regular files: a folder is refused as Windows refuses one, anything
// else (a FIFO, a device) as something no Windows path names.
std::uint32_t CheckRegularFile(const struct stat& status) {
  if (S_ISREG(status.st_mode)) return errSuccess;
  return S_ISDIR(status.st_mode) ? errAccessDenied : errOpenFailed;
}

// The descriptor (-1 with errno) and whether this open created the file. Where the path was found
// missing the open insists on creating it, so that what it opens is a new empty regular file,
// with nothing to look at; a file that has appeared since is opened as any other.
std::pair<int, bool> OpenResolved(const ResolvedPath& file, File::Access access, File::Disposition disposition) {
  const int flags = OpenFlags(access, disposition);
  if (!file.exists && (flags & O_CREAT)) {
    const int descriptor = ::open(file.linuxPath.c_str(), flags | O_EXCL, 0666);
    // With CreateNew the flags already hold O_EXCL and EEXIST is the final answer; the other
    // creating dispositions go on to the plain open below.
    if (descriptor >= 0 || errno != EEXIST || (flags & O_EXCL)) return {descriptor, descriptor >= 0};
  }
  return {::open(file.linuxPath.c_str(), flags, 0666), false};
}

const OpenFile* FindOpen(std::intptr_t handle) {
  return handle < 0 ? nullptr : OpenFiles::Instance().Find(static_cast<int>(handle));
}

// For methods that throw: a closed File or an unregistered handle ends in errInvalidHandle.
// FindOpen is the counterpart for methods that report through the last error.
OpenFile& Opened(std::intptr_t handle) {
  OpenFile* file = handle < 0 ? nullptr : OpenFiles::Instance().Find(static_cast<int>(handle));
  if (!file) Fail(errInvalidHandle);
  return *file;
}

int Descriptor(std::intptr_t handle) {
  Opened(handle);
  return static_cast<int>(handle);
}

struct stat StatusOf(int descriptor) {
  struct stat status {};
  if (::fstat(descriptor, &status) != 0) Fail(ErrorFromErrno(errno));
  return status;
}

}  // namespace

// The source is left with -1, so exactly one object closes the descriptor.
File::File(File&& other) noexcept : handle_(std::exchange(other.handle_, -1)) {}

File& File::operator=(File&& other) noexcept {
  if (this != &other) {
    // The descriptor held so far is closed before it is replaced, or it would stay open and
    // registered.
    Close();
    handle_ = std::exchange(other.handle_, -1);
  }
  return *this;
}

File::~File() { Close(); }

File File::Open(const std::string& path, Access access, Disposition disposition) {
  auto file = TryOpen(path, access, disposition);
  // Relies on TryOpen having set the last error before it returned nothing.
  if (!file) Fail(LastError());
  return std::move(*file);
}

std::optional<File> File::TryOpen(const std::string& path, Access access, Disposition disposition) {
  Machine& machine = CurrentMachine();
  const ResolvedPath resolved = ResolvePath(machine, path);
  std::uint32_t error = CheckDisposition(resolved, disposition);
  // These checks come before the open because O_TRUNC would already have emptied a file that is
  // then refused.
  if (!error) error = resolved.exists ? CheckUse(machine, resolved, UseOf(access)) : CheckFolderChange(resolved);
  const auto [descriptor, created] = error ? std::pair(-1, false) : OpenResolved(resolved, access, disposition);
  // errno is read before another call can overwrite it.
  if (!error && descriptor < 0) error = ErrorFromErrno(errno);
  struct stat status {};
  // A file this open created needs no look; its status stays zeroed, which also gives the size 0
  // used below.
  if (!error && !created) error = ::fstat(descriptor, &status) != 0 ? ErrorFromErrno(errno) : CheckRegularFile(status);
  if (error) {
    if (descriptor >= 0) ::close(descriptor);
    SetLastError(error);
    return std::nullopt;
  }
  if (!resolved.exists) FolderListings::Instance().NoteCreated(resolved.linuxPath);
  // The open has cut the existing file to nothing, so its old bytes go back to the drive.
  if (resolved.exists && disposition == Disposition::CreateAlways) machine.Space().Resize(resolved.drive, resolved.Size(), 0);
  const FileSharing sharing = SharingOf(UseOf(access));
  // The size is remembered just when the sharing keeps other opens from writing; otherwise it
  // could change unnoticed, and Write asks the file system instead.
  const auto size = sharing.shareWrite ? std::nullopt : std::optional<std::int64_t>(status.st_size);
  const auto identity = created ? std::nullopt : std::optional(IdentityOf(status));
  OpenFiles::Instance().Add(descriptor, {identity, sharing, resolved.drive, 0, size});
  return File(descriptor);
}

bool File::IsOpen() const { return handle_ >= 0; }

void File::Close() {
  if (handle_ < 0) return;
  // The entry is removed before the descriptor is closed, because Linux gives a closed number to a
  // later open, which would then meet the old entry.
  OpenFiles::Instance().Remove(static_cast<int>(handle_));
  ::close(static_cast<int>(std::exchange(handle_, -1)));
}

// Returns what a single successful pread delivers, which may be less than `count` and is 0 at the
// end of the file. ReadExact is the one that insists on the full count.
std::size_t File::Read(void* buffer, std::size_t count) {
  OpenFile& file = Opened(handle_);
  if (!file.sharing.read) Fail(errAccessDenied);
  for (;;) {
    const ssize_t read = ::pread(static_cast<int>(handle_), buffer, count, file.position);
    if (read < 0 && errno == EINTR) continue;
    if (read < 0) Fail(ErrorFromErrno(errno));
    file.position += read;
    return static_cast<std::size_t>(read);
  }
}

void File::ReadExact(void* buffer, std::size_t count) {
  auto* bytes = static_cast<std::uint8_t*>(buffer);
  while (count > 0) {
    const std::size_t read = Read(bytes, count);
    // The bytes read before the end stay in the buffer, and the position stays after them.
    if (read == 0) Fail(errHandleEof);
    bytes += read;
    count -= read;
  }
}

void File::Write(const void* buffer, std::size_t count) {
  OpenFile& file = Opened(handle_);
  if (!file.sharing.write) Fail(errAccessDenied);
  const int descriptor = static_cast<int>(handle_);
  const auto size = static_cast<std::uint64_t>(file.size ? *file.size : StatusOf(descriptor).st_size);
  const auto end = static_cast<std::uint64_t>(file.position) + count;
  DiskSpace& space = CurrentMachine().Space();
  // The whole growth is charged before the first byte is written, so a full drive leaves the file
  // unchanged. With size 100 and position 90, writing 30 bytes ends at 120 and costs 20; from
  // position 200, writing 10 costs 110, as the gap counts too. Overwriting inside the file costs
  // nothing.
  if (end > size && !space.Resize(file.drive, size, end)) Fail(errDiskFull);
  const auto* bytes = static_cast<const std::uint8_t*>(buffer);
  while (count > 0) {
    const ssize_t written = ::pwrite(descriptor, bytes, count, file.position);
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) {
      // Saved first, so that the clean-up calls cannot change the error that is reported.
      const int failure = errno;
      if (end > size) space.Resize(file.drive, end, size);
      file.size.reset();  // what was written before the failure is on disk
      Fail(ErrorFromErrno(failure));
    }
    bytes += written;
    count -= static_cast<std::size_t>(written);
    file.position += written;
  }
  // Overwriting in the middle leaves the size as it was; just a write past the old end raises it.
  if (file.size) file.size = std::max(*file.size, file.position);
}

void File::FlushToDisk() {
  if (::fsync(Descriptor(handle_)) != 0) Fail(ErrorFromErrno(errno));
}

// Moves the position in the entry without touching the file. A position past the end is accepted,
// and the file grows when something is written there.
void File::Seek(std::int64_t position) {
  if (position < 0) Fail(errInvalidParameter);
  Opened(handle_).position = position;
}

std::int64_t File::Position() const { return Opened(handle_).position; }

// Asks the file system, not the remembered size, so growth by other opens is seen.
std::int64_t File::Size() const { return StatusOf(Descriptor(handle_)).st_size; }

std::optional<FileTime> File::LastWriteTime() const {
  struct stat status {};
  const std::uint32_t error = !FindOpen(handle_)                              ? errInvalidHandle
                              : ::fstat(static_cast<int>(handle_), &status) != 0 ? ErrorFromErrno(errno)
                                                                              : errSuccess;
  if (error) {
    SetLastError(error);
    return std::nullopt;
  }
  return FileTimeOf(status.st_mtim);
}

bool File::SetLastWriteTime(FileTime time) {
  const OpenFile* file = FindOpen(handle_);
  // The write access is checked here because Linux lets a file's owner set times through a
  // read-only descriptor.
  const std::uint32_t refusal = !file ? errInvalidHandle : !file->sharing.write ? errAccessDenied : errSuccess;
  if (refusal) {
    SetLastError(refusal);
    return false;
  }
  // The first entry is the access time, which stays as it is.
  const struct timespec times[2] = {{0, UTIME_OMIT}, TimespecOf(time)};
  if (::futimens(static_cast<int>(handle_), times) == 0) return true;
  SetLastError(ErrorFromErrno(errno));
  return false;
}

}  // namespace corvane::platform
