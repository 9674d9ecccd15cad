/*
 * Checks where a new installation log goes and what becomes of the earlier one. ChooseLogPath only
 * sets context.logPath and leaves existing files alone; RemoveReplacedLog, called later, deletes
 * the earlier log if the new one has another path.
 */
#include "engine/LogPath.h"

#include "InstallationFixture.h"
#include "folders/Paths.h"
#include "platform/Files.h"
#include "support/MachineFiles.h"

namespace corvane {
namespace {

const std::string kLogInFolder = std::string(kApplicationFolder) + "\\Tessel.log";

using LogPathTest = InstallationTest;

// The folder chain has to exist before the file can be written into it.
void PlaceFile(const std::string& path, const std::string& content) {
  ASSERT_TRUE(CreateFolderChain(ExtractFilePath(path)));
  test::WriteMachineFile(path, content);
}

TEST_F(LogPathTest, WithoutAnEarlierLogTheLogGoesIntoTheApplicationFolder) {
  ChooseLogPath(context, "");
  EXPECT_EQ(context.logPath, kLogInFolder);
}

TEST_F(LogPathTest, AReinstallationIntoTheSameFolderKeepsItsLog) {
  // Differs from the application folder only in case, so it must count as the same folder, and the
  // chosen path keeps this earlier spelling.
  const std::string previous = "C:\\PROGRAM FILES\\orchard\\Pear Writer\\Tessel.log";
  PlaceFile(previous, "old log");
  ChooseLogPath(context, previous);
  EXPECT_EQ(context.logPath, previous);
  EXPECT_TRUE(platform::FileExists(previous)) << "replaced when the new log is complete, not before";
  // Must do nothing here: the earlier path is also the new log's path, and deleting it would
  // remove the current log.
  RemoveReplacedLog(context);
  EXPECT_TRUE(platform::FileExists(previous));
}

TEST_F(LogPathTest, AReinstallationIntoAnotherFolderMovesTheLogOnceTheNewOneIsRegistered) {
  const std::string previous = "C:\\Old Place\\Pear Writer\\Tessel.log";
  PlaceFile(previous, "old log");
  ChooseLogPath(context, previous);
  EXPECT_EQ(context.logPath, kLogInFolder);
  EXPECT_TRUE(platform::FileExists(previous)) << "still the one the registry names";
  RemoveReplacedLog(context);
  EXPECT_FALSE(platform::FileExists(previous));
}

TEST_F(LogPathTest, AnotherProductsLogInTheFolderGetsANumberedSibling) {
  PlaceFile(kLogInFolder, "another product's log");
  ChooseLogPath(context, "");
  EXPECT_EQ(context.logPath, std::string(kApplicationFolder) + "\\Tessel2.log");

  // With Tessel.log and Tessel2.log both taken, the search has to go on to the next number.
  PlaceFile(context.logPath, "a third product's log");
  ChooseLogPath(context, "");
  EXPECT_EQ(context.logPath, std::string(kApplicationFolder) + "\\Tessel3.log");
  EXPECT_EQ(test::ReadMachineFile(kLogInFolder), "another product's log");
}

}  // namespace
}  // namespace corvane
