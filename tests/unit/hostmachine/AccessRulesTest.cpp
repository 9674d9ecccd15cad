#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/Registry.h"
#include "platform/SystemErrors.h"
#include "support/FreshMachine.h"

namespace corvane::platform::host {
namespace {

using test::FreshMachine;

class WithoutAdministratorRights : public FreshMachine {
 protected:
  void SetUp() override {
    FreshMachine::SetUp();
    WriteMachineIni("[system]\nadmin=0\n");
  }
};

TEST_F(WithoutAdministratorRights, MachineKeysAreReadOnly) {
  for (const auto& [root, existing] :
       {std::pair{hkeyLocalMachine, "Software\\Microsoft"}, std::pair{hkeyClassesRoot, ""}}) {
    RegKey key = 0;
    EXPECT_EQ(RegOpen(root, existing, keyRead, key), errSuccess) << existing;
    RegClose(key);
    EXPECT_EQ(RegOpen(root, existing, keyReadWrite, key), errAccessDenied) << existing;
    EXPECT_EQ(RegOpen(root, existing, keySetValue, key), errAccessDenied) << existing;
    EXPECT_EQ(RegCreate(root, existing, keyReadWrite, key), errAccessDenied) << existing;
    EXPECT_EQ(RegCreate(root, "NewKey", keyRead, key), errAccessDenied) << "creating needs rights";
    EXPECT_EQ(RegRemoveKey(root, "Software\\Microsoft\\Windows\\CurrentVersion\\SharedDLLs"),
              root == hkeyLocalMachine ? errAccessDenied : errFileNotFound);
  }
  RegKey user = 0;
  EXPECT_EQ(RegCreate(hkeyCurrentUser, "Software\\Mine", keyReadWrite, user), errSuccess);
  EXPECT_EQ(RegSetString(user, "Value", "x"), errSuccess);
  RegClose(user);
}

TEST_F(WithoutAdministratorRights, DelayedMovesAreRefused) {
  File::Open("C:\\file.txt", File::Access::Write, File::Disposition::CreateNew).Close();
  EXPECT_FALSE(MoveFileWithFlags("C:\\file.txt", "", moveDelayUntilReboot));
  EXPECT_EQ(LastError(), errAccessDenied);
}

}  // namespace
}  // namespace corvane::platform::host
