/*
 * Pins down how the platform's file calls behave, from opening, sharing and copying to delayed
 * moves and the matching of names. The tests work in the fixture's folder and compare both a
 * call's result and what it leaves on disk, since a refused call must also leave the old content
 * alone. Failure codes come from LastError, which has to be read straight after the failing call;
 * ErrorOf does this for calls that return a bool. The delayed-move test also changes a registry
 * value shared by the whole machine, so it takes its own entries out again before it compares.
 */
#include <algorithm>
#include <cctype>
#include <set>
#include <utility>

#include "ContractFixture.h"
#include "platform/Errors.h"
#include "platform/System.h"
#include "platform/SystemErrors.h"

namespace corvane::platform {
namespace {

using Access = File::Access;
using Disposition = File::Disposition;

// 100-nanosecond units, so that a round trip that loses precision shows.
constexpr FileTime kSomeTime = 132'000'000'001'234'567ull;

class FilesContract : public ContractTest {};

// A set, so that the order in which the folder is listed does not matter to the comparison.
std::set<std::pair<std::string, bool>> EntriesOf(const std::string& folder) {
  std::set<std::pair<std::string, bool>> entries;
  for (const auto& entry : ListDirectory(folder)) entries.insert({entry.name, entry.isDirectory});
  return entries;
}

TEST_F(FilesContract, WritesReadsSeeksAndSizes) {
  File file = File::Open(Path("data.bin"), Access::ReadWrite, Disposition::CreateNew);
  file.Write("hello world", 11);
  EXPECT_EQ(file.Size(), 11);
  EXPECT_EQ(file.Position(), 11);

  file.Seek(6);
  char buffer[16] = {};
  // Only five of the sixteen bytes asked for are left after offset 6. A short read is no failure,
  // and a read at the end gives 0.
  EXPECT_EQ(file.Read(buffer, sizeof buffer), 5u);
  EXPECT_EQ(std::string(buffer, 5), "world");
  EXPECT_EQ(file.Read(buffer, sizeof buffer), 0u);

  file.Seek(0);
  // ReadExact, unlike Read, treats a short read as an error: the file has 11 bytes and 12 are
  // asked for.
  EXPECT_THROW(file.ReadExact(buffer, 12), EInOutError);

  // Seeking past the end is allowed and the next write fills the gap. One byte written at offset
  // 20 makes the size 21, and offset 15 lies in the gap between the old end at 11 and the new
  // byte.
  file.Seek(20);
  file.Write("!", 1);
  EXPECT_EQ(file.Size(), 21);
  file.Seek(15);
  file.ReadExact(buffer, 1);
  EXPECT_EQ(buffer[0], 0) << "the gap reads as zeros";
}

TEST_F(FilesContract, DispositionsOnExistingAndMissingFiles) {
  struct Case {
    Disposition disposition;
    bool existing;
    std::uint32_t error;
    // Null means that no file may exist afterwards; an empty text means that the file exists and
    // is empty.
    const char* contentAfter;
  };
  const Case cases[] = {
      {Disposition::OpenExisting, true, errSuccess, "old"},
      {Disposition::OpenExisting, false, errFileNotFound, nullptr},
      {Disposition::CreateNew, true, errFileExists, "old"},
      {Disposition::CreateNew, false, errSuccess, ""},
      {Disposition::CreateAlways, true, errSuccess, ""},
      {Disposition::CreateAlways, false, errSuccess, ""},
      {Disposition::OpenAlways, true, errSuccess, "old"},
      {Disposition::OpenAlways, false, errSuccess, ""},
  };
  int index = 0;
  for (const auto& c : cases) {
    // A path of its own for each case, so that no case finds what an earlier one left.
    const std::string path = Path("case" + std::to_string(index++) + ".txt");
    if (c.existing) WriteFile(path, "old");
    auto file = File::TryOpen(path, Access::Write, c.disposition);
    // LastError is read only when the open failed; after a success its value would mean nothing
    // here.
    EXPECT_EQ(file ? errSuccess : LastError(), c.error) << path;
    file.reset();
    EXPECT_EQ(FileExists(path), c.contentAfter != nullptr) << path;
    if (c.contentAfter) {
      EXPECT_EQ(ReadFile(path), c.contentAfter) << path;
    }
  }

  // A missing folder on the way gives errPathNotFound, while a missing file in an existing folder
  // gives errFileNotFound. CreateAlways makes the file but not its folder.
  EXPECT_FALSE(File::TryOpen(Path("missing\\x.txt"), Access::Write, Disposition::CreateAlways));
  EXPECT_EQ(LastError(), errPathNotFound);
  try {
    File::Open(Path("absent.txt"), Access::Read, Disposition::OpenExisting);
    // Reached only if Open returned instead of throwing; without it the test would pass when no
    // exception came.
    ADD_FAILURE() << "opened a missing file";
  } catch (const EInOutError& error) {
    EXPECT_EQ(error.code(), errFileNotFound);
  }
}

TEST_F(FilesContract, AFileBeingCreatedIsHeldByItsCreator) {
  const std::string path = Path("created.txt");
  auto creator = File::TryOpen(path, Access::Write, Disposition::CreateAlways);
  ASSERT_TRUE(creator);
  // The other spelling shows that sharing is decided by the file and not by the text of its path.
  EXPECT_FALSE(File::TryOpen(Path("CREATED.TXT"), Access::Write, Disposition::OpenExisting));
  EXPECT_EQ(LastError(), errSharingViolation);
  EXPECT_EQ(ErrorOf(RemoveFile(path)), errSharingViolation);
  // The reader is a temporary that is gone at the end of the statement, so it leaves no handle
  // open that could affect the steps below.
  EXPECT_TRUE(File::TryOpen(path, Access::Read, Disposition::OpenExisting)) << "a writer shares reading";
  creator->Write("abc", 3);
  creator->Close();
  EXPECT_EQ(ReadFile(path), "abc");
}

TEST_F(FilesContract, WritersExcludeEachOtherAndDeletion) {
  const std::string path = Path("shared.txt");
  WriteFile(path, "x");
  auto reader = File::TryOpen(path, Access::Read, Disposition::OpenExisting);
  ASSERT_TRUE(reader);
  // This open succeeds only if the reader lets others write and the writer puts up with a reader
  // already there. The first writer then keeps out a second one, even one that also asks to read.
  auto writer = File::TryOpen(path, Access::Write, Disposition::OpenExisting);
  ASSERT_TRUE(writer) << "a reader shares writing";
  EXPECT_TRUE(File::TryOpen(path, Access::Read, Disposition::OpenExisting)) << "a writer shares reading";
  EXPECT_FALSE(File::TryOpen(path, Access::ReadWrite, Disposition::OpenExisting));
  EXPECT_EQ(LastError(), errSharingViolation);
  EXPECT_EQ(ErrorOf(RemoveFile(path)), errSharingViolation);

  reader->Close();
  writer->Close();
  // The same call was refused above, so it is the open handles, and not the file itself, that
  // stood in the way.
  EXPECT_TRUE(RemoveFile(path));
}

TEST_F(FilesContract, ReadOnlyFilesRefuseChange) {
  const std::string path = Path("locked.txt");
  WriteFile(path, "keep");
  // Only these two bits are tested, because a new file may carry others, such as the archive bit.
  EXPECT_EQ(FileAttributes(path) & (attrReadOnly | attrDirectory), 0u);
  ASSERT_TRUE(ChangeFileAttributes(path, attrReadOnly));
  EXPECT_NE(FileAttributes(path) & attrReadOnly, 0u);
  // The skip leaves the file read-only; the fixture clears the attribute when it removes the
  // folder.
  if (RunningUnderWine()) GTEST_SKIP() << "Wine lets root write read-only files";

  EXPECT_FALSE(File::TryOpen(path, Access::Write, Disposition::OpenExisting));
  EXPECT_EQ(LastError(), errAccessDenied);
  EXPECT_EQ(ErrorOf(RemoveFile(path)), errAccessDenied);
  WriteFile(Path("other.txt"), "other");
  // Passing false permits replacing an existing file, but that does not override the read-only
  // attribute.
  EXPECT_EQ(ErrorOf(CopyFileTo(Path("other.txt"), path, false)), errAccessDenied);
  EXPECT_EQ(ReadFile(path), "keep");

  ASSERT_TRUE(ChangeFileAttributes(path, attrNormal));
  EXPECT_EQ(FileAttributes(path) & attrReadOnly, 0u);
  EXPECT_TRUE(RemoveFile(path));
}

TEST_F(FilesContract, AttributesOfFoldersAndMissingPaths) {
  EXPECT_NE(FileAttributes(folder_) & attrDirectory, 0u);
  EXPECT_TRUE(DirectoryExists(folder_));
  EXPECT_FALSE(FileExists(folder_));

  EXPECT_EQ(FileAttributes(Path("absent")), attrInvalid);
  EXPECT_EQ(LastError(), errFileNotFound);
  // The missing part is a folder on the way here, not the last name, and so the code differs from
  // the one above.
  EXPECT_EQ(FileAttributes(Path("absent\\deeper")), attrInvalid);
  EXPECT_EQ(LastError(), errPathNotFound);
}

TEST_F(FilesContract, FoldersAreMadeAndRemovedOneLevelAtATime) {
  const std::string folder = Path("sub");
  EXPECT_TRUE(MakeDirectory(folder));
  // A folder that exists gives errAlreadyExists, where opening an existing file with CreateNew
  // gives errFileExists.
  EXPECT_EQ(ErrorOf(MakeDirectory(folder)), errAlreadyExists);
  EXPECT_EQ(ErrorOf(MakeDirectory(Path("absent\\sub"))), errPathNotFound);

  WriteFile(folder + "\\file.txt", "x");
  EXPECT_EQ(ErrorOf(RemoveDirectoryAt(folder)), errDirNotEmpty);
  EXPECT_TRUE(RemoveFile(folder + "\\file.txt"));
  EXPECT_TRUE(RemoveDirectoryAt(folder));
  EXPECT_FALSE(DirectoryExists(folder));
  // The folder itself is gone by now, so the path is what cannot be found, not the file.
  EXPECT_EQ(ErrorOf(RemoveFile(folder + "\\file.txt")), errPathNotFound);
}

TEST_F(FilesContract, CopyHonoursFailIfExistsAndKeepsTheTimeStamp) {
  const std::string source = Path("source.txt");
  const std::string target = Path("target.txt");
  {
    // The block closes the file before the copy starts; an open writer would still be holding it.
    File file = File::Open(source, Access::Write, Disposition::CreateNew);
    file.Write("new", 3);
    ASSERT_TRUE(file.SetLastWriteTime(kSomeTime));
  }
  WriteFile(target, "old");

  EXPECT_EQ(ErrorOf(CopyFileTo(source, target, true)), errFileExists);
  EXPECT_EQ(ReadFile(target), "old");
  EXPECT_TRUE(CopyFileTo(source, target, false));
  EXPECT_EQ(ReadFile(target), "new");
  // A copy stamped with the time of copying would differ from kSomeTime, which is a fixed moment
  // in the past.
  EXPECT_EQ(File::Open(target, Access::Read, Disposition::OpenExisting).LastWriteTime(), kSomeTime);
  EXPECT_TRUE(FileExists(source));

  EXPECT_EQ(ErrorOf(CopyFileTo(Path("absent.txt"), target, false)), errFileNotFound);
}

TEST_F(FilesContract, ImmediateMoves) {
  WriteFile(Path("a.txt"), "a");
  WriteFile(Path("c.txt"), "c");

  EXPECT_TRUE(MoveFileWithFlags(Path("a.txt"), Path("b.txt"), 0));
  EXPECT_FALSE(FileExists(Path("a.txt")));
  EXPECT_EQ(ReadFile(Path("b.txt")), "a");

  // A move onto an existing file reports errAlreadyExists, unlike the copy above, which reports
  // errFileExists. Both files must survive the refusal, as the next move needs c.txt.
  EXPECT_EQ(ErrorOf(MoveFileWithFlags(Path("c.txt"), Path("b.txt"), 0)), errAlreadyExists);
  EXPECT_EQ(ReadFile(Path("b.txt")), "a");
  EXPECT_TRUE(MoveFileWithFlags(Path("c.txt"), Path("b.txt"), moveReplaceExisting));
  EXPECT_EQ(ReadFile(Path("b.txt")), "c");
  EXPECT_FALSE(FileExists(Path("c.txt")));

  EXPECT_EQ(ErrorOf(MoveFileWithFlags(Path("absent.txt"), Path("d.txt"), 0)), errFileNotFound);
}

// How a finished file takes an earlier one's place so that it lasts through a power loss.
TEST_F(FilesContract, AFileFlushedToDiskReplacesAnotherWritingThrough) {
  WriteFile(Path("earlier.log"), "earlier");
  {
    File file = File::Open(Path("new.log.tmp"), File::Access::Write, File::Disposition::CreateNew);
    file.Write("new", 3);
    // The content must be on disk before the move, or a power loss could leave the final name on a
    // file without its data. moveWriteThrough asks the same of the move itself. The test can check
    // the outcome, but not that it lasts.
    file.FlushToDisk();
  }
  ASSERT_TRUE(MoveFileWithFlags(Path("new.log.tmp"), Path("earlier.log"), moveReplaceExisting | moveWriteThrough))
      << LastError();
  EXPECT_EQ(ReadFile(Path("earlier.log")), "new");
  EXPECT_FALSE(FileExists(Path("new.log.tmp")));
}

// PendingFileRenameOperations holds pairs; the ones this test added are taken out again.
class DelayedMoves : public FilesContract {
 protected:
  // This key belongs to the whole machine, so the value may already hold moves that other programs
  // are waiting for.
  static constexpr const char* kSessionManager = "SYSTEM\\CurrentControlSet\\Control\\Session Manager";
  static constexpr const char* kValue = "PendingFileRenameOperations";

  // Each zero byte ends a string, and empty strings are kept because an empty second half of a
  // pair means deletion. For "a", zero, zero, zero the loop gives "a", "" and ""; the last one is
  // the list's own end and is dropped, which leaves the pair "a" and "".
  static std::vector<std::string> Split(const std::vector<std::uint8_t>& data) {
    std::vector<std::string> strings;
    std::string current;
    for (auto byte : data) {
      if (byte) {
        current += static_cast<char>(byte);
      } else {
        strings.push_back(current);
        current.clear();
      }
    }
    if (!strings.empty() && strings.back().empty()) strings.pop_back();  // the list's end
    return strings;
  }

  // A missing key or value counts as an empty list, since Windows keeps the value only while moves
  // are pending.
  std::vector<std::string> Pending() {
    RegKey key = 0;
    std::uint32_t type = regNone;
    std::vector<std::uint8_t> data;
    if (RegOpen(hkeyLocalMachine, kSessionManager, keyQueryValue, key) != errSuccess) return {};
    const bool found = RegQuery(key, kValue, type, data) == errSuccess;
    RegClose(key);
    EXPECT_TRUE(!found || type == regMultiSz);
    return found ? Split(data) : std::vector<std::string>{};
  }

  // Takes the first halves of the pairs to drop and writes all other pairs back in their old
  // order. It walks in steps of two, and the bound i + 1 keeps a last entry without a partner from
  // being read past the end.
  void Forget(const std::vector<std::string>& ours) {
    std::vector<std::string> rest;
    const auto pending = Pending();
    for (std::size_t i = 0; i + 1 < pending.size(); i += 2)
      if (std::find(ours.begin(), ours.end(), pending[i]) == ours.end()) {
        rest.push_back(pending[i]);
        rest.push_back(pending[i + 1]);
      }
    RegKey key = 0;
    ASSERT_EQ(RegOpen(hkeyLocalMachine, kSessionManager, keyQueryValue | keySetValue, key), errSuccess);
    // With nothing left the value is removed rather than stored as an empty list.
    if (rest.empty()) {
      RegRemoveValue(key, kValue);
    } else {
      // The reverse of Split: a zero after each text, empty ones included, and one more to end the
      // list.
      std::vector<std::uint8_t> data;
      for (const auto& text : rest) {
        data.insert(data.end(), text.begin(), text.end());
        data.push_back(0);
      }
      data.push_back(0);
      RegSet(key, kValue, regMultiSz, data.data(), static_cast<std::uint32_t>(data.size()));
    }
    RegClose(key);
  }
};

TEST_F(DelayedMoves, AreRecordedAsWindowsStoresThem) {
  if (!IsNtPlatform()) GTEST_SKIP() << "9x keeps delayed moves in WININIT.INI";
  const std::string moved = Path("moved.tmp");
  const std::string replaced = Path("replaced.txt");
  const std::string kept = Path("kept.tmp");
  const std::string deleted = Path("deleted.txt");
  for (const auto& path : {moved, replaced, kept, deleted}) WriteFile(path, "x");

  ASSERT_TRUE(MoveFileWithFlags(moved, replaced, moveDelayUntilReboot | moveReplaceExisting)) << LastError();
  ASSERT_TRUE(MoveFileWithFlags(kept, Path("new.txt"), moveDelayUntilReboot)) << LastError();
  ASSERT_TRUE(MoveFileWithFlags(deleted, "", moveDelayUntilReboot)) << LastError();

  // Read before Forget, which takes these entries out of the registry.
  const auto pending = Pending();
  const std::vector<std::string> ours = {"\\??\\" + moved, "!\\??\\" + replaced, "\\??\\" + kept,
                                         "\\??\\" + Path("new.txt"), "\\??\\" + deleted, ""};
  // The even indexes are the sources, by which Forget knows a pair. It runs before the comparison
  // so that a mismatch leaves nothing pending.
  Forget({ours[0], ours[2], ours[4]});
  // Searched for as an unbroken run, not compared with the whole list, because other programs'
  // moves may stand before or after it.
  EXPECT_TRUE(std::search(pending.begin(), pending.end(), ours.begin(), ours.end()) != pending.end())
      << "the pairs, in the order they were made";
  EXPECT_TRUE(FileExists(moved)) << "nothing moves before the restart";
}

TEST_F(FilesContract, TempFileNamesAreNewEmptyFiles) {
  const std::string first = CreateTempFileName(folder_, "tslong");
  const std::string second = CreateTempFileName(folder_, "tslong");
  ASSERT_FALSE(first.empty());
  EXPECT_NE(first, second);
  for (const auto& name : {first, second}) {
    const std::string prefix = folder_ + "\\tsl";
    ASSERT_EQ(name.rfind(prefix, 0), 0u) << name << " keeps three letters of the prefix";
    const std::string rest = name.substr(prefix.size());
    // At least one digit and the four characters of the extension. For a name ending in
    // tsl1A2B.tmp the rest is 1A2B.tmp, which gives the digits 1A2B and the extension .tmp.
    ASSERT_GE(rest.size(), 5u) << name;
    const std::string digits = rest.substr(0, rest.size() - 4);
    std::string extension = rest.substr(rest.size() - 4);
    // The extension may come in capitals, so it is compared in lower case.
    std::transform(extension.begin(), extension.end(), extension.begin(), [](unsigned char c) { return std::tolower(c); });
    EXPECT_EQ(extension, ".tmp") << name;
    EXPECT_TRUE(digits.size() <= 4 && std::all_of(digits.begin(), digits.end(), [](unsigned char c) { return std::isxdigit(c); }))
        << name;
    EXPECT_EQ(File::Open(name, Access::Read, Disposition::OpenExisting).Size(), 0);
  }
  // Failure is told by an empty name; the missing folder is not created.
  EXPECT_EQ(CreateTempFileName(Path("absent"), "tsl"), "");
}

TEST_F(FilesContract, ListDirectoryGivesNamesAndKinds) {
  WriteFile(Path("b.txt"), "b");
  WriteFile(Path("A.txt"), "a");
  ASSERT_TRUE(MakeDirectory(Path("sub")));
  // The exact match also shows that the entries "." and ".." are left out. The fixture's
  // RemoveTree depends on this, as it would otherwise descend into the same folder again and
  // again.
  EXPECT_EQ(EntriesOf(folder_), (std::set<std::pair<std::string, bool>>{{"A.txt", false}, {"b.txt", false}, {"sub", true}}));
  EXPECT_TRUE(ListDirectory(Path("absent")).empty());
}

TEST_F(FilesContract, NamesMatchWithoutCaseAndKeepTheirCase) {
  ASSERT_TRUE(MakeDirectory(Path("SubFolder")));
  WriteFile(Path("SubFolder\\MixedCase.Txt"), "first");
  EXPECT_TRUE(DirectoryExists(Path("SUBFOLDER")));
  EXPECT_TRUE(FileExists(Path("subfolder\\mixedcase.txt")));

  // Writing under another spelling must reach the existing file. Otherwise the folder would list
  // two entries, or one with the new spelling, and the last check would fail.
  WriteFile(Path("SUBFOLDER\\MIXEDCASE.TXT"), "second");
  EXPECT_EQ(ReadFile(Path("subFolder\\mixedCase.txt")), "second");
  EXPECT_EQ(EntriesOf(Path("SubFolder")), (std::set<std::pair<std::string, bool>>{{"MixedCase.Txt", false}}));
}

TEST_F(FilesContract, LastWriteTimeRoundTrips) {
  const std::string path = Path("stamped.txt");
  {
    File file = File::Open(path, Access::Write, Disposition::CreateNew);
    file.Write("x", 1);
    ASSERT_TRUE(file.SetLastWriteTime(kSomeTime));
  }
  // Read through a new handle after the first has closed, so the time comes from the file itself.
  EXPECT_EQ(File::Open(path, Access::Read, Disposition::OpenExisting).LastWriteTime(), kSomeTime);
}

}  // namespace
}  // namespace corvane::platform
