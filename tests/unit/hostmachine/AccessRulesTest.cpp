/*
 * Checks that the host machine refuses what Windows would refuse, with the matching error code.
 * One fixture takes administrator rights away through the machine's ini file and tries registry
 * keys and delayed moves. The other removes write permission from a real folder under drive_c and
 * tries to change its entries. Calls either return their error or leave it in LastError, which
 * therefore has to be read straight after the call that failed.
 */
#include <sys/stat.h>

#include <functional>

#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/Registry.h"
#include "platform/SystemErrors.h"
#include "support/FreshMachine.h"
#include "support/MachineFiles.h"

namespace corvane::platform::host {
namespace {

using test::FreshMachine;

class WithoutAdministratorRights : public FreshMachine {
 protected:
  void SetUp() override {
    FreshMachine::SetUp();
    // Written after the base SetUp, so that the setting belongs to this test's machine.
    WriteMachineIni("[system]\nadmin=0\n");
  }
};

TEST_F(WithoutAdministratorRights, MachineKeysAreReadOnly) {
  // The empty name opens the root key itself, so the rule is tested on a root as well as on a key
  // below one.
  for (const auto& [root, existing] :
       {std::pair{hkeyLocalMachine, "Software\\Microsoft"}, std::pair{hkeyClassesRoot, ""}}) {
    RegKey key = 0;
    EXPECT_EQ(RegOpen(root, existing, keyRead, key), errSuccess) << existing;
    // Only the read-only open gives a handle to close; the attempts after it are expected to fail.
    RegClose(key);
    EXPECT_EQ(RegOpen(root, existing, keyReadWrite, key), errAccessDenied) << existing;
    EXPECT_EQ(RegOpen(root, existing, keySetValue, key), errAccessDenied) << existing;
    // Creating a key that exists amounts to opening it, so here it is the write access that is
    // refused.
    EXPECT_EQ(RegCreate(root, existing, keyReadWrite, key), errAccessDenied) << existing;
    // Read access would be granted on an existing key; it is the new key that needs the rights.
    EXPECT_EQ(RegCreate(root, "NewKey", keyRead, key), errAccessDenied) << "creating needs rights";
    // The path exists only below the local machine root. Below the classes root it is missing, and
    // that is reported rather than the lack of rights.
    EXPECT_EQ(RegRemoveKey(root, "Software\\Microsoft\\Windows\\CurrentVersion\\SharedDLLs"),
              root == hkeyLocalMachine ? errAccessDenied : errFileNotFound);
  }
  // The current user's keys stay writable, which shows that the rule goes by root and does not
  // close the whole registry.
  RegKey user = 0;
  EXPECT_EQ(RegCreate(hkeyCurrentUser, "Software\\Mine", keyReadWrite, user), errSuccess);
  EXPECT_EQ(RegSetString(user, "Value", "x"), errSuccess);
  RegClose(user);
}

TEST_F(WithoutAdministratorRights, DelayedMovesAreRefused) {
  File::Open("C:\\file.txt", File::Access::Write, File::Disposition::CreateNew).Close();
  // An empty target with the delay flag asks for the file to be deleted at the next start.
  EXPECT_FALSE(MoveFileWithFlags("C:\\file.txt", "", moveDelayUntilReboot));
  EXPECT_EQ(LastError(), errAccessDenied);
}

class WriteProtectedFolder : public FreshMachine {
 protected:
  void SetUp() override {
    FreshMachine::SetUp();
    // Everything inside Locked has to be made before its write permission goes, as nothing can be
    // added afterwards.
    for (const char* folder : {"C:\\Locked", "C:\\Locked\\Empty", "C:\\Open"}) ASSERT_TRUE(MakeDirectory(folder));
    test::WriteMachineFile("C:\\Locked\\kept.txt", "kept");
    test::WriteMachineFile("C:\\Open\\outside.txt", "outside");
    // Mode 0555 leaves reading and searching allowed, so the names can still be listed and the
    // files opened.
    ASSERT_EQ(::chmod(InMachine("drive_c/Locked").c_str(), 0555), 0);
  }
  // Lets the next run empty the folder without root's rights.
  void TearDown() override { ::chmod(InMachine("drive_c/Locked").c_str(), 0755); }
};

TEST_F(WriteProtectedFolder, RefusesEveryChangeOfItsEntriesButNotOfItsFiles) {
  // Each function returns true if its change went through, whatever the call behind it returns, so
  // one loop can expect false from all of them.
  const std::pair<const char*, std::function<bool()>> changes[] = {
      {"creating a file",
       [] {
         return File::TryOpen("C:\\Locked\\new.txt", File::Access::Write, File::Disposition::CreateAlways)
             .has_value();
       }},
      {"creating a folder", [] { return MakeDirectory("C:\\Locked\\Sub"); }},
      {"a temporary file", [] { return !CreateTempFileName("C:\\Locked", "tsl").empty(); }},
      {"copying in", [] { return CopyFileTo("C:\\Open\\outside.txt", "C:\\Locked\\copy.txt", true); }},
      {"moving in", [] { return MoveFileWithFlags("C:\\Open\\outside.txt", "C:\\Locked\\moved.txt", 0); }},
      {"moving out", [] { return MoveFileWithFlags("C:\\Locked\\kept.txt", "C:\\Open\\kept.txt", 0); }},
      {"removing a file", [] { return RemoveFile("C:\\Locked\\kept.txt"); }},
      {"removing a folder", [] { return RemoveDirectoryAt("C:\\Locked\\Empty"); }},
  };
  for (const auto& [what, change] : changes) {
    // Clears the code left by the change before, which would otherwise let a call pass that fails
    // without setting an error.
    SetLastError(errSuccess);
    EXPECT_FALSE(change()) << what;
    EXPECT_EQ(LastError(), errAccessDenied) << what;
  }
  // Emptying and rewriting an existing file changes no entry of the folder, so the file's own
  // permission decides and the write succeeds.
  File::Open("C:\\Locked\\kept.txt", File::Access::Write, File::Disposition::CreateAlways).Write("new", 3);
  EXPECT_EQ(test::ReadMachineFile("C:\\Locked\\kept.txt"), "new");
  // The two entries are Empty and kept.txt: no attempt left anything behind or took anything away.
  EXPECT_EQ(ListDirectory("C:\\Locked").size(), 2u);
  // The refused move must not have removed its source.
  EXPECT_TRUE(FileExists("C:\\Open\\outside.txt"));
}

TEST_F(WriteProtectedFolder, FollowsItsPermissionsAsTheyChangeWhileItsNamesAreKept) {
  // The first creation reads the folder's names, which stay in memory from then on.
  const std::pair<mode_t, bool> states[] = {{0555, false}, {0755, true}, {0555, false}, {0755, true}};
  int file = 0;
  for (const auto& [mode, allowed] : states) {
    // The mode is changed behind the platform's back, so the names it remembers must not bring an
    // old permission with them.
    ASSERT_EQ(::chmod(InMachine("drive_c/Locked").c_str(), mode), 0);
    // A new name each round makes every attempt a creation, not the rewriting of a file that is
    // already there.
    const std::string path = "C:\\Locked\\file" + std::to_string(++file) + ".txt";
    SetLastError(errSuccess);
    EXPECT_EQ(File::TryOpen(path, File::Access::Write, File::Disposition::CreateAlways).has_value(), allowed)
        << "mode " << std::oct << mode;
    if (!allowed) {
      EXPECT_EQ(LastError(), errAccessDenied);
    }
  }
}

}  // namespace
}  // namespace corvane::platform::host
