#pragma once
// The reader tests' machine: a fresh one per test, with the folder C:\pkg for the package file.

#include <gtest/gtest.h>

#include "support/FreshMachine.h"

namespace corvane::test {

class MachineTest : public FreshMachine {
 protected:
  void SetUp() override;
  static constexpr const char* kPackagePath = "C:\\pkg\\Product.exe";
};

}  // namespace corvane::test
