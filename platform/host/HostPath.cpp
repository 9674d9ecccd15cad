#include "platform/host/HostPath.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/host/CaseFold.h"
#include "platform/host/FolderListings.h"

namespace corvane::platform::host {

namespace fs = std::filesystem;

namespace {

void AppendName(std::string& path, const std::string& name) {
  if (path.empty() || path.back() != '/') path += '/';
  path += name;
}

// The names between backslashes with "." and ".." applied; ".." at the root stays at the root.
std::vector<std::string> SplitNames(std::string_view text) {
  std::vector<std::string> names;
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find('\\', start), text.size());
    const std::string_view name = text.substr(start, end - start);
    if (name == "..") {
      if (!names.empty()) names.pop_back();
    } else if (!name.empty() && name != ".") {
      names.emplace_back(name);
    }
    start = end + 1;
  }
  return names;
}

bool HasDriveLetter(const std::string& path) {
  return path.size() >= 2 && path[1] == ':' && UpperDriveLetter(path[0]) >= 'A' && UpperDriveLetter(path[0]) <= 'Z';
}

// "server\share\rest": the share is the root, which ".." does not leave.
WindowsPath ParseUnc(const std::string& rest) {
  WindowsPath result;
  const auto serverEnd = rest.find('\\');
  const auto shareEnd = serverEnd == std::string::npos ? serverEnd : rest.find('\\', serverEnd + 1);
  result.uncRoot = "\\\\" + rest.substr(0, shareEnd);
  if (shareEnd != std::string::npos) result.names = SplitNames(std::string_view(rest).substr(shareEnd + 1));
  return result;
}

// The first `count` names below `folder`, spelled as given.
std::string JoinNames(const std::string& folder, const std::vector<std::string>& names, std::size_t count) {
  std::string path = folder;
  for (std::size_t i = 0; i < count; ++i) AppendName(path, names[i]);
  return path;
}

// The folder at `path`; nothing when there is none.
std::optional<FileIdentity> ExistingFolder(const std::string& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) return std::nullopt;
  return IdentityOf(status);
}

// Looks up names[first...] one folder after the other from `folder`, the one at `path` (nothing
// when that is not an existing folder); a missing name stays as given, and so do those after it.
void WalkFrom(ResolvedPath& result, std::string path, std::optional<FileIdentity> folder,
              const std::vector<std::string>& names, std::size_t first) {
  struct stat status {};
  bool exists = false;
  for (std::size_t i = first; i < names.size(); ++i) {
    if (i + 1 == names.size()) {
      result.parentIsDirectory = folder.has_value();
      result.parent = folder;
    }
    const auto stored = folder ? FolderListings::Instance().Find(path, *folder, names[i]) : std::nullopt;
    AppendName(path, stored ? *stored : names[i]);
    exists = stored && ::stat(path.c_str(), &status) == 0;
    folder = exists && S_ISDIR(status.st_mode) ? std::optional(IdentityOf(status)) : std::nullopt;
  }
  result.linuxPath = std::move(path);
  result.exists = exists;
  if (exists) result.status = status;
}

bool FoundAsSpelled(ResolvedPath& result, std::string path, bool hasParent) {
  if (::stat(path.c_str(), &result.status) != 0) return false;
  result.linuxPath = std::move(path);
  result.exists = true;
  result.parentIsDirectory = hasParent;
  return true;
}

// A name spelled as stored is the entry (the exact name wins), so a path spelled as stored is
// found by one stat. Else most often only its last name is new, in a folder spelled as stored
// whose listing tells; that is tried first when the listing lacks the name. Whether the answer is
// a name missing from a trusted folder whose names are kept: it holds until the next change.
bool ResolveNames(ResolvedPath& result, const std::string& root, const std::vector<std::string>& names) {
  if (names.empty()) {
    if (!FoundAsSpelled(result, root, false)) result.linuxPath = root;
    return false;
  }
  std::string parent = JoinNames(root, names, names.size() - 1);
  FolderListings& folders = FolderListings::Instance();
  if (folders.MayHold(parent, names.back())) {
    std::string exact = parent;
    AppendName(exact, names.back());
    if (FoundAsSpelled(result, std::move(exact), true)) return false;
  }
  folders.Refresh();
  const std::size_t last = names.size() - 1;
  if (const auto known = folders.KnownFolder(parent)) {
    WalkFrom(result, std::move(parent), known, names, last);
    return !result.exists && folders.Keeps(*known);
  }
  if (const auto folder = ExistingFolder(parent)) WalkFrom(result, std::move(parent), folder, names, last);
  else WalkFrom(result, root, ExistingFolder(root), names, 0);
  return false;
}

// The last absolute path found missing in a kept folder: asked for again before anything changed
// (its attributes, then creating it), it resolves as it did.
struct MissingPath {
  std::uint64_t machine = 0;
  std::string windowsPath;
  std::uint64_t generation = 0;
  ResolvedPath result;
};

MissingPath& LastMissing() {
  static MissingPath last;
  return last;
}

const ResolvedPath* MissingAgain(const Machine& machine, const std::string& windowsPath) {
  const MissingPath& last = LastMissing();
  if (last.machine != machine.Serial() || last.windowsPath != windowsPath) return nullptr;
  FolderListings& folders = FolderListings::Instance();
  folders.Refresh();
  return folders.Generation() == last.generation ? &last.result : nullptr;
}

void RememberMissing(const Machine& machine, const std::string& windowsPath, const ResolvedPath& result) {
  if (!HasDriveLetter(windowsPath) && windowsPath.rfind("\\", 0) != 0) return;  // relative: the current folder may move
  LastMissing() = {machine.Serial(), windowsPath, FolderListings::Instance().Generation(), result};
}

}  // namespace

std::string WindowsPath::Text() const {
  std::string text = drive ? std::string(1, drive) + ":" : uncRoot;
  for (const auto& name : names) text += "\\" + name;
  return names.empty() && drive ? text + "\\" : text;
}

WindowsPath ParseWindowsPath(const Machine& machine, const std::string& path) {
  std::string text = path;
  for (auto& c : text)
    if (c == '/') c = '\\';
  if (text.rfind("\\\\?\\", 0) == 0) {
    text = text.substr(4);
    if (text.rfind("UNC\\", 0) == 0) text = "\\\\" + text.substr(4);
  }
  if (text.empty()) return {};  // names nothing: no drive, no share
  if (text.rfind("\\\\", 0) == 0) return ParseUnc(text.substr(2));
  if (HasDriveLetter(text)) {
    WindowsPath result;
    result.drive = UpperDriveLetter(text[0]);
    result.names = SplitNames(std::string_view(text).substr(2));
    return result;
  }
  const WindowsPath current =
      ParseWindowsPath(machine, WindowsPathOfLinux(machine, fs::current_path().string()));
  if (!text.empty() && text[0] == '\\') return ParseWindowsPath(machine, current.Text().substr(0, 2) + text);
  return ParseWindowsPath(machine, current.Text() + "\\" + text);
}

ResolvedPath ResolvePath(const Machine& machine, const std::string& windowsPath) {
  if (const ResolvedPath* again = MissingAgain(machine, windowsPath)) return *again;
  const WindowsPath parsed = ParseWindowsPath(machine, windowsPath);
  ResolvedPath result;
  const auto drive = parsed.drive ? std::optional<char>(parsed.drive) : machine.DriveOfUnc(parsed.uncRoot);
  const auto root = drive ? machine.DriveRoot(*drive) : std::nullopt;
  if (!root) {
    result.error = errPathNotFound;
    return result;
  }
  result.drive = *drive;
  result.writeProtected = !machine.Config().DriveWritable(*drive);
  result.isRoot = parsed.names.empty();
  if (!result.isRoot) result.givenName = parsed.names.back();
  if (ResolveNames(result, *root, parsed.names)) RememberMissing(machine, windowsPath, result);
  return result;
}

std::string WindowsPathOfLinux(const Machine& machine, const std::string& linuxPath) {
  const fs::path absolute = fs::absolute(linuxPath).lexically_normal();
  std::error_code error;
  const fs::path canonical = fs::weakly_canonical(absolute, error);
  for (const auto& [letter, drive] : machine.Config().drives) {
    const auto root = machine.DriveRoot(letter);
    if (!root || letter == 'Z') continue;
    const fs::path rootCanonical = fs::weakly_canonical(*root, error);
    const fs::path inside = canonical.lexically_relative(rootCanonical);
    if (inside.empty() || *inside.begin() == "..") continue;
    WindowsPath result;
    result.drive = letter;
    for (const auto& name : inside)
      if (name != "." && !name.empty()) result.names.push_back(name.string());
    return result.Text();
  }
  WindowsPath result;
  result.drive = 'Z';
  for (const auto& name : absolute.relative_path()) {
    if (!name.empty()) result.names.push_back(name.string());
  }
  return result.Text();
}

void CreateFolderPath(const Machine& machine, const std::string& windowsPath) {
  const ResolvedPath resolved = ResolvePath(machine, windowsPath);
  if (resolved.error == errSuccess) fs::create_directories(resolved.linuxPath);
}

}  // namespace corvane::platform::host
