/*
 * Gives the running test a machine folder of its own and reads and writes whole files in it.
 * UseFreshMachine empties the folder and writes machine.ini before it switches to the machine, and
 * DefaultMachineIniWith prepares a text to pass to it.
 */
#include "support/FreshMachine.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/host/Machine.h"
#include "platform/host/MachineDefaults.h"

namespace corvane::test {
namespace {

// Parameterised tests have slashes in their names.
std::string FolderName(const ::testing::TestInfo& test) {
  std::string name = std::string(test.test_suite_name()) + "." + test.name();
  for (char& c : name) {
    // A slash would split the name into nested folders; "Reads/0" becomes "Reads_0".
    if (c == '/') c = '_';
  }
  return name;
}

}  // namespace

std::string UseFreshMachine(const std::string& machineIni) {
  // Taken before the first test switches machines, after which it names the one in use.
  static const std::string base = platform::host::MachineFolder();
  // Needs a running test, SetUp included, because there is no current test info outside one.
  const std::string folder = base + "-" + FolderName(*::testing::UnitTest::GetInstance()->current_test_info());
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  if (!machineIni.empty()) FreshMachine::WriteText(folder + "/machine.ini", machineIni);
  platform::host::UseMachine(folder);
  return folder;
}

std::string DefaultMachineIniWith(const std::vector<std::pair<std::string, std::string>>& lineChanges) {
  std::string ini = platform::host::DefaultMachineIni();
  for (const auto& [line, replacement] : lineChanges) {
    // The line feed keeps "platform=nt" from matching the start of a longer line. It is not part
    // of what is replaced, so the line keeps its end.
    const std::size_t at = ini.find(line + "\n");
    if (at == std::string::npos) {
      ADD_FAILURE() << "the default machine.ini has no line " << line;
      continue;
    }
    ini.replace(at, line.size(), replacement);
  }
  return ini;
}

void FreshMachine::WriteText(const std::string& linuxPath, const std::string& text) {
  std::filesystem::create_directories(std::filesystem::path(linuxPath).parent_path());
  std::ofstream(linuxPath, std::ios::binary) << text;
}

// A file that cannot be opened gives an empty text, the same as an empty file.
std::string FreshMachine::ReadText(const std::string& linuxPath) {
  std::ostringstream text;
  text << std::ifstream(linuxPath, std::ios::binary).rdbuf();
  return text.str();
}

}  // namespace corvane::test
