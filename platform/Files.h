#pragma once
// Files and folders, addressed by Windows paths ("C:\Program Files\X"). On Windows these are the
// kernel32 calls; on the host they work inside the simulated machine folder. Functions that
// return bool set LastError() when they fail, as their Windows counterparts do.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace corvane::platform {

// File attribute bits, with their Windows values.
enum FileAttribute : std::uint32_t {
  attrReadOnly = 0x1,
  attrHidden = 0x2,
  attrSystem = 0x4,
  attrDirectory = 0x10,
  attrArchive = 0x20,
  attrNormal = 0x80,
  attrInvalid = 0xFFFFFFFF,
};

// Flags of MoveFileWithFlags, with the values of MoveFileEx.
enum MoveFlag : std::uint32_t {
  moveReplaceExisting = 0x1,
  moveCopyAllowed = 0x2,
  moveDelayUntilReboot = 0x4,
  moveWriteThrough = 0x8,  // returns only once the move is on the disk
};

// A point in time as Windows keeps it: 100-nanosecond intervals since 1 January 1601, UTC.
using FileTime = std::uint64_t;

bool FileExists(const std::string& path);       // an existing file, not a folder
bool DirectoryExists(const std::string& path);  // an existing folder
std::uint32_t FileAttributes(const std::string& path);  // attrInvalid when it does not exist
bool ChangeFileAttributes(const std::string& path, std::uint32_t attributes);
bool MakeDirectory(const std::string& path);     // the parent must exist
bool RemoveDirectoryAt(const std::string& path);  // fails unless empty
bool RemoveFile(const std::string& path);        // fails for read-only and in-use files
bool CopyFileTo(const std::string& from, const std::string& to, bool failIfExists);
// MoveFileEx: an empty `to` with moveDelayUntilReboot schedules a deletion.
bool MoveFileWithFlags(const std::string& from, const std::string& to, std::uint32_t flags);

struct DirectoryEntry {
  std::string name;
  bool isDirectory = false;
};
// The entries of a folder, without "." and ".."; empty when it cannot be read.
std::vector<DirectoryEntry> ListDirectory(const std::string& path);

// GetTempPath: the temporary folder with a trailing backslash, or "" when the system has none.
std::string TempPath();
// GetTempFileName: creates a new empty file "<prefix>XXXX.tmp" in `folder` and returns its path;
// "" on failure.
std::string CreateTempFileName(const std::string& folder, const std::string& prefix);

// An open file. Opening and I/O failures raise EInOutError with the system's text.
class File {
 public:
  enum class Access { Read, Write, ReadWrite };
  enum class Disposition {
    OpenExisting,  // fails when the file does not exist
    CreateAlways,  // creates or truncates
    CreateNew,     // fails when the file exists
    OpenAlways,    // opens, creating when missing
  };

  File() = default;
  File(File&& other) noexcept;
  File& operator=(File&& other) noexcept;
  File(const File&) = delete;
  File& operator=(const File&) = delete;
  ~File();

  // Opening for Read shares reading and writing with others; Write and ReadWrite share reading.
  static File Open(const std::string& path, Access access, Disposition disposition);
  // As Open, but returns nothing (and sets LastError()) instead of raising.
  static std::optional<File> TryOpen(const std::string& path, Access access, Disposition disposition);

  bool IsOpen() const;
  void Close();

  // Reads up to `count` bytes; returns the number read, 0 only at the end of the file.
  std::size_t Read(void* buffer, std::size_t count);
  // Reads exactly `count` bytes; a short read raises EInOutError.
  void ReadExact(void* buffer, std::size_t count);
  // Writes all bytes; a full disk or any other failure raises EInOutError.
  void Write(const void* buffer, std::size_t count);
  // FlushFileBuffers: what was written reaches the disk before this returns.
  void FlushToDisk();
  void Seek(std::int64_t position);
  std::int64_t Position() const;
  std::int64_t Size() const;

  std::optional<FileTime> LastWriteTime() const;
  bool SetLastWriteTime(FileTime time);

 private:
  explicit File(std::intptr_t handle) : handle_(handle) {}
  std::intptr_t handle_ = -1;
};

}  // namespace corvane::platform
