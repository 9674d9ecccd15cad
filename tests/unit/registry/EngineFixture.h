#pragma once
// A regular installation's context on a fresh host machine for the registry, file-type,
// shared-count and server steps: the English message table, %APPFOLDER% at kAppFolder, four
// packaged files that a test installs as it needs, the log open, and a progress display that
// records what it is asked to show.

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/InstallationContext.h"
#include "folders/SpecialFolders.h"
#include "folders/SystemFolderList.h"
#include "platform/Registry.h"

namespace corvane::test {

inline constexpr const char* kAppFolder = "C:\\Program Files\\Vendor";

// File indices of the fixture's packaged files.
inline constexpr std::uint16_t kViewerFile = 0;
inline constexpr std::uint16_t kEditorFile = 1;
inline constexpr std::uint16_t kIconFile = 2;
inline constexpr std::uint16_t kHelperFile = 3;

class RecordingLine : public TProgressLine {
 public:
  explicit RecordingLine(std::string caption) : caption(std::move(caption)) {}
  void SetCaption(const std::string& text) override { caption = text; }
  void SetMaximum(std::int64_t value) override { maximum = value; }
  void SetPosition(std::int64_t value) override { positions.push_back(value); }
  std::int64_t Position() const override { return positions.empty() ? 0 : positions.back(); }

  std::string caption;
  std::int64_t maximum = 0;
  std::vector<std::int64_t> positions;  // every position set, in order
};

class RecordingProgress : public TProgressDisplay {
 public:
  TProgressLine& AddProgressLine(const std::string& caption) override { return lines.emplace_back(caption); }
  void RemoveProgressLines() override { lines.clear(); }
  void ProcessMessages() override { ++messageRuns; }
  void RepaintWindows() override {}

  std::deque<RecordingLine> lines;
  int messageRuns = 0;
};

// A value as the registry stores it.
struct StoredValue {
  std::uint32_t type = platform::regNone;
  std::string bytes;
  bool operator==(const StoredValue&) const = default;
};
// A REG_SZ with its terminating zero.
StoredValue Text(const std::string& text);
std::ostream& operator<<(std::ostream& out, const StoredValue& value);

// Nothing when the key or the value does not exist.
std::optional<StoredValue> ReadValue(platform::RegKey root, const std::string& key, const std::string& name);
void WriteText(platform::RegKey root, const std::string& key, const std::string& name, const std::string& text);

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override { Prepare(""); }
  // Builds the context on a fresh machine with `machineIni` (the default when empty).
  void Prepare(const std::string& machineIni);

  // Gives the packaged file its installed path in this run.
  void Install(std::uint16_t file, const std::string& path) { sections.files.At(file).installedPath = path; }
  // The log written so far, closed.
  std::vector<std::string> LogLines();
  // The machine's shell.log requests, one JSON text a line.
  std::vector<std::string> ShellRequests() const;

  std::string machineFolder;
  TPackageStream package;
  TPackageSections sections;
  TSupportFiles supportFiles{"C:\\Users\\user\\AppData\\Local\\Temp\\"};
  TMessageTable messages;
  TProductIdentity product;
  TSystemFolders systemFolders;
  TSpecialFolders specialFolders;
  TSystemFolderList systemFolderList;
  std::string packagePath = "D:\\Setup\\Setup.exe";
  bool removableDrivePath = false;
  std::string removableDriveFolder;
  TPlaceholderExpander expander{systemFolders, specialFolders,     systemFolderList,
                                packagePath,   removableDrivePath, removableDriveFolder};
  RecordingProgress progress;
  TInstallationContext context{.package = package,
                               .sections = sections,
                               .supportFiles = supportFiles,
                               .messages = messages,
                               .product = product,
                               .expander = expander,
                               .systemFolders = systemFolders,
                               .progress = progress,
                               .mainCaption = {},
                               .copyList = {},
                               .shortcutList = {},
                               .webShortcutList = {},
                               .desktopShortcut = {},
                               .registerList = {},
                               .installedFiles = {},
                               .previousFiles = {},
                               .registryEntries = {},
                               .applicationFolder = {},
                               .logPath = {},
                               .log = {}};
};

// The same context on a machine whose account has no administrator rights.
class NonAdminEngineTest : public EngineTest {
 protected:
  void SetUp() override;
};

}  // namespace corvane::test
