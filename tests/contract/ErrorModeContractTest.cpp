/*
 * Reads the error mode through the previous value each ChangeErrorMode call returns, to show that
 * CriticalErrorBoxesOff sets its flag and restores the mode it found.
 */
#include <gtest/gtest.h>

#include "platform/ErrorMode.h"

namespace corvane::platform {
namespace {

TEST(ErrorModeContract, CriticalErrorBoxesGoOffWhileTheGuardLivesAndTheModeFoundComesBack) {
  const std::uint32_t original = ChangeErrorMode(0);
  {
    CriticalErrorBoxesOff quiet;
    EXPECT_EQ(ChangeErrorMode(semFailCriticalErrors), semFailCriticalErrors);
  }
  EXPECT_EQ(ChangeErrorMode(original), 0u);
}

}  // namespace
}  // namespace corvane::platform
