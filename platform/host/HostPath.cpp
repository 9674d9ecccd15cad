#include "platform/host/HostPath.h"

#include <filesystem>
#include <optional>

#include "platform/host/CaseFold.h"
#include "platform/host/FolderListings.h"
#include "platform/host/PathParts.h"

namespace corvane::platform::host {

namespace fs = std::filesystem;

namespace {

std::string JoinLinux(const std::string& folder, const std::string& name) {
  return (!folder.empty() && folder.back() == '/') ? folder + name : folder + "/" + name;
}

// The names with "." and ".." applied; ".." at the root stays at the root.
std::vector<std::string> SplitNames(const std::string& text) {
  std::vector<std::string> names;
  for (auto& name : SplitAtBackslashes(text)) {
    if (name == "..") {
      if (!names.empty()) names.pop_back();
    } else if (name != ".") {
      names.push_back(std::move(name));
    }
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
  if (shareEnd != std::string::npos) result.names = SplitNames(rest.substr(shareEnd + 1));
  return result;
}

// The first `count` names below `folder`, spelled as given.
std::string JoinNames(std::string folder, const std::vector<std::string>& names, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) folder = JoinLinux(folder, names[i]);
  return folder;
}

// Looks up names[first...] one folder after the other from `folder` (which exists with `status`
// when `exists`); a missing name stays as given, and so do those after it.
void WalkFrom(ResolvedPath& result, std::string folder, bool exists, struct stat status,
              const std::vector<std::string>& names, std::size_t first) {
  for (std::size_t i = first; i < names.size(); ++i) {
    const bool isFolder = exists && S_ISDIR(status.st_mode);
    if (i + 1 == names.size()) result.parentIsDirectory = isFolder;
    const auto stored = isFolder ? FolderListings::Instance().Find(folder, status, names[i]) : std::nullopt;
    folder = JoinLinux(folder, stored.value_or(names[i]));
    exists = stored && ::stat(folder.c_str(), &status) == 0;
  }
  result.linuxPath = folder;
  result.exists = exists;
  if (exists) result.status = status;
}

// A name spelled as stored is the entry (the exact name wins), so a path whose names all are
// needs no folder read: one stat finds it. Otherwise, most often only its last name is new.
void ResolveNames(ResolvedPath& result, const std::string& root, const std::vector<std::string>& names) {
  const std::string exact = JoinNames(root, names, names.size());
  if (::stat(exact.c_str(), &result.status) == 0) {
    result.linuxPath = exact;
    result.exists = true;
    result.parentIsDirectory = !names.empty();
    return;
  }
  if (names.empty()) {
    result.linuxPath = root;
    return;
  }
  struct stat status {};
  const std::string parent = JoinNames(root, names, names.size() - 1);
  if (::stat(parent.c_str(), &status) == 0) return WalkFrom(result, parent, true, status, names, names.size() - 1);
  const bool rootExists = ::stat(root.c_str(), &status) == 0;
  WalkFrom(result, root, rootExists, status, names, 0);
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
    result.names = SplitNames(text.substr(2));
    return result;
  }
  const WindowsPath current =
      ParseWindowsPath(machine, WindowsPathOfLinux(machine, fs::current_path().string()));
  if (!text.empty() && text[0] == '\\') return ParseWindowsPath(machine, current.Text().substr(0, 2) + text);
  return ParseWindowsPath(machine, current.Text() + "\\" + text);
}

ResolvedPath ResolvePath(const Machine& machine, const std::string& windowsPath) {
  const WindowsPath parsed = ParseWindowsPath(machine, windowsPath);
  ResolvedPath result;
  const auto drive = parsed.drive ? std::optional<char>(parsed.drive) : machine.DriveOfUnc(parsed.uncRoot);
  const auto root = drive ? machine.DriveRoot(*drive) : std::nullopt;
  if (!root) {
    result.error = errPathNotFound;
    return result;
  }
  result.drive = *drive;
  result.isRoot = parsed.names.empty();
  if (!result.isRoot) result.givenName = parsed.names.back();
  ResolveNames(result, *root, parsed.names);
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
