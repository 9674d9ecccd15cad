/*
 * Holds a set of paths both in memory and in a text file, one path to a line. The constructor
 * fills the set from the file; Record writes to the file first and to the set last.
 */
#include "uninstall/CountJournal.h"

#include "platform/Files.h"

namespace corvane {
namespace {

constexpr const char* kLineEnd = "\r\n";

std::string WholeFile(const std::string& path) {
  std::optional<platform::File> file =
      platform::File::TryOpen(path, platform::File::Access::Read, platform::File::Disposition::OpenExisting);
  std::string text;
  // A journal that cannot be opened, as before the first Record, reads as empty, so the set starts
  // empty.
  if (!file) return text;
  text.resize(static_cast<std::size_t>(file->Size()));
  file->ReadExact(text.data(), text.size());
  return text;
}

}  // namespace

TCountJournal::TCountJournal(std::string path) : path_(std::move(path)) {
  const std::string text = WholeFile(path_);
  // Only whole lines: what follows the last line end was cut short.
  for (std::size_t start = 0, end; (end = text.find(kLineEnd, start)) != std::string::npos; start = end + 2)
    files_.insert(text.substr(start, end - start));
}

void TCountJournal::Record(const std::string& file) {
  platform::File journal = platform::File::Open(path_, platform::File::Access::Write, platform::File::Disposition::OpenAlways);
  journal.Seek(journal.Size());
  const std::string line = file + kLineEnd;
  journal.Write(line.data(), line.size());
  journal.FlushToDisk();
  // Reached only when nothing above raised, so the set gains no path that failed to reach the
  // disk.
  files_.insert(file);
}

void TCountJournal::Remove() const { platform::RemoveFile(path_); }

}  // namespace corvane
