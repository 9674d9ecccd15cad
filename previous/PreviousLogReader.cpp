// The log is read in the order the engine writes it; the first piece that does not fit ends the
// reading of its stage, and what was read before stays.

#include "previous/PreviousLog.h"
#include "platform/CalendarDate.h"
#include "platform/Files.h"

namespace corvane {
namespace {

constexpr const char* kSectionEnd = "%%%";
constexpr const char* kRecordEnd = "%";

// Past the comment header: the log format number, whose value does not matter.
bool ReadFormatNumber(TLogLines& lines) {
  std::optional<std::string> line;
  do {
    line = lines.ReadLine();
    if (!line) return false;
  } while (line->empty() || line->front() == ';');
  return ParseDecimal(*line).has_value();
}

std::optional<std::int64_t> ReadDate(TLogLines& lines) {
  const std::optional<std::int64_t> year = lines.ReadNumber();
  if (!year) return std::nullopt;
  const std::optional<std::int64_t> month = lines.ReadNumber();
  if (!month) return std::nullopt;
  const std::optional<std::int64_t> day = lines.ReadNumber();
  if (!day) return std::nullopt;
  return platform::DayOfCalendarDate(*year, *month, *day);
}

// Reads the fixed lines of one entry; false when the log ends before they are all there.
template <std::size_t N>
bool ReadEntry(TLogLines& lines, std::array<std::string*, N> targets) {
  for (std::string* target : targets) {
    std::optional<std::string> line = lines.ReadLine();
    if (!line) return false;
    *target = std::move(*line);
  }
  return true;
}

// Company, product name, version, the uninstaller's six texts and the uninstall command line.
std::optional<TLoggedProduct> ReadProduct(TLogLines& lines) {
  TLoggedProduct product;
  std::array<std::string, 6>& t = product.uninstallerTexts;
  if (!ReadEntry<10>(lines, {&product.company, &product.name, &product.version, &t[0], &t[1], &t[2], &t[3], &t[4],
                             &t[5], &product.uninstallCommand}))
    return std::nullopt;
  return product;
}

void ReadFirstStage(TLogLines& lines, TPreviousLog& log) {
  if (!ReadFormatNumber(lines)) return;
  TEarlierRelease release;
  release.fullTitle = lines.ReadLine().value_or("");
  const std::optional<std::int64_t> date = ReadDate(lines);
  if (!date) return;
  release.releaseDate = *date;
  log.release = std::move(release);
  log.product = ReadProduct(lines);
}

// A counted section; the count only bounds the loop, the log's length bounds the entries.
template <class T, class ReadOne>
bool ReadCounted(TLogLines& lines, std::vector<T>& entries, ReadOne readOne) {
  const std::optional<std::int64_t> count = lines.ReadNumber();
  if (!count) return false;
  for (std::int64_t i = 0; i < *count; ++i) {
    T entry;
    if (!readOne(entry)) return false;
    entries.push_back(std::move(entry));
  }
  return true;
}

enum class TListStep { Item, End, Stop };

// The next line of a list section: a line read at the very end of the log is not used.
TListStep NextInList(TLogLines& lines, const char* terminator, std::string& item) {
  std::optional<std::string> line = lines.ReadLine();
  if (!line) return TListStep::Stop;
  if (*line == terminator) return TListStep::End;
  if (lines.AtEnd()) return TListStep::Stop;
  item = std::move(*line);
  return TListStep::Item;
}

template <class AddOne>
bool ReadList(TLogLines& lines, const char* terminator, AddOne addOne) {
  std::string item;
  TListStep step;
  while ((step = NextInList(lines, terminator, item)) == TListStep::Item)
    if (!addOne(item)) return false;
  return step == TListStep::End;
}

bool ReadFolders(TLogLines& lines, TPreviousLog& log) {
  return ReadCounted(lines, log.folders, [&](TLoggedFolder& folder) {
    return ReadEntry<3>(lines, {&folder.name, &folder.caption, &folder.path});
  });
}

bool ReadComponents(TLogLines& lines, TPreviousLog& log) {
  return ReadCounted(lines, log.components, [&](TLoggedComponent& component) {
    return ReadEntry<2>(lines, {&component.name, &component.letters});
  });
}

bool ReadFiles(TLogLines& lines, TPreviousLog& log) {
  TSortedStrings& files = log.files.emplace();
  return ReadList(lines, kSectionEnd, [&](const std::string& path) {
    log.loggedFiles.push_back(path);
    if (platform::FileExists(path)) files.insert(path);
    return true;
  });
}

bool ReadRegistryEntries(TLogLines& lines, TPreviousLog& log) {
  TSortedStrings& entries = log.registryEntries.emplace();
  return ReadList(lines, kSectionEnd, [&](const std::string& entry) {
    entries.insert(entry);
    return true;
  });
}

bool ReadVerbs(TLogLines& lines, TLoggedFileType& fileType) {
  return ReadList(lines, kRecordEnd, [&](const std::string& verb) {
    TLoggedVerb logged;
    logged.verb = verb;
    if (!ReadEntry<2>(lines, {&logged.commandBefore, &logged.commandWritten})) return false;
    fileType.verbs.push_back(std::move(logged));
    return true;
  });
}

bool ReadFileTypes(TLogLines& lines, TPreviousLog& log) {
  return ReadList(lines, kSectionEnd, [&](const std::string& extension) {
    TLoggedFileType fileType;
    fileType.extension = extension;
    std::array<std::string, 4>& l = fileType.lines;
    if (!ReadEntry<4>(lines, {&l[0], &l[1], &l[2], &l[3]})) return false;
    TLoggedFileType& added = log.fileTypes.emplace_back(std::move(fileType));
    return ReadVerbs(lines, added);
  });
}

bool ReadServers(TLogLines& lines, TPreviousLog& log) {
  return ReadList(lines, kSectionEnd, [&](const std::string& path) {
    log.servers.push_back(path);
    return true;
  });
}

}  // namespace

TPreviousLog ReadPreviousLog(TLogLines& lines) {
  TPreviousLog log;
  ReadFirstStage(lines, log);
  ReadFolders(lines, log) && ReadComponents(lines, log) && ReadFiles(lines, log) &&
      ReadRegistryEntries(lines, log) && ReadFileTypes(lines, log) && ReadServers(lines, log);
  return log;
}

}  // namespace corvane
