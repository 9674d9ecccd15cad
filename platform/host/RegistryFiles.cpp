/*
 * Keeps one store in memory in step with two files, a full text and a journal of later changes.
 * Current compares file marks, reads the full text again when its mark differs, then applies
 * whatever complete records lie past journalApplied_. Append writes at that same offset and may
 * call Fold, which writes everything into the full text and starts the journal over. The offset,
 * the line count and the marks describe the store together, so they must change together. Current
 * has to run before Append, or the offset would be out of date.
 */
#include "platform/host/RegistryFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/Errors.h"
#include "platform/host/RegFileFormat.h"
#include "platform/host/WholeFile.h"

namespace corvane::platform::host {

namespace {

constexpr const char* kJournalHeader = "REGEDIT4\n\n";
// Below this the journal is folded only when a run ends, however small registry.reg is.
constexpr off_t kFoldAtLeast = 1 << 20;
// The empty line after a record is the sole proof that it was written to its end.
constexpr const char* kRecordEnd = "\n\n";

// Keeps the slash: "/m/registry.reg" gives "/m/" here and "registry.reg" below. Without a slash,
// npos + 1 wraps to 0, giving "" and the whole path.
std::string FolderOf(const std::string& path) { return path.substr(0, path.rfind('/') + 1); }
std::string NameOf(const std::string& path) { return path.substr(path.rfind('/') + 1); }

// Reports errno, so it has to follow the failed call directly.
[[noreturn]] void Fail(const std::string& what, const std::string& path) {
  throw Exception("Cannot " + what + " " + path + ": " + std::strerror(errno));
}

// Owns one open file and closes it on every way out, exceptions included. A failed open does not
// throw: the caller must check get() for a negative value.
class Descriptor {
 public:
  Descriptor(const std::string& path, int flags) : path_(path), descriptor_(::open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
  ~Descriptor() {
    if (descriptor_ >= 0) ::close(descriptor_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return descriptor_; }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
  int descriptor_;
};

std::string ReadFrom(const Descriptor& file, off_t offset, off_t end) {
  std::string bytes(static_cast<std::size_t>(end - offset), '\0');
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t read = ::pread(file.get(), bytes.data() + done, bytes.size() - done, offset + static_cast<off_t>(done));
    if (read < 0 && errno == EINTR) continue;
    if (read < 0) Fail("read", file.path());
    // The file is shorter than `end` says; the result shrinks to what was read.
    if (read == 0) break;
    done += static_cast<std::size_t>(read);
  }
  bytes.resize(done);
  return bytes;
}

void WriteAt(const Descriptor& file, const std::string& bytes, off_t offset) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t written = ::pwrite(file.get(), bytes.data() + done, bytes.size() - done, offset + static_cast<off_t>(done));
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) Fail("write", file.path());
    done += static_cast<std::size_t>(written);
  }
}

}  // namespace

RegistryFiles::RegistryFiles(std::string registryPath, std::string journalPath)
    : registryPath_(std::move(registryPath)),
      journalPath_(std::move(journalPath)),
      changes_(FolderOf(registryPath_), {NameOf(registryPath_), NameOf(journalPath_)}) {}

RegistryFiles::Mark RegistryFiles::MarkOf(const std::string& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) {
    // A missing file is a normal state with an empty mark; any other failure raises.
    if (errno != ENOENT) Fail("read", path);
    return {};
  }
  return {true, status.st_dev, status.st_ino, status.st_size,
          static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec};
}

RegistryStore& RegistryFiles::Current() {
  changes_.Settle();
  const Mark registry = MarkOf(registryPath_);
  if (!store_ || registry != registryMark_) ReadRegistryFile(registry);
  ApplyNewJournalRecords();
  return *store_;
}

bool RegistryFiles::UpToDate() {
  if (!store_) return false;
  if (changes_.Watching()) return !changes_.Changed();
  return MarkOf(registryPath_) == registryMark_ && MarkOf(journalPath_) == journalMark_;
}

// `mark` was taken before the text is read, so an edit made in between leaves an older mark behind
// and the next Current reads again. With journalApplied_ back at 0, the whole journal is applied
// to the new store.
void RegistryFiles::ReadRegistryFile(const Mark& mark) {
  const auto text = ReadWholeFile(registryPath_);
  store_.reset();  // a file that cannot be read leaves nothing half-applied behind
  store_ = text ? ParseRegFile(*text) : RegistryStore();
  registryMark_ = mark;
  journalMark_ = {};
  journalApplied_ = 0;
  journalLines_ = 0;
  ++generation_;
}

void RegistryFiles::ApplyNewJournalRecords() {
  const Mark journal = MarkOf(journalPath_);
  // Having applied 500 bytes, a journal of 300, another inode or no journal at all means those
  // records can't be relied on, and the store is rebuilt from registry.reg.
  const bool replaced = journalApplied_ > 0 && (!journal.SameFile(journalMark_) || journal.size < journalApplied_);
  if (replaced) ReadRegistryFile(registryMark_);  // someone removed or rewrote it: its records are not ours
  journalMark_ = journal;
  if (!journal.exists || journal.size == journalApplied_) return;
  const Descriptor file(journalPath_, O_RDONLY);
  if (file.get() < 0) Fail("read", journalPath_);
  const std::string added = ReadFrom(file, journalApplied_, journal.size);
  // A record cut short by a kill is not applied; the next append cuts it off.
  const auto end = added.rfind(kRecordEnd);
  if (end == std::string::npos) return;
  // Keeps both newlines of the last record end. Bytes after it stay uncounted, so they are read
  // again next time, perhaps completed.
  const std::string complete = added.substr(0, end + 2);
  ApplyRegText(complete, *store_, journalPath_.substr(journalPath_.rfind('/') + 1), journalLines_);
  journalApplied_ += static_cast<off_t>(complete.size());
  journalLines_ += static_cast<std::size_t>(std::count(complete.begin(), complete.end(), '\n'));
}

void RegistryFiles::Append(const std::string& record) {
  try {
    const Descriptor file(journalPath_, O_WRONLY | O_CREAT);
    if (file.get() < 0) Fail("write", journalPath_);
    const std::string bytes = journalApplied_ == 0 ? kJournalHeader + record : record;
    // Cuts off an incomplete tail: with 120 bytes applied and 150 in the file, the last 30 go
    // before the record is written at 120.
    if (::ftruncate(file.get(), journalApplied_) != 0) Fail("write", journalPath_);
    WriteAt(file, bytes, journalApplied_);
    journalApplied_ += static_cast<off_t>(bytes.size());
    journalLines_ += static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n'));
    journalMark_ = MarkOf(journalPath_);
    changes_.Settle();  // the record just written; nobody else writes under the lock
  } catch (...) {
    store_.reset();  // it holds a change the files do not: read them again
    throw;
  }
  // With registry.reg at 300 KB the journal is folded from 1,048,576 bytes on; with 5 MB, from 5
  // MB on.
  if (journalApplied_ >= std::max(kFoldAtLeast, registryMark_.size)) Fold();
}

void RegistryFiles::Fold() {
  if (!MarkOf(journalPath_).exists) return;  // most processes end without reading the registry
  // Written before the journal is removed, so at each moment the files together hold every change.
  // Current() first takes in records that other processes appended.
  ReplaceWholeFile(registryPath_, FormatRegFile(Current()));
  if (::unlink(journalPath_.c_str()) != 0 && errno != ENOENT) Fail("remove", journalPath_);
  // Marks the new file as already known; otherwise Current would read it again and raise the
  // generation for nothing.
  registryMark_ = MarkOf(registryPath_);
  journalMark_ = {};
  journalApplied_ = 0;
  journalLines_ = 0;
  changes_.Settle();
}

bool RegistryFiles::CreateIfMissing(const RegistryStore& store) {
  if (MarkOf(registryPath_).exists) return false;
  ReplaceWholeFile(registryPath_, FormatRegFile(store));
  return true;
}

}  // namespace corvane::platform::host
