/*
 * Puts a test on a fresh machine and lets it look at the outcome. Prepare builds the installation
 * context, ReadValue and WriteText reach the registry by key and value name, and ShellRequests
 * returns what the machine logged. Prepare comes first, because it sets the folder that
 * ShellRequests reads from.
 */
#include "EngineFixture.h"

#include <ostream>

#include "engine/RegistryKey.h"
#include "platform/SystemErrors.h"
#include "support/FreshMachine.h"
#include "support/TextLines.h"
#include "tools/pack/MessageTable.h"

namespace corvane::test {

StoredValue Text(const std::string& text) { return {platform::regSz, text + '\0'}; }

std::ostream& operator<<(std::ostream& out, const StoredValue& value) {
  out << "type " << value.type << " [";
  // Going through unsigned char prints a byte such as 0xff as 255 rather than as a negative
  // number.
  for (const unsigned char byte : value.bytes) out << ' ' << static_cast<int>(byte);
  return out << " ]";
}

std::optional<StoredValue> ReadValue(platform::RegKey root, const std::string& key, const std::string& name) {
  platform::RegKey handle = 0;
  if (platform::RegOpen(root, key, platform::keyRead, handle) != platform::errSuccess) return std::nullopt;
  StoredValue value;
  std::vector<std::uint8_t> data;
  const bool found = platform::RegQuery(handle, name, value.type, data) == platform::errSuccess;
  // Closed before the result is looked at, so that a missing value leaves no open handle.
  platform::RegClose(handle);
  if (!found) return std::nullopt;
  value.bytes.assign(data.begin(), data.end());
  return value;
}

void WriteText(platform::RegKey root, const std::string& key, const std::string& name, const std::string& text) {
  ASSERT_TRUE(TRegistryKey::Create(root, key).SetString(name, text)) << key << "\t" << name;
}

void EngineTest::Prepare(const std::string& machineIni) {
  machineFolder = parts.UseFreshMachine(machineIni);
  parts.messages = TMessageTable(EncodeMessageTable(BuiltInMessages()));
  // The order must match the file indices in the header: Viewer.exe is kViewerFile, 0, and
  // Helper.dll is kHelperFile, 3.
  parts.sections.files = PackagedFileNames({"Viewer.exe", "Editor.exe", "Document.ico", "Helper.dll"});
  parts.UseApplicationFolder(kAppFolder);
  parts.OpenLog(std::string(kAppFolder) + "\\Tessel.log");
}

void NonAdminEngineTest::SetUp() { Prepare(DefaultMachineIniWith({{"admin=1", "admin=0"}})); }

std::vector<std::string> EngineTest::ShellRequests() const {
  return EndedLines(FreshMachine::ReadText(machineFolder + "/shell.log"), "\n");
}

}  // namespace corvane::test
