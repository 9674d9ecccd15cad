#include "ContractFixture.h"
#include "platform/Process.h"

namespace corvane::platform {
namespace {

#ifdef _WIN32
constexpr bool kRunsPrograms = true;
#else
constexpr bool kRunsPrograms = false;  // the host machine records the command line in shell.log
#endif

class ProcessContract : public ContractTest {};

TEST_F(ProcessContract, ReturnsOnlyOnceTheProgramHasEndedWhateverItsExitCode) {
  if (!kRunsPrograms) GTEST_SKIP() << "the host runs no programs";
  const std::string marker = Path("ended.txt");
  // The program pauses before it leaves the marker, so a call that did not wait would find none.
  ASSERT_TRUE(RunProcessAndWait("cmd /c ping -n 2 127.0.0.1 >NUL & echo ended>\"" + marker + "\"& exit 3"));
  EXPECT_EQ(ReadFile(marker), "ended\r\n");
}

TEST_F(ProcessContract, AProgramThatCannotBeFoundDoesNotStart) {
  if (!kRunsPrograms) GTEST_SKIP() << "the host runs no programs";
  EXPECT_FALSE(RunProcessAndWait("corvane-missing-" + UniqueName() + " /s"));
}

}  // namespace
}  // namespace corvane::platform
