#include "unit/package/PackageFixture.h"

#include "platform/Files.h"

namespace corvane::test {

void MachineTest::SetUp() {
  FreshMachine::SetUp();
  ASSERT_TRUE(platform::MakeDirectory("C:\\pkg"));
}

}  // namespace corvane::test
