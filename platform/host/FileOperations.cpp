/*
 * Carries out removals, copies and moves of whole files on the host's file system and answers with
 * Windows error codes. Each operation resolves its paths, runs the checks of FileChecks, and only
 * then touches the disk, so a refused call leaves everything as it was. The machine's Space() is
 * kept in step with the sizes of files that are copied, replaced or removed. A move within a drive
 * is a rename; between drives it is a copy followed by a removal, built from the same helpers as
 * the plain operations.
 */
#include "platform/host/FileOperations.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <vector>

#include "platform/host/Errno.h"
#include "platform/host/FileChecks.h"
#include "platform/host/HostPath.h"

namespace corvane::platform::host {

namespace {

constexpr std::size_t kCopyPiece = 64 * 1024;

// Closes its descriptor on every way out of CopyContents; it cannot be copied, or the same
// descriptor would be closed twice.
class Descriptor {
 public:
  explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
  ~Descriptor() {
    if (descriptor_ >= 0) ::close(descriptor_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return descriptor_; }

 private:
  int descriptor_;
};

// A write may take less than asked, so it goes on with the rest: if 40000 of 65536 bytes are
// taken, the next round offers the remaining 25536. An interrupted write is simply tried again.
std::uint32_t WriteAll(int descriptor, const std::uint8_t* data, std::size_t count) {
  while (count > 0) {
    const ssize_t written = ::write(descriptor, data, count);
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return ErrorFromErrno(errno);
    data += written;
    count -= static_cast<std::size_t>(written);
  }
  return errSuccess;
}

std::uint32_t CopyContents(const ResolvedPath& from, const std::string& toLinuxPath) {
  Descriptor in(::open(from.linuxPath.c_str(), O_RDONLY | O_CLOEXEC));
  if (in.get() < 0) return ErrorFromErrno(errno);
  Descriptor out(::open(toLinuxPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
  if (out.get() < 0) return ErrorFromErrno(errno);
  std::vector<std::uint8_t> piece(kCopyPiece);
  for (;;) {
    const ssize_t count = ::read(in.get(), piece.data(), piece.size());
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return ErrorFromErrno(errno);
    if (count == 0) break;
    if (const auto error = WriteAll(out.get(), piece.data(), static_cast<std::size_t>(count))) return error;
  }
  // Set after the last write, which would otherwise move the time stamp again. The mode is set
  // explicitly because the one given to open() is narrowed by the umask and ignored for a file
  // that exists.
  const struct timespec times[2] = {from.status.st_atim, from.status.st_mtim};
  if (::futimens(out.get(), times) != 0 || ::fchmod(out.get(), from.status.st_mode & 07777) != 0)
    return ErrorFromErrno(errno);
  return errSuccess;
}

// The Linux path a move gives its target: a move onto the source itself only changes the case
// of its name.
std::string MoveTargetPath(const ResolvedPath& from, const ResolvedPath& to) {
  // An existing target resolves to its name as stored. Moving "Readme.txt" to "README.TXT" would
  // thus rename the file to its own path and change nothing, so the last part is replaced by the
  // name as the caller spelled it.
  if (!to.exists || IdentityOf(to.status) != IdentityOf(from.status)) return to.linuxPath;
  return to.linuxPath.substr(0, to.linuxPath.rfind('/') + 1) + to.givenName;
}

std::uint32_t CheckMoveTarget(const Machine& machine, const ResolvedPath& from, const ResolvedPath& to, bool replace,
                              bool honourInUse) {
  if (!to.exists) return to.parentIsDirectory ? errSuccess : errPathNotFound;
  // Comes before the test of `replace`, so that changing only the case of a name needs no
  // permission to replace.
  if (IdentityOf(to.status) == IdentityOf(from.status)) return errSuccess;
  if (!replace) return errAlreadyExists;
  if (from.IsDirectory()) return errAccessDenied;
  return CheckUse(machine, to, FileUse::Overwrite, honourInUse);
}

std::uint32_t RemoveResolvedFile(Machine& machine, const ResolvedPath& file, bool honourInUse) {
  if (!file.exists) return file.MissingError();
  if (const auto error = CheckUse(machine, file, FileUse::Delete, honourInUse)) return error;
  if (const auto error = CheckFolderChange(file)) return error;
  if (::unlink(file.linuxPath.c_str()) != 0) return ErrorFromErrno(errno);
  // The size is released only once the file is really gone.
  machine.Space().Resize(file.drive, file.Size(), 0);
  return errSuccess;
}

// The source exists.
std::uint32_t CopyResolvedFile(Machine& machine, const ResolvedPath& source, const ResolvedPath& target,
                               bool failIfExists) {
  if (const auto error = CheckUse(machine, source, FileUse::CopySource)) return error;
  if (target.error) return target.error;
  if (target.exists && failIfExists) return errFileExists;
  // Must be caught before CopyContents, which empties the target on opening it and would lose the
  // source's content.
  if (target.exists && IdentityOf(target.status) == IdentityOf(source.status)) return errSharingViolation;
  // Overwriting adds no entry to the folder, so only a new target needs the folder to be writable.
  if (target.exists) {
    if (const auto error = CheckUse(machine, target, FileUse::Overwrite)) return error;
  } else if (!target.parentIsDirectory) {
    return errPathNotFound;
  } else if (const auto error = CheckFolderChange(target)) {
    return error;
  }
  // Books the change in size before writing. Replacing 100 bytes by 300 books 100 to 300, and a
  // failed copy books 300 back to 100.
  if (!machine.Space().Resize(target.drive, target.Size(), source.Size())) return errDiskFull;
  const auto error = CopyContents(source, target.linuxPath);
  if (error) machine.Space().Resize(target.drive, source.Size(), target.Size());
  return error;
}

}  // namespace

std::uint32_t RemoveFileAt(Machine& machine, const std::string& path, bool honourInUse) {
  return RemoveResolvedFile(machine, ResolvePath(machine, path), honourInUse);
}

std::uint32_t RemoveFolderAt(Machine& machine, const std::string& path) {
  const ResolvedPath folder = ResolvePath(machine, path);
  if (!folder.exists) return folder.MissingError();
  if (!folder.IsDirectory()) return errDirectory;
  if (folder.isRoot) return errAccessDenied;
  if (const auto error = CheckFolderChange(folder)) return error;
  if (::rmdir(folder.linuxPath.c_str()) == 0) return errSuccess;
  // POSIX lets rmdir report a folder with entries as EEXIST or ENOTEMPTY; the first normally means
  // a name already taken, so it is translated here.
  return errno == EEXIST ? errDirNotEmpty : ErrorFromErrno(errno);
}

std::uint32_t CopyFileBetween(Machine& machine, const std::string& from, const std::string& to, bool failIfExists) {
  const ResolvedPath source = ResolvePath(machine, from);
  if (!source.exists) return source.MissingError();
  return CopyResolvedFile(machine, source, ResolvePath(machine, to), failIfExists);
}

std::uint32_t MoveNow(Machine& machine, const std::string& from, const std::string& to, bool replace,
                      bool copyAllowed, bool honourInUse) {
  const ResolvedPath source = ResolvePath(machine, from);
  if (!source.exists) return source.MissingError();
  if (const auto error = CheckUse(machine, source, FileUse::Rename, honourInUse)) return error;
  const ResolvedPath target = ResolvePath(machine, to);
  if (target.error) return target.error;
  if (const auto error = CheckMoveTarget(machine, source, target, replace, honourInUse)) return error;
  // The source's folder loses an entry and the target's gains one, so both must allow changes.
  for (const ResolvedPath* entry : {&source, &target})
    if (const auto error = CheckFolderChange(*entry)) return error;
  if (source.drive != target.drive) {
    if (!copyAllowed || source.IsDirectory()) return errNotSameDevice;
    // False is right here, as CheckMoveTarget has already refused an existing target unless
    // `replace` is set. The source is removed only after the copy has succeeded.
    if (const auto error = CopyResolvedFile(machine, source, target, false)) return error;
    return RemoveResolvedFile(machine, source, honourInUse);
  }
  if (std::rename(source.linuxPath.c_str(), MoveTargetPath(source, target).c_str()) != 0) return ErrorFromErrno(errno);
  // The moved bytes stay on the same drive, so only a replaced target's size is released. After a
  // change of case source and target are one file, which must stay counted.
  if (IdentityOf(target.status) != IdentityOf(source.status)) machine.Space().Resize(target.drive, target.Size(), 0);
  return errSuccess;
}

}  // namespace corvane::platform::host
