#include "EngineFixture.h"

#include <ostream>

#include "engine/RegistryKey.h"
#include "folders/Paths.h"
#include "platform/SystemErrors.h"
#include "support/FreshMachine.h"
#include "support/MachineFiles.h"
#include "tools/pack/MessageTable.h"

namespace corvane::test {
namespace {

TPackagedFile Packaged(const std::string& name) {
  TPackagedFile file;
  file.name = name;
  return file;
}

std::vector<std::string> SplitLines(const std::string& text, const std::string& lineEnd) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find(lineEnd, start)) != std::string::npos; start = end + lineEnd.size())
    lines.push_back(text.substr(start, end - start));
  EXPECT_EQ(start, text.size()) << "the last line is ended";
  return lines;
}

}  // namespace

StoredValue Text(const std::string& text) { return {platform::regSz, text + '\0'}; }

std::ostream& operator<<(std::ostream& out, const StoredValue& value) {
  out << "type " << value.type << " [";
  for (const unsigned char byte : value.bytes) out << ' ' << static_cast<int>(byte);
  return out << " ]";
}

std::optional<StoredValue> ReadValue(platform::RegKey root, const std::string& key, const std::string& name) {
  platform::RegKey handle = 0;
  if (platform::RegOpen(root, key, platform::keyRead, handle) != platform::errSuccess) return std::nullopt;
  StoredValue value;
  std::vector<std::uint8_t> data;
  const bool found = platform::RegQuery(handle, name, value.type, data) == platform::errSuccess;
  platform::RegClose(handle);
  if (!found) return std::nullopt;
  value.bytes.assign(data.begin(), data.end());
  return value;
}

void WriteText(platform::RegKey root, const std::string& key, const std::string& name, const std::string& text) {
  ASSERT_TRUE(TRegistryKey::Create(root, key).SetString(name, text)) << key << "\t" << name;
}

void EngineTest::Prepare(const std::string& machineIni) {
  machineFolder = UseFreshMachine(machineIni);
  systemFolders = ResolveSystemFolders();
  messages = TMessageTable(EncodeMessageTable(BuiltInMessages()));
  sections.files = TPackagedFiles(
      {Packaged("Viewer.exe"), Packaged("Editor.exe"), Packaged("Document.ico"), Packaged("Helper.dll")}, 0);
  specialFolders.Add("%APPFOLDER%", {"Program folder", kAppFolder, false});
  context.applicationFolder = kAppFolder;
  context.logPath = std::string(kAppFolder) + "\\Tessel.log";
  ASSERT_TRUE(CreateFolderChain(kAppFolder));
  context.log.Create(context.logPath);
}

void NonAdminEngineTest::SetUp() { Prepare(DefaultMachineIniWith({{"admin=1", "admin=0"}})); }

std::vector<std::string> EngineTest::LogLines() {
  context.log.Close();
  return SplitLines(ReadMachineFile(context.logPath), "\r\n");
}

std::vector<std::string> EngineTest::ShellRequests() const {
  return SplitLines(FreshMachine::ReadText(machineFolder + "/shell.log"), "\n");
}

}  // namespace corvane::test
