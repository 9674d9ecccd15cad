#pragma once
// Each test gets a machine of its own, made from the defaults, beside the machine that the test run
// names; it stays there for a look after the run.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/host/Machine.h"
#include "platform/host/MachineDefaults.h"

namespace corvane {

// `iniChanges` replace lines of the default machine.ini ("platform=nt" by "platform=9x").
inline void UseFreshMachine(const std::vector<std::pair<std::string, std::string>>& iniChanges = {}) {
  static const std::string base = platform::host::MachineFolder();
  const ::testing::TestInfo& test = *::testing::UnitTest::GetInstance()->current_test_info();
  const std::string folder = base + "-" + test.test_suite_name() + "-" + test.name();
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  std::string ini = platform::host::DefaultMachineIni();
  for (const auto& [line, replacement] : iniChanges) {
    const std::size_t at = ini.find(line + "\n");
    ASSERT_NE(at, std::string::npos) << line;
    ini.replace(at, line.size(), replacement);
  }
  std::ofstream(folder + "/machine.ini") << ini;
  platform::host::UseMachine(folder);
}

}  // namespace corvane
