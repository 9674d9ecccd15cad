#pragma once
// A simulated machine of the running test's own, so that no test sees what another left.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace corvane::test {

// Puts in use a machine in an emptied folder named after the running test, beside the machine the
// test run names ($CORVANE_MACHINE, else ./machine), with `machineIni` as its machine.ini when
// that is not empty; returns the folder. The machine opens at the first platform call, so
// machine.ini may still be written until then. The folder stays for a look after the run.
std::string UseFreshMachine(const std::string& machineIni = "");

// The default machine.ini with whole lines replaced, such as {"platform=nt", "platform=9x"}.
std::string DefaultMachineIniWith(const std::vector<std::pair<std::string, std::string>>& lineChanges);

// Each test starts on a fresh machine.
class FreshMachine : public ::testing::Test {
 public:
  // Whole files by Linux path; writing makes the missing folders.
  static void WriteText(const std::string& linuxPath, const std::string& text);
  static std::string ReadText(const std::string& linuxPath);

 protected:
  void SetUp() override { folder_ = UseFreshMachine(); }

  // A path below the machine folder, such as "drive_c/Windows".
  std::string InMachine(const std::string& relative) const { return folder_ + "/" + relative; }
  void WriteMachineIni(const std::string& text) const { WriteText(InMachine("machine.ini"), text); }

  std::string folder_;
};

}  // namespace corvane::test
