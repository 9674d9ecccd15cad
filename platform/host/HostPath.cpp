#include "platform/host/HostPath.h"

#include <filesystem>
#include <optional>

#include "platform/host/CaseFold.h"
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

// The stored name of the entry of `folder` that matches `name`; nothing when there is none.
std::optional<std::string> FindEntry(const std::string& folder, const std::string& name) {
  struct stat status {};
  if (::stat(JoinLinux(folder, name).c_str(), &status) == 0) return name;
  std::error_code error;
  std::optional<std::string> match;
  for (const auto& entry : fs::directory_iterator(folder, error)) {
    const std::string entryName = entry.path().filename().string();
    // The smallest match, so that names differing only in case resolve the same way each time.
    if (EqualsIgnoringCase(entryName, name) && (!match || entryName < *match)) match = entryName;
  }
  return match;
}

bool IsLinuxDirectory(const std::string& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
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
  std::string current = *root;
  bool found = true;
  for (std::size_t i = 0; i < parsed.names.size(); ++i) {
    if (i + 1 == parsed.names.size()) result.parentIsDirectory = found && IsLinuxDirectory(current);
    const auto stored = found ? FindEntry(current, parsed.names[i]) : std::nullopt;
    found = stored.has_value();
    current = JoinLinux(current, stored.value_or(parsed.names[i]));
  }
  result.linuxPath = current;
  result.exists = ::stat(current.c_str(), &result.status) == 0;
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
