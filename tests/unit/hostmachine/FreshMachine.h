#pragma once
// Each test gets a machine folder of its own, removed afterwards. The machine opens lazily, so a
// test may write machine.ini (or other files) before its first platform call.

#include <gtest/gtest.h>

#include <string>

namespace corvane::platform::host {

class FreshMachine : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A path below the machine folder, such as "drive_c/Windows".
  std::string InMachine(const std::string& relative) const { return folder_ + "/" + relative; }
  void WriteMachineIni(const std::string& text) const { WriteText(InMachine("machine.ini"), text); }

  static void WriteText(const std::string& linuxPath, const std::string& text);
  static std::string ReadText(const std::string& linuxPath);

  std::string folder_;
};

}  // namespace corvane::platform::host
