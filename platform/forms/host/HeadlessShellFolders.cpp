// The host's shell namespace: the desktop, the machine's drives beneath it, then the folders of
// the drive folders with their names' own case. Image indices follow the host's small icon list:
// desktop, drive, folder, open folder.

#include <algorithm>

#include "platform/Files.h"
#include "platform/Text.h"
#include "platform/forms/ShellFolders.h"
#include "platform/host/CaseFold.h"
#include "platform/host/Machine.h"

namespace corvane::forms::host {
namespace {

// The order follows the icon list, since these values are used directly as indices into it.
enum : int { kDesktopImage, kDriveImage, kFolderImage, kOpenFolderImage };

// A drive root or a folder below it, held as a name and a full path. No listing is kept:
// HasSubfolders and Subfolders both read the directory again, so they can differ if the disk
// changes between the two calls.
class HostFolder : public ShellFolder {
 public:
  HostFolder(std::string name, std::string path) : name_(std::move(name)), path_(std::move(path)) {}

  std::string DisplayName() const override { return name_; }
  std::string Path() const override { return path_; }
  int Image() const override { return Drive() ? kDriveImage : kFolderImage; }
  int OpenImage() const override { return Drive() ? kDriveImage : kOpenFolderImage; }
  bool HasSubfolders() const override { return !SubfolderNames().empty(); }
  std::vector<std::unique_ptr<ShellFolder>> Subfolders() const override {
    std::vector<std::unique_ptr<ShellFolder>> folders;
    for (const std::string& name : SubfolderNames())
      folders.push_back(std::make_unique<HostFolder>(name, WithSeparator() + name));
    return folders;
  }
  // Paths decide, not names, so a folder from FolderChain with its empty name still matches its
  // twin from Subfolders. The desktop reports an empty path and therefore equals no folder.
  bool Same(const ShellFolder& other) const override {
    return !other.Path().empty() && platform::host::EqualsIgnoringCase(path_, other.Path());
  }

 private:
  // "C:\" has three characters, while the shortest folder below it, such as "C:\a", has four.
  bool Drive() const { return path_.size() == 3; }
  // A root already ends in a backslash: "C:\" stays as it is, but "C:\Temp" becomes "C:\Temp\"
  // before a child's name is added.
  std::string WithSeparator() const { return Drive() ? path_ : path_ + "\\"; }
  // Sorted as Explorer shows them, without regard to case.
  std::vector<std::string> SubfolderNames() const {
    std::vector<std::string> names;
    for (const auto& entry : platform::ListDirectory(path_))
      if (entry.isDirectory) names.push_back(entry.name);
    std::sort(names.begin(), names.end(),
              [](const std::string& a, const std::string& b) { return platform::AnsiCompareText(a, b) < 0; });
    return names;
  }

  std::string name_;
  std::string path_;
};

class HostDesktop : public ShellFolder {
 public:
  std::string DisplayName() const override { return "Desktop"; }
  std::string Path() const override { return ""; }
  int Image() const override { return kDesktopImage; }
  int OpenImage() const override { return kDesktopImage; }
  bool HasSubfolders() const override { return true; }
  std::vector<std::unique_ptr<ShellFolder>> Subfolders() const override {
    std::vector<std::unique_ptr<ShellFolder>> drives;
    // Letters without a root on the machine are skipped. A drive shows as "C:", but its path needs
    // the trailing backslash for Drive() to recognise it.
    for (char letter = 'A'; letter <= 'Z'; ++letter)
      if (platform::host::CurrentMachine().DriveRoot(letter))
        drives.push_back(std::make_unique<HostFolder>(std::string{letter, ':'}, std::string{letter, ':', '\\'}));
    return drives;
  }
  // The desktop has no path to compare, so its type identifies it.
  bool Same(const ShellFolder& other) const override { return dynamic_cast<const HostDesktop*>(&other) != nullptr; }
};

// "c:/Program Files\" → {"C:\", "C:\Program Files"}; nothing for a path that is no folder.
std::vector<std::string> FolderPrefixes(const std::string& path) {
  if (path.size() < 2 || path[1] != ':' || !platform::DirectoryExists(path)) return {};
  std::string normal = path;
  std::replace(normal.begin(), normal.end(), '/', '\\');
  normal[0] = platform::host::UpperDriveLetter(normal[0]);
  std::vector<std::string> prefixes{normal.substr(0, 2) + "\\"};
  // For "C:\Program Files\" the first separator after the root is at 16, which gives the prefix of
  // 16 characters; at then becomes 17, the length, and the loop ends. Without a further separator,
  // find returns npos and min turns it into the length. An empty part between two separators adds
  // no prefix.
  for (std::size_t at = 3; at < normal.size();) {
    const std::size_t end = std::min(normal.find('\\', at), normal.size());
    if (end > at) prefixes.push_back(normal.substr(0, end));
    at = end + 1;
  }
  return prefixes;
}

}  // namespace
}  // namespace corvane::forms::host

namespace corvane::forms::backend {

std::unique_ptr<ShellFolder> DesktopFolder() { return std::make_unique<host::HostDesktop>(); }

std::vector<std::unique_ptr<ShellFolder>> FolderChain(const std::string& path) {
  std::vector<std::unique_ptr<ShellFolder>> chain;
  // The prefixes run from the root downwards, and so does the chain. A path that is no folder
  // gives an empty chain.
  for (const std::string& prefix : host::FolderPrefixes(path)) chain.push_back(std::make_unique<host::HostFolder>("", prefix));
  return chain;
}

}  // namespace corvane::forms::backend
