/*
 * Checks how TSharedFileCounter keeps the use counts in the SharedDLLs key, where each value is
 * named by a file's path. Store puts a count in place, CountSharedFile updates it and may change
 * the item's shared flag, and ReadValue shows the result. The counter works only between Open and
 * Close, and only if the key is there.
 */
#include "EngineFixture.h"
#include "engine/SharedFiles.h"
#include "platform/SystemErrors.h"

namespace corvane::test {
namespace {

using platform::hkeyLocalMachine;

constexpr const char* kSharedDlls = "Software\\Microsoft\\Windows\\CurrentVersion\\SharedDLLs";

// Spells a count as the registry stores it, low byte first: 3 becomes 03 00 00 00.
StoredValue Count(std::uint32_t count) {
  return {platform::regDword, {static_cast<char>(count), static_cast<char>(count >> 8), static_cast<char>(count >> 16),
                               static_cast<char>(count >> 24)}};
}

// Takes type and bytes as they are, so that counts of the wrong type or length can be stored. The
// key has to exist already.
void Store(const std::string& path, const StoredValue& value) {
  platform::RegKey key = 0;
  ASSERT_EQ(platform::RegOpen(hkeyLocalMachine, kSharedDlls, platform::keyReadWrite, key), platform::errSuccess);
  platform::RegSet(key, path, value.type, value.bytes.data(), static_cast<std::uint32_t>(value.bytes.size()));
  platform::RegClose(key);
}

TCopyData Item(const std::string& targetPath, bool shared) {
  TCopyData item;
  item.targetPath = targetPath;
  item.shared = shared;
  return item;
}

using SharedFilesTest = EngineTest;

// A usable count goes up by one. Without one, a new file gets 1, while a file that was already
// there gets 2: one for its earlier use and one for this installation. A file logged by the
// earlier installation of the same product is not counted twice, so 3 stays 3 and a lost count
// becomes 1.
TEST_F(SharedFilesTest, CountsFollowTheStoredCountAndWhetherTheTargetExisted) {
  struct Case {
    const char* name;
    TCopyData item;
    bool existed;
    std::optional<StoredValue> before;
    std::optional<StoredValue> after;
    bool sharedAfter;
    bool loggedBefore = false;  // by the earlier installation of the same product
  };
  const std::string system = "C:\\Windows\\System32\\";
  const std::string app = std::string(kAppFolder) + "\\";
  const std::string tooLong("\x05\x00\x00\x00\x00", 5);
  // 0xFFFFFFFE reads as -2 and is treated like no count, giving 1. The single byte 07 is read as 7
  // and becomes 8, stored as a full DWORD. Five bytes cannot be read, so the value stays untouched
  // and the file unshared.
  const Case cases[] = {
      {"a new file in a shared location", Item(system + "new.dll", true), false, std::nullopt, Count(1), true},
      {"an existing file without a count", Item(system + "old.dll", true), true, std::nullopt, Count(2), true},
      {"a file another product counts is shared from now on", Item(app + "common.dll", false), true, Count(3), Count(4),
       true},
      {"an existing file counted 0", Item(system + "zero.dll", true), true, Count(0), Count(2), true},
      {"a new file counted 0", Item(system + "zeronew.dll", true), false, Count(0), Count(1), true},
      {"a count read as negative", Item(system + "minus.dll", true), false, Count(0xFFFFFFFE), Count(1), true},
      {"a count shorter than 4 bytes", Item(system + "short.dll", true), false, StoredValue{platform::regBinary, "\x07"},
       Count(8), true},
      {"a count longer than 4 bytes cannot be read", Item(app + "long.dll", false), true,
       StoredValue{platform::regBinary, tooLong}, StoredValue{platform::regBinary, tooLong}, false},
      {"an unshared file without a count", Item(app + "own.exe", false), true, std::nullopt, std::nullopt, false},
      {"an update's file keeps the count the earlier installation gave it", Item(system + "upd.dll", true), true,
       Count(1), Count(1), true, true},
      {"an update's file that another product counts too", Item(app + "both.dll", false), true, Count(3), Count(3),
       true, true},
      {"an update's shared file that lost its count", Item(system + "lost.dll", true), true, std::nullopt, Count(1),
       true, true},
  };
  TSharedFileCounter counter;
  counter.Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.before) Store(c.item.targetPath, *c.before);
    // Works on a copy, since CountSharedFile changes the shared flag: common.dll starts unshared
    // and ends shared because a count exists.
    TCopyData item = c.item;

    counter.CountSharedFile(item, c.existed, c.loggedBefore);

    EXPECT_EQ(ReadValue(hkeyLocalMachine, kSharedDlls, item.targetPath), c.after);
    EXPECT_EQ(item.shared, c.sharedAfter);
  }
}

TEST_F(SharedFilesTest, NothingIsCountedWhileTheKeyIsClosedOrMissing) {
  const std::string path = "C:\\Windows\\System32\\new.dll";
  TCopyData item = Item(path, true);
  TSharedFileCounter counter;
  counter.Open();
  counter.Close();
  // After Close the call leaves the registry alone, although the key still exists.
  counter.CountSharedFile(item, false);
  EXPECT_EQ(ReadValue(hkeyLocalMachine, kSharedDlls, path), std::nullopt);

  ASSERT_EQ(platform::RegRemoveKey(hkeyLocalMachine, kSharedDlls), platform::errSuccess);
  // Opening a missing key raises nothing, and the count that follows is dropped.
  counter.Open();
  counter.CountSharedFile(item, false);
  platform::RegKey key = 0;
  EXPECT_EQ(platform::RegOpen(hkeyLocalMachine, kSharedDlls, platform::keyRead, key), platform::errFileNotFound)
      << "the key is never created";
}

}  // namespace
}  // namespace corvane::test
