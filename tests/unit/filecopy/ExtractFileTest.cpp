// Writing a file's content: from the package in 64 KiB pieces or from a support file's copy, with
// the time stamp, the register list and the engine's errors.

#include <random>
#include <string>

#include "FileCopyFixture.h"
#include "engine/ForceFolder.h"
#include "engine/InstallFile.h"
#include "platform/Files.h"
#include "support/FreshMachine.h"
#include "support/InDirectory.h"
#include "support/MachineFiles.h"
#include "support/WrittenPackage.h"

namespace corvane {
namespace {

// The fixed seed gives the same bytes on each run. Random bytes hardly compress, so the stored
// data stays about as large as the content.
std::string NoisyBytes(std::size_t count) {
  std::mt19937 random(7);
  std::string bytes(count, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random());
  return bytes;
}

// Gives the message as text, so that a test can compare it whole. The placeholder makes an action
// that did not throw fail with a readable difference. Exceptions not derived from Exception pass
// through to the test framework.
std::string ErrorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const Exception& error) {
    return error.what();
  }
  return "(no error)";
}

TEST_F(FileCopyTest, DataIsStreamedInPiecesThatMoveTheGauge) {
  const std::string content = NoisyBytes(200'000);
  Prepare({{"big.bin", content}});

  ExtractFile(context, Item(0, "C:\\Program Files\\Orchard\\data\\big.bin", orAlways, true));

  EXPECT_EQ(test::ReadMachineFile("C:\\Program Files\\Orchard\\data\\big.bin"), content);
  EXPECT_EQ(LastWriteDosDateTime("C:\\Program Files\\Orchard\\data\\big.bin"), kPackagedTime);
  EXPECT_EQ(GaugePosition(), 200'000);
  // 3 * 65,536 = 196,608 bytes, which leaves 3,392 for the fourth piece. Messages are processed
  // once per piece.
  EXPECT_EQ(progress.messageRuns, 4) << "three full pieces of 65,536 bytes and the rest";
  EXPECT_EQ(context.registerList, std::vector<std::string>{"C:\\Program Files\\Orchard\\data\\big.bin"});
  EXPECT_FALSE(RestartRequired());
}

TEST_F(FileCopyTest, AZeroByteFileIsCreatedEmptyWithItsTimeStamp) {
  Prepare({{"empty.txt", ""}});
  ExtractFile(context, Item(0, "C:\\App\\empty.txt"));
  EXPECT_EQ(test::ReadMachineFile("C:\\App\\empty.txt"), "");
  EXPECT_EQ(LastWriteDosDateTime("C:\\App\\empty.txt"), kPackagedTime);
  EXPECT_EQ(GaugePosition(), 0);
}

// Other builders write an empty file as a block of length 0, without a zlib stream.
TEST_F(FileCopyTest, ABlockOfLengthZeroIsAnEmptyFile) {
  Prepare({{"empty.txt", ""}});
  // A data block starts with its length in four bytes. The explicit size 4 is needed, as a view
  // made from the bare literal would end at the first zero byte.
  OverwritePackage(DataOffset(0), std::string_view("\0\0\0\0", 4));
  ExtractFile(context, Item(0, "C:\\App\\empty.txt"));
  EXPECT_EQ(test::ReadMachineFile("C:\\App\\empty.txt"), "");
  EXPECT_EQ(LastWriteDosDateTime("C:\\App\\empty.txt"), kPackagedTime);
}

TEST_F(FileCopyTest, DataBeyondTheStoredSizeRaisesTheReadErrorWithoutBeingWritten) {
  Prepare({{"data.bin", std::string(3'000'000, 'x')}});
  // Only the table entry is changed; the package still holds 3,000,000 bytes, so unpacking yields
  // more than the entry allows.
  parts.sections.files.At(0).size = 10;
  EXPECT_EQ(ErrorOf([&] { ExtractFile(context, Item(0, "C:\\App\\data.bin")); }),
            std::string("m72 data.bin ") + kCompanyContact + "\r\rm70");
  // An upper bound and not an exact size, since the test leaves open how much was written before
  // the error.
  EXPECT_LE(test::ReadMachineFile("C:\\App\\data.bin").size(), 10u);
}

TEST_F(FileCopyTest, AReadOnlyTargetIsReplacedAndNoLongerReadOnly) {
  Prepare({{"lib.dll", "new"}});
  platform::MakeDirectory("C:\\App");
  PlaceFile("C:\\App\\lib.dll", "old", kPackagedTime);
  // Set after PlaceFile, which has to open the file for writing to stamp it.
  ASSERT_TRUE(platform::ChangeFileAttributes("C:\\App\\lib.dll", platform::attrReadOnly));

  InstallFile(context, Item(0, "C:\\App\\lib.dll"));

  EXPECT_EQ(test::ReadMachineFile("C:\\App\\lib.dll"), "new");
  EXPECT_EQ(platform::FileAttributes("C:\\App\\lib.dll") & platform::attrReadOnly, 0u);
}

TEST_F(FileCopyTest, ASupportFileIsCopiedFromItsExtractedCopyWithoutMovingTheGauge) {
  // The 1 makes the first file a support file, already extracted by Prepare; lib.dll remains in
  // the package.
  Prepare({{"Readme.txt", "read me"}, {"lib.dll", "library"}}, 1);

  ExtractFile(context, Item(0, "C:\\App\\Readme.txt", orAlways, true));

  EXPECT_EQ(test::ReadMachineFile("C:\\App\\Readme.txt"), "read me");
  EXPECT_EQ(LastWriteDosDateTime("C:\\App\\Readme.txt"), kPackagedTime);
  EXPECT_EQ(GaugePosition(), 0);
  EXPECT_EQ(context.registerList, std::vector<std::string>{"C:\\App\\Readme.txt"});
}

// The target already has the same content and time, so nothing is written. The gauge still moves
// by the 7 bytes of "read me", so that a skipped file does not leave it behind.
TEST_F(FileCopyTest, ASkippedSupportFileStillCountsItsSize) {
  Prepare({{"Readme.txt", "read me"}}, 1);
  platform::MakeDirectory("C:\\App");
  PlaceFile("C:\\App\\Readme.txt", "read me", kPackagedTime);
  InstallFile(context, Item(0, "C:\\App\\Readme.txt", orAlways, true));
  EXPECT_EQ(GaugePosition(), 7);
  EXPECT_TRUE(context.registerList.empty()) << "only a written file is registered";
}

TEST_F(FileCopyTest, DamagedPackageDataRaisesTheReadError) {
  Prepare({{"data.bin", std::string(5000, 'x')}});
  // The first 4 skips the block's length field and the 2 skips the zlib header, so the stream
  // starts properly and fails only while it is being unpacked.
  OverwritePackage(DataOffset(0) + 4 + 2, "\xFF\xFF\xFF\xFF\xFF\xFF");  // the zlib stream after its header
  EXPECT_EQ(ErrorOf([&] { ExtractFile(context, Item(0, "C:\\App\\data.bin")); }),
            std::string("m72 data.bin ") + kCompanyContact + "\r\rm70");
  EXPECT_TRUE(platform::FileExists("C:\\App\\data.bin")) << "a partly written target stays";
}

TEST_F(FileCopyTest, AFullDiskRaisesTheWriteError) {
  // 1000 free bytes cannot take the 3000 of content. The write error names the full target path,
  // where the read error names just the packaged file and the company's contact.
  Prepare({{"data.bin", NoisyBytes(3000)}}, 0, test::DefaultMachineIniWith({{"free=107374182400", "free=1000"}}));
  EXPECT_EQ(ErrorOf([&] { ExtractFile(context, Item(0, "C:\\App\\data.bin")); }), "m73 C:\\App\\data.bin\r\rm70");
}

// From a current folder on C:, which the machine lets change, a relative target would be written.
TEST_F(FileCopyTest, ATargetThatIsNotAbsoluteRaisesTheFolderErrorAndWritesNothing) {
  Prepare({{"doc.txt", "documentation"}});
  ASSERT_TRUE(platform::MakeDirectory("C:\\Work"));
  PlaceFile("C:\\doc.txt", "the user's", kPackagedTime);
  // Read-only on purpose: an attempt to replace the file would have to clear the attribute first,
  // and the last check would show it.
  ASSERT_TRUE(platform::ChangeFileAttributes("C:\\doc.txt", platform::attrReadOnly));
  // Keeps C:\Work as the current folder until the end of the test, so a relative path would
  // resolve to a place that can be written.
  const test::InDirectory inWork(test::LinuxPathOf("C:\\Work"));
  EXPECT_EQ(ErrorOf([&] { ExtractFile(context, Item(0, "%APPFOLDR%\\doc\\doc.txt")); }), "m74 %APPFOLDR%\\doc\\\r\rm70");
  // A path that starts with a backslash but names no drive is refused as well; on C: it would have
  // hit the user's C:\doc.txt.
  EXPECT_EQ(ErrorOf([&] { ExtractFile(context, Item(0, "\\doc.txt")); }), "m74 \\\r\rm70");
  EXPECT_TRUE(platform::ListDirectory("C:\\Work").empty());
  EXPECT_EQ(test::ReadMachineFile("C:\\doc.txt"), "the user's");
  EXPECT_NE(platform::FileAttributes("C:\\doc.txt") & platform::attrReadOnly, 0u);
}

TEST_F(FileCopyTest, AFolderThatCannotBeCreatedRaisesTheFolderError) {
  Prepare({{"data.bin", "data"}});
  // A file already has the name of the first folder needed. The error names the whole target
  // folder with its closing backslash, not the part that is in the way.
  test::WriteMachineFile("C:\\App", "a file where the folder should go");
  EXPECT_EQ(ErrorOf([&] { ExtractFile(context, Item(0, "C:\\App\\sub\\data.bin")); }), "m74 C:\\App\\sub\\\r\rm70");
}

// A drive root cannot be created, so it must be accepted as it is. The last call makes two levels
// at once and has no closing backslash, unlike the others.
TEST_F(FileCopyTest, ForceFolderAcceptsADriveRootAndAnExistingFolder) {
  Prepare({});
  EXPECT_NO_THROW(ForceFolder(parts.messages, "C:\\"));
  EXPECT_NO_THROW(ForceFolder(parts.messages, "C:\\Windows\\"));
  EXPECT_NO_THROW(ForceFolder(parts.messages, "C:\\New\\Deeper"));
  EXPECT_TRUE(platform::DirectoryExists("C:\\New\\Deeper"));
}

}  // namespace
}  // namespace corvane
