/*
 * Checks moves that are put off until the next start and how CarryOutPendingRenames performs them.
 * On NT they are queued in the registry by moveDelayUntilReboot; on 9x that flag is refused and
 * the moves come from WININIT.INI in the Windows folder. Each file is written with its own name as
 * content, so the content found afterwards tells which file it was.
 */
#include <filesystem>

#include "platform/Files.h"
#include "platform/Registry.h"
#include "platform/SystemErrors.h"
#include "platform/host/PendingRenames.h"
#include "support/FreshMachine.h"

namespace corvane::platform::host {
namespace {

using test::FreshMachine;

constexpr const char* kSessionManager = "SYSTEM\\CurrentControlSet\\Control\\Session Manager";

class PendingRenames : public FreshMachine {
 protected:
  void WriteFiles(std::initializer_list<const char*> names) const {
    for (const char* name : names) WriteText(InMachine(std::string("drive_c/") + name), name);
  }
  // Tells a missing file from an empty one, which ReadText alone would not.
  std::string Content(const char* name) const {
    const std::string path = InMachine(std::string("drive_c/") + name);
    return std::filesystem::exists(path) ? ReadText(path) : "<gone>";
  }
};

TEST_F(PendingRenames, NtCarriesOutEachPairInOrderAndForgetsThem) {
  // At the next start nothing is in use any more.
  WriteMachineIni("[in-use]\nC:\\target.txt\n");
  WriteFiles({"source.txt", "target.txt", "plain.txt", "existing.txt", "fresh.txt", "doomed.txt"});
  // target.txt is in use, yet the call succeeds, because it only queues the move.
  ASSERT_TRUE(MoveFileWithFlags("C:\\source.txt", "C:\\target.txt", moveDelayUntilReboot | moveReplaceExisting));
  // Without moveReplaceExisting this is accepted now and fails only when carried out, since
  // existing.txt is in the way.
  ASSERT_TRUE(MoveFileWithFlags("C:\\plain.txt", "C:\\existing.txt", moveDelayUntilReboot));
  // C:\Sub was never made; the .. cancels it, so the file ends up as C:\renamed.txt.
  ASSERT_TRUE(MoveFileWithFlags("C:\\fresh.txt", "C:\\Sub\\..\\renamed.txt", moveDelayUntilReboot));
  // An empty target asks for the file to be deleted.
  ASSERT_TRUE(MoveFileWithFlags("C:\\doomed.txt", "", moveDelayUntilReboot));
  EXPECT_EQ(Content("source.txt"), "source.txt") << "nothing happens before the restart";

  CarryOutPendingRenames();

  EXPECT_EQ(Content("target.txt"), "source.txt");
  EXPECT_EQ(Content("source.txt"), "<gone>");
  EXPECT_EQ(Content("plain.txt"), "plain.txt") << "no replace mark: the move fails";
  EXPECT_EQ(Content("existing.txt"), "existing.txt");
  EXPECT_EQ(Content("renamed.txt"), "fresh.txt");
  EXPECT_EQ(Content("doomed.txt"), "<gone>");

  RegKey key = 0;
  ASSERT_EQ(RegOpen(hkeyLocalMachine, kSessionManager, keyRead, key), errSuccess);
  std::uint32_t type = regNone;
  std::vector<std::uint8_t> data;
  // The whole value is gone although one of the four moves failed, so that one is not tried again
  // at a later start.
  EXPECT_EQ(RegQuery(key, "PendingFileRenameOperations", type, data), errFileNotFound);
  RegClose(key);
}

TEST_F(PendingRenames, NineXHasNoDelayedMovesButCarriesOutWininit) {
  WriteMachineIni("[system]\nplatform=9x\nversion=4.10\nwindows_dir=C:\\WINDOWS\n");
  WriteFiles({"new.tmp", "app.exe", "old1.txt", "old2.txt"});
  EXPECT_FALSE(MoveFileWithFlags("C:\\new.tmp", "C:\\app.exe", moveDelayUntilReboot));
  EXPECT_EQ(LastError(), errCallNotImplemented);

  // The target stands on the left and the source on the right; NUL as target deletes the source.
  // NUL occurs twice, so the section has to be read line by line, as a lookup by key would give
  // one entry only.
  WriteText(InMachine("drive_c/WINDOWS/WININIT.INI"),
            "[Rename]\r\nC:\\APP.EXE=C:\\NEW.TMP\r\nNUL=C:\\OLD1.TXT\r\nNUL=C:\\old2.txt\r\n");
  CarryOutPendingRenames();

  EXPECT_EQ(Content("app.exe"), "new.tmp");
  EXPECT_EQ(Content("new.tmp"), "<gone>");
  EXPECT_EQ(Content("old1.txt"), "<gone>");
  EXPECT_EQ(Content("old2.txt"), "<gone>");
  // The list must not be there at the next start, or it would be carried out again.
  EXPECT_EQ(Content("WINDOWS/WININIT.INI"), "<gone>");
}

}  // namespace
}  // namespace corvane::platform::host
