/*
 * Checks which command lines RunHostCommand takes on itself: a lone --reboot carries out the moves
 * delayed until restart and gives exit code 0, while the other argument lists tried give no value,
 * which leaves them to a normal run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/HostCommands.h"
#include "platform/Files.h"
#include "support/FreshMachine.h"
#include "support/MachineFiles.h"

namespace corvane {
namespace {

std::optional<int> RunWith(std::vector<std::string> arguments) {
  std::vector<char*> argv;
  // The pointers lead into the strings of the by-value parameter, which neither move nor die
  // before the call returns.
  for (auto& argument : arguments) argv.push_back(argument.data());
  return RunHostCommand(static_cast<int>(argv.size()), argv.data());
}

TEST(HostCommands, RebootCarriesOutThePendingRenames) {
  test::UseFreshMachine();
  test::WriteMachineFile("C:\\new.txt", "new");
  test::WriteMachineFile("C:\\old.txt", "old");
  ASSERT_TRUE(platform::MoveFileWithFlags("C:\\new.txt", "C:\\old.txt",
                                          platform::moveDelayUntilReboot | platform::moveReplaceExisting));

  EXPECT_EQ(RunWith({"corvane-setup", "--reboot"}), 0);
  EXPECT_EQ(test::ReadMachineFile("C:\\old.txt"), "new");
  EXPECT_FALSE(platform::FileExists("C:\\new.txt"));
}

TEST(HostCommands, AnythingElseIsARun) {
  EXPECT_EQ(RunWith({"corvane-setup"}), std::nullopt);
  EXPECT_EQ(RunWith({"corvane-setup", "C:\\Setup\\Product.exe"}), std::nullopt);
  // One more argument after --reboot is enough to make it an ordinary run.
  EXPECT_EQ(RunWith({"corvane-setup", "--reboot", "/silent"}), std::nullopt);
}

}  // namespace
}  // namespace corvane
