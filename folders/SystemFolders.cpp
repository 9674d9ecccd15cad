#include "folders/SystemFolders.h"

#include "folders/Paths.h"
#include "platform/Registry.h"
#include "platform/SystemErrors.h"
#include "platform/System.h"

namespace corvane {
namespace {

constexpr const char* kCurrentVersionKey = "Software\\Microsoft\\Windows\\CurrentVersion";
// Values are read as into a buffer of 261 bytes that keeps its terminating zero.
constexpr std::size_t kMaxValueLength = 260;

// A registry key opened for querying, closed when it goes. A key that did not open reads nothing.
class TQueryKey {
 public:
  TQueryKey(platform::RegKey root, const char* subKey)
      : open_(platform::RegOpen(root, subKey, platform::keyQueryValue, key_) == platform::errSuccess) {}
  ~TQueryKey() {
    if (open_) platform::RegClose(key_);
  }
  TQueryKey(const TQueryKey&) = delete;
  TQueryKey& operator=(const TQueryKey&) = delete;

  // Replaces `value` when the named value reads as a non-empty text; true when it did.
  bool ReadInto(const char* name, std::string& value) const {
    std::string text;
    if (!open_ || !platform::RegReadString(key_, name, text) || text.empty()) return false;
    value = RemoveTrailingBackslash(text.substr(0, kMaxValueLength));
    return true;
  }

  // As ReadInto, but only a value that names an existing directory counts.
  bool ReadExistingFolderInto(const char* name, std::string& value) const {
    std::string folder;
    if (!ReadInto(name, folder) || !FolderExists(folder)) return false;
    value = folder;
    return true;
  }

 private:
  platform::RegKey key_ = 0;
  bool open_;
};

std::string SystemValueOr(const std::string& value, const std::string& fallback) {
  return value.empty() ? fallback : RemoveTrailingBackslash(value);
}

void ReadProgramFiles(TSystemFolders& folders) {
  const TQueryKey key(platform::hkeyLocalMachine, kCurrentVersionKey);
  folders.programFiles = "C:\\Program Files";
  key.ReadInto("ProgramFilesDir", folders.programFiles);
  if (!key.ReadInto("CommonFilesDir", folders.commonFiles)) {
    folders.commonFiles = folders.programFiles + "\\Common Files";
  }
}

void SetShellFolderDefaults(TSystemFolders& folders) {
  folders.startMenu = folders.windows + "\\Start Menu";
  folders.programs = folders.startMenu + "\\Programs";
  folders.startup = folders.programs + "\\StartUp";
  folders.desktop = folders.windows + "\\Desktop";
  folders.sendTo = folders.windows + "\\SendTo";
  folders.myDocuments = folders.systemDrive + "\\My Documents";
  folders.commonDocuments = folders.myDocuments;
  folders.appData = folders.windows + "\\Application Data";
  folders.localAppData = folders.appData;
  folders.commonAppData = folders.appData;
}

// Programs and Startup follow a Start Menu of the user's own unless they are given too.
void ReadUserShellFolders(TSystemFolders& folders) {
  const TQueryKey key(platform::hkeyCurrentUser, kShellFoldersKey);
  key.ReadInto("Start Menu", folders.startMenu);
  if (!key.ReadInto("Programs", folders.programs)) folders.programs = folders.startMenu + "\\Programs";
  if (!key.ReadInto("Startup", folders.startup)) folders.startup = folders.programs + "\\StartUp";
  key.ReadInto("Desktop", folders.desktop);
  key.ReadInto("SendTo", folders.sendTo);
  key.ReadInto("Personal", folders.myDocuments);
  if (key.ReadInto("AppData", folders.appData)) folders.commonAppData = folders.appData;
  key.ReadInto("Local AppData", folders.localAppData);
}

// Unlike the user's folders, nothing is derived again from a machine-wide Start Menu.
void ReadCommonShellFolders(TSystemFolders& folders) {
  const TQueryKey key(platform::hkeyLocalMachine, kShellFoldersKey);
  key.ReadExistingFolderInto("Common Start Menu", folders.startMenu);
  key.ReadExistingFolderInto("Common Programs", folders.programs);
  key.ReadExistingFolderInto("Common Startup", folders.startup);
  key.ReadExistingFolderInto("Common Desktop", folders.desktop);
  key.ReadExistingFolderInto("Common Documents", folders.commonDocuments);
  key.ReadExistingFolderInto("Common AppData", folders.commonAppData);
}

}  // namespace

TSystemFolders ResolveSystemFolders() {
  TSystemFolders folders;
  folders.windows = SystemValueOr(platform::WindowsDirectory(), "C:\\Windows");
  folders.systemDrive = ExtractFileDrive(folders.windows);
  if (folders.systemDrive.empty()) folders.systemDrive = "C:";
  folders.wininitIni = folders.windows + "\\WININIT.INI";
  folders.system = SystemValueOr(platform::SystemDirectory(), folders.windows + "\\System");
  ReadProgramFiles(folders);
  SetShellFolderDefaults(folders);
  ReadUserShellFolders(folders);
  if (platform::IsNtPlatform()) ReadCommonShellFolders(folders);
  return folders;
}

}  // namespace corvane
