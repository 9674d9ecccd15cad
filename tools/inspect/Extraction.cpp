/*
 * Writes the packaged files below a folder on disk. PlanFiles flattens the component folders into
 * a list of files with their folder names, and TExtractor::Run works through that list. For each
 * entry the names are converted and checked, the path is claimed, the folders are made, the data
 * is streamed into the file while it is summed, and last the sums are compared and the time is
 * set. The steps hand back an empty string for success or the text of a problem, and the first
 * problem ends that entry but not the run.
 */
#include "tools/inspect/Extraction.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <ctime>
#include <fstream>
#include <map>
#include <optional>
#include <variant>

#include "package/FolderItems.h"
#include "platform/DosDateTimeFields.h"
#include "tools/inspect/FileData.h"
#include "tools/inspect/FolderWalk.h"
#include "tools/inspect/Progress.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;

// A file to write: the names of its folders and its own, as the package holds them.
struct TPlannedFile {
  // Still in the package's code page; Extract converts each name before it builds a path from it.
  std::vector<std::string> names;
  std::uint16_t fileIndex = 0;
};

// "%APPFOLDER%\bin" is the folders APPFOLDER and bin.
std::vector<std::string> FolderNames(const std::vector<std::string>& storedNames) {
  std::vector<std::string> names;
  for (const std::string& stored : storedNames) {
    for (std::size_t start = 0;;) {
      const std::size_t end = stored.find('\\', start);
      // For the last piece end is npos, and substr limits the count to what is left. An empty
      // stored name or a doubled backslash gives an empty piece, which is kept rather than
      // dropped.
      names.push_back(stored.substr(start, end - start));
      if (end == std::string::npos) break;
      start = end + 1;
    }
  }
  // Only the very first name can be a placeholder. "%APPFOLDER%" has 11 characters, so 9 are taken
  // from position 1, which gives "APPFOLDER"; a bare "%%" is too short and stays as it is.
  if (!names.empty() && names[0].size() > 2 && names[0].front() == '%' && names[0].back() == '%') {
    names[0] = names[0].substr(1, names[0].size() - 2);
  }
  return names;
}

// A file that several folders copy is planned once for each of them. The placed flags record which
// indexes a folder has taken, so the second loop can add the rest with no folder names, which puts
// them directly into the target folder.
std::vector<TPlannedFile> PlanFiles(const TPackageContents& contents) {
  const TPackagedFiles& files = contents.sections.files;
  std::vector<TPlannedFile> plan;
  std::vector<bool> placed(files.Count(), false);
  ForEachFolder(contents.sections.components, [&](const TFolderVisit& visit) {
    const std::vector<std::string> folder = FolderNames(visit.names);
    for (const TFolderItem& item : DecodeFolderItems(*visit.folder, "", files)) {
      const auto* copy = std::get_if<TCopyData>(&item);
      if (copy == nullptr) continue;
      std::vector<std::string> names = folder;
      names.push_back(files.FileName(copy->fileIndex));
      plan.push_back({std::move(names), copy->fileIndex});
      placed[copy->fileIndex] = true;
    }
  });
  for (std::uint16_t index = 0; index < files.Count(); ++index) {
    // A support file is added here even when a folder copies it too, so it can be written in two
    // places.
    if (files.IsSupportFile(index) || !placed[index]) plan.push_back({{files.FileName(index)}, index});
  }
  return plan;
}

// The readers refuse names with separators; what the code page makes of a name is checked again.
bool IsSafeName(const std::string& name) {
  // A slash would add path levels that no check has seen, and a NUL would cut the path short in
  // the system calls.
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
         name.find('\0') == std::string::npos;
}

// Reads the packed value as local time. The result is empty when the fields form no valid date or
// mktime cannot express it.
std::optional<std::time_t> LocalTimeOf(std::uint32_t dosDateTime) {
  const platform::DosDateTimeFields time = platform::DecodeDosDateTime(dosDateTime);
  if (!time.IsValid()) return std::nullopt;
  std::tm local = platform::ToCalendarTime(time);
  local.tm_isdst = -1;  // whatever daylight saving time says for that day
  const std::time_t seconds = std::mktime(&local);
  // As a real time, -1 would be the last second before 1970. DOS dates start in 1980, so here it
  // can only mean failure.
  if (seconds == static_cast<std::time_t>(-1)) return std::nullopt;
  return seconds;
}

// Holds references to the package, contents, code page and stream, which must outlive it. One
// object serves one run, because written_ is not cleared.
class TExtractor {
 public:
  TExtractor(TPackageStream& package, const TPackageContents& contents, const CodePage& codePage, fs::path folder,
             std::ostream& out)
      : package_(package), contents_(contents), codePage_(codePage), folder_(std::move(folder)), out_(out) {}

  std::size_t Run() {
    // A failure here raises and ends the run, unlike the problems of single files, because nothing
    // could be written without this folder.
    fs::create_directories(folder_);
    const std::vector<TPlannedFile> plan = PlanFiles(contents_);
    TProgress progress("Extracting", plan.size());
    for (const TPlannedFile& file : plan) {
      const std::string problem = Extract(file, progress);
      if (!problem.empty()) progress.Problem(out_, problem);
    }
    return progress.Problems();
  }

 private:
  // Empty when the file is written, else the problem line.
  std::string Extract(const TPlannedFile& file, TProgress& progress) {
    fs::path relative;
    for (const std::string& name : file.names) {
      const std::string linuxName = codePage_.ToUtf8(name);
      // Each name is checked before it is joined, because appending an absolute path would replace
      // everything collected in relative so far.
      if (!IsSafeName(linuxName)) return Subject(file, relative / linuxName) + ": refused, it would leave the folder";
      relative /= linuxName;
    }
    progress.Step(relative.string());
    // The first file to claim a path keeps it. If files 3 and 7 both lead to bin/a.txt, file 3 is
    // written and file 7 is reported; if file 3 is planned twice for that path, the second entry
    // is skipped silently as the content is the same.
    const auto [written, inserted] = written_.try_emplace(relative.string(), file.fileIndex);
    if (!inserted) {
      if (written->second == file.fileIndex) return {};
      return Subject(file, relative) + ": not written, file " + std::to_string(written->second) + " went there";
    }
    std::string problem = MakeFolders(relative.parent_path());
    if (problem.empty()) problem = WriteFile(file.fileIndex, folder_ / relative);
    return problem.empty() ? problem : Subject(file, relative) + ": " + problem;
  }

  std::string Subject(const TPlannedFile& file, const fs::path& relative) const {
    return "file " + std::to_string(file.fileIndex) + " \"" + relative.string() + "\"";
  }

  // A link below the folder could lead anywhere, so none is followed.
  static std::string RefusedLink(const fs::path& path) {
    return fs::is_symlink(fs::symlink_status(path)) ? path.string() + " is a symbolic link, which is not followed"
                                                    : std::string();
  }

  // Goes down one level at a time instead of using create_directories, so that each level is
  // checked for a link before anything is made below it. For a file directly in the target folder,
  // relative is empty and nothing is done.
  std::string MakeFolders(const fs::path& relative) const {
    fs::path path = folder_;
    for (const fs::path& name : relative) {
      path /= name;
      if (std::string link = RefusedLink(path); !link.empty()) return link;
      std::error_code error;
      fs::create_directory(path, error);
      if (error) return "cannot make the folder " + path.string() + ": " + error.message();
      // An existing folder is no error for create_directory, so this separate check finds a file
      // or other object that already has the name.
      if (!fs::is_directory(path)) return path.string() + " is in the way of a folder";
    }
    return {};
  }

  std::string WriteFile(std::uint16_t index, const fs::path& path) {
    // This must come before the open, which would follow a link and truncate the file it points
    // to.
    if (std::string link = RefusedLink(path); !link.empty()) return link;
    std::ofstream target(path, std::ios::binary | std::ios::trunc);
    if (!target) return "cannot write " + path.string();
    TContentSum sum;
    std::string problem = ReadProblem([&] {
      ReadFileData(package_, contents_, index, [&](std::string_view piece) {
        sum.Add(piece);
        target.write(piece.data(), static_cast<std::streamsize>(piece.size()));
      });
    });
    // The single writes are not checked. A failed one leaves the stream in a failed state, which
    // still shows after the flush, so a full disk is noticed here.
    if (problem.empty() && !target.flush()) problem = "cannot write " + path.string();
    if (!problem.empty()) {  // no partial file stays behind
      target.close();
      std::error_code ignored;
      fs::remove(path, ignored);
      return problem;
    }
    // Closed before SetTime, so that no later write can replace the time set there.
    target.close();
    const TPackagedFile& file = contents_.sections.files.At(index);
    // A file that was read completely but does not match the table stays on disk. It is reported
    // and keeps the time of writing, as SetTime is not reached.
    if (std::string difference = DifferenceFromTable(file, sum); !difference.empty()) return difference;
    return SetTime(path, file.dosDateTime);
  }

  // Sets access and modification time alike. Both failures count as problems although the content
  // is complete, which is why their texts start with "written, but".
  static std::string SetTime(const fs::path& path, std::uint32_t dosDateTime) {
    const std::optional<std::time_t> seconds = LocalTimeOf(dosDateTime);
    if (!seconds) return "written, but its time in the package is no valid date";
    const timespec times[2] = {{*seconds, 0}, {*seconds, 0}};
    if (::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW) != 0) return "written, but its time is not set";
    return {};
  }

  TPackageStream& package_;
  const TPackageContents& contents_;
  const CodePage& codePage_;
  fs::path folder_;
  std::ostream& out_;
  std::map<std::string, std::uint16_t> written_;  // relative path: the file index written there
};

}  // namespace

std::size_t ExtractPackage(TPackageStream& package, const TPackageContents& contents, const CodePage& codePage,
                           const std::filesystem::path& folder, std::ostream& out) {
  return TExtractor(package, contents, codePage, folder, out).Run();
}

}  // namespace corvane
