/*
 * Removes folders that have become empty, guarded by a set of system folders built anew on each
 * call from the given TSystemFolders and the shell folder values in the registry. The application
 * folder is first cleared of empty subfolders from the bottom up, then goes itself with its empty
 * parents. The other folders get only that upward pass, with the same guard handed to
 * RemoveEmptyFolders as a callback.
 */
#include "uninstall/FolderCleanup.h"

#include "engine/RegistryKey.h"
#include "engine/ReplaceAtRestart.h"
#include "folders/Paths.h"
#include "platform/Files.h"
#include "platform/SystemErrors.h"
#include "platform/Text.h"

namespace corvane {
namespace {

constexpr std::size_t kFolderBuffer = 261;

// Every folder the shell names for the user and for all users: the run uses one of each pair, and
// the other must not go either.
void AddShellFolders(platform::RegKey root, std::vector<std::string>& folders) {
  const TRegistryKey key = TRegistryKey::OpenForReading(root, kShellFoldersKey);
  std::string name;
  // A key that did not open ends the loop before the first call; a value that cannot be read as
  // text is skipped and the walk goes on.
  for (std::uint32_t i = 0; key.IsOpen() && platform::RegEnumValueName(key.Handle(), i, name) == platform::errSuccess;
       ++i)
    if (const std::optional<std::string> folder = key.ReadText(name, kFolderBuffer)) folders.push_back(*folder);
}

class TSystemFolderSet {
 public:
  explicit TSystemFolderSet(const TSystemFolders& f)
      : folders_{f.windows, f.system, f.programFiles, f.commonFiles, f.startMenu, f.programs, f.startup,
                 f.desktop, f.sendTo, f.myDocuments, f.commonDocuments, f.appData, f.localAppData,
                 f.commonAppData} {
    AddShellFolders(platform::hkeyCurrentUser, folders_);
    AddShellFolders(platform::hkeyLocalMachine, folders_);
  }

  // Given with or without its trailing backslash; a drive's root counts as the system's too.
  bool Holds(const std::string& folder) const {
    // Both sides of the comparison lose their trailing backslash, so "C:\Windows\" and
    // "c:\windows" are the same folder.
    const std::string bare = RemoveTrailingBackslash(folder);
    // Two characters or fewer is a bare drive such as "C:", or an empty text; neither may be
    // removed.
    if (bare.size() <= 2) return true;
    for (const std::string& system : folders_)
      if (!system.empty() && platform::AnsiCompareText(bare, RemoveTrailingBackslash(system)) == 0) return true;
    return false;
  }

 private:
  std::vector<std::string> folders_;
};

void RemoveEmptySubfolders(const std::string& folder) {
  for (const platform::DirectoryEntry& entry : platform::ListDirectory(folder)) {
    if (!entry.isDirectory) continue;
    const std::string subfolder = AddTrailingBackslash(folder) + entry.name;
    // Depth first: a folder that held nothing but empty folders is empty itself by the time its
    // own removal is tried.
    RemoveEmptySubfolders(subfolder);
    // The result is not looked at, since a subfolder that still holds something is meant to stay.
    platform::RemoveDirectoryAt(subfolder);
  }
}

}  // namespace

void RemoveFoldersLeftEmpty(const std::string& applicationFolder, const std::vector<std::string>& folders,
                            const TSystemFolders& systemFolders) {
  const TSystemFolderSet system(systemFolders);
  const auto keep = [&](const std::string& folder) { return system.Holds(folder); };
  // The guard stands before both passes: when the application folder is a system folder, its empty
  // subfolders are left alone as well.
  if (!applicationFolder.empty() && !system.Holds(applicationFolder)) {
    RemoveEmptySubfolders(applicationFolder);
    RemoveEmptyFolders(AddTrailingBackslash(applicationFolder), keep);
  }
  for (const std::string& folder : folders)
    if (!folder.empty()) RemoveEmptyFolders(AddTrailingBackslash(folder), keep);
}

}  // namespace corvane
