#pragma once
// Every contract test works in a folder of its own below the system's temporary folder and in a
// key of its own below HKCU\Software\CorvaneContract, and removes both afterwards: the same
// tests run against the host machine and against a real Windows (or Wine).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Files.h"
#include "platform/Registry.h"

namespace corvane::platform {

// A name no earlier run has used.
std::string UniqueName();

class ContractTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  std::string Path(const std::string& name) const { return folder_ + "\\" + name; }
  static void WriteFile(const std::string& path, const std::string& content);
  static std::string ReadFile(const std::string& path);

  std::string folder_;
  std::string keyPath_;  // below HKEY_CURRENT_USER
  RegKey key_ = 0;
};

// Wine keeps the read-only attribute as a Unix permission bit, which does not stop root; the
// runs under Wine (as root in CI) cannot show those refusals.
bool RunningUnderWine();

// The failure code of a call that returned false, or errSuccess when it succeeded.
std::uint32_t ErrorOf(bool succeeded);

// The bytes of a text with its terminating zero, as REG_SZ stores it.
std::vector<std::uint8_t> TextBytes(const std::string& text);

}  // namespace corvane::platform
