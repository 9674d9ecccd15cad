#pragma once
// A regular installation's context on a fresh host machine for the registry, file-type,
// shared-count and server steps: the English message table, %APPFOLDER% at kAppFolder, four
// packaged files that a test installs as it needs, the log open, and a progress display that
// records what it is asked to show.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/InstallationContext.h"
#include "platform/Registry.h"
#include "support/InstallationParts.h"
#include "support/ProgressDisplays.h"

namespace corvane::test {

inline constexpr const char* kAppFolder = "C:\\Program Files\\Vendor";

// File indices of the fixture's packaged files.
inline constexpr std::uint16_t kViewerFile = 0;
inline constexpr std::uint16_t kEditorFile = 1;
inline constexpr std::uint16_t kIconFile = 2;
inline constexpr std::uint16_t kHelperFile = 3;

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
  void Install(std::uint16_t file, const std::string& path) { parts.sections.files.At(file).installedPath = path; }
  // The machine's shell.log requests, one JSON text a line.
  std::vector<std::string> ShellRequests() const;

  std::string machineFolder;
  RecordingProgress progress;
  InstallationParts parts{progress};
  TInstallationContext& context = parts.context;
};

// The same context on a machine whose account has no administrator rights.
class NonAdminEngineTest : public EngineTest {
 protected:
  void SetUp() override;
};

}  // namespace corvane::test
