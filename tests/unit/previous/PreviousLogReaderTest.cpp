/*
 * Feeds log texts to the reader and checks what it recovers from them. One test reads a whole log
 * with every section filled, and a table of damaged logs states for each how many records still
 * come out. Both go through Read, which wraps the text for the reader, and most texts are the
 * common header followed by the sections a case needs. The tests run on a fresh machine because
 * the result also depends on which logged files exist.
 */
#include <gtest/gtest.h>

#include "previous/PreviousLog.h"
#include "platform/Files.h"
#include "support/FreshMachine.h"
#include "support/MachineFiles.h"

namespace corvane {
namespace {

// Every line gets its "\r\n", the last one too, so that texts built here can be joined with +
// without two lines running together.
std::string Lines(std::initializer_list<std::string> lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

// Two comment lines, the format number, the title and the date as year, month and day come first.
// The product's details and six uninstaller texts follow, and the closing empty line is the
// uninstall command.
const std::string kHeader = Lines({"; Corvane Installation Log", "; do not delete", "1", "Brindle Tool 1.0", "2023",
                                   "3", "15", "Brindle", "Tool", "1.0", "t1", "t2", "t3", "t4", "t5", "t6", ""});

TPreviousLog Read(const std::string& text) {
  TLogLines lines(text);
  return ReadPreviousLog(lines);
}

class PreviousLogReaderTest : public test::FreshMachine {};

TEST_F(PreviousLogReaderTest, ReadsEverySectionOfAWholeLog) {
  // Of the two files in the log this one exists, so it is the one expected in log.files, while
  // log.loggedFiles has both.
  platform::MakeDirectory("C:\\Tool");
  test::WriteMachineFile("C:\\Tool\\kept.exe", "x");
  // "1" announces one folder of three lines and "2" two components of two lines each. Files,
  // registry entries, file types and servers have no count and run up to a "%%%" line. Within the
  // file types a single "%" ends the verbs of one type.
  const TPreviousLog log = Read(kHeader + Lines({"1", "%APPFOLDER%", "Application", "*C:\\Tool", "2", "Core", "S",
                                                 "Help", "R", "C:\\Tool\\kept.exe", "C:\\Tool\\gone.exe", "%%%",
                                                 "HKEY_LOCAL_MACHINE\\Software\\Tool\t*", "%%%", ".tol", "old", "new",
                                                 "oldicon", "newicon", "open", "was", "is", "%", "%%%",
                                                 "C:\\Tool\\server.dll", "%%%"}));
  ASSERT_TRUE(log.release);
  EXPECT_EQ(log.release->fullTitle, "Brindle Tool 1.0");
  EXPECT_EQ(log.release->releaseDate, 45000);  // 15 March 2023
  ASSERT_EQ(log.folders.size(), 1u);
  EXPECT_EQ(log.folders[0].path, "*C:\\Tool");
  ASSERT_EQ(log.components.size(), 2u);
  EXPECT_EQ(log.components[1].letters, "R");
  ASSERT_TRUE(log.product);
  EXPECT_EQ(log.product->name, "Tool");
  EXPECT_EQ(log.product->uninstallerTexts[0], "t1");
  EXPECT_EQ(log.product->uninstallerTexts[5], "t6");
  EXPECT_EQ(log.product->uninstallCommand, "");
  EXPECT_EQ(*log.files, TSortedStrings{"C:\\Tool\\kept.exe"});
  // The uninstaller needs every logged file, in the log's order, the gone ones too.
  EXPECT_EQ(log.loggedFiles, (std::vector<std::string>{"C:\\Tool\\kept.exe", "C:\\Tool\\gone.exe"}));
  EXPECT_EQ(log.servers, std::vector<std::string>{"C:\\Tool\\server.dll"});
  EXPECT_EQ(*log.registryEntries, TSortedStrings{"HKEY_LOCAL_MACHINE\\Software\\Tool\t*"});
  ASSERT_EQ(log.fileTypes.size(), 1u);
  EXPECT_EQ(log.fileTypes[0].lines[2], "oldicon");
  ASSERT_EQ(log.fileTypes[0].verbs.size(), 1u);
  EXPECT_EQ(log.fileTypes[0].verbs[0].commandBefore, "was");
}

struct DamagedLog {
  // The name becomes part of the test's name, so it has to be unique in the table and made of
  // letters, digits or underscores.
  const char* name;
  std::string text;
  bool release;
  std::size_t folders;
  std::size_t components;
  std::optional<std::size_t> registryEntries;  // nothing: the section was not reached
  std::size_t fileTypes;
};

// The machine fixture takes no parameters itself, so the parameter interface is added as a second
// base.
class DamagedLogTest : public test::FreshMachine, public testing::WithParamInterface<DamagedLog> {};

TEST_P(DamagedLogTest, IsReadAsFarAsItGoes) {
  const DamagedLog& c = GetParam();
  const TPreviousLog log = Read(c.text);
  EXPECT_EQ(log.release.has_value(), c.release);
  EXPECT_EQ(log.folders.size(), c.folders);
  EXPECT_EQ(log.components.size(), c.components);
  // Comparing optionals keeps two outcomes apart: nothing when the section was not reached, and 0
  // when it was reached but gave no entry.
  EXPECT_EQ(log.registryEntries ? std::optional(log.registryEntries->size()) : std::nullopt, c.registryEntries);
  EXPECT_EQ(log.fileTypes.size(), c.fileTypes);
}

// Gives the same 16384 bytes on every run. As 37 is odd, c * 37 modulo 256 takes each byte value
// once per round, and the round number shifts the sequence: round 0 begins 0, 37, 74 and round 1
// begins 1, 38, 75.
std::string Garbage() {
  std::string text;
  for (int round = 0; round < 64; ++round)
    for (int c = 0; c < 256; ++c) text += static_cast<char>((c * 37 + round) & 0xFF);
  return text;
}

// No folders, no components and an empty list of files, which brings the reader to the registry
// entries.
const std::string kEmptyLists = Lines({"0", "0", "%%%"});

// The figures after each text are release, folders, components, registry entries and file types.
// HugeCount promises more folders than follow: the complete %A% is kept and the cut %B% dropped.
// In NegativeCount, substr(6) removes "0\r\n0\r\n" and leaves the "%%%" line, since that case
// brings its own counts. RegistryWithoutTerminator has two entries and keeps one, and
// FileTypeCutShort lacks the four saved lines, so no type results.
INSTANTIATE_TEST_SUITE_P(
    Logs, DamagedLogTest,
    testing::Values(
        DamagedLog{"Empty", "", false, 0, 0, std::nullopt, 0},
        DamagedLog{"OnlyComments", Lines({"; one", "", "; two"}), false, 0, 0, std::nullopt, 0},
        // The second stage goes on from the line after the one that failed.
        DamagedLog{"FormatNotANumber", Lines({"; c", "one", "0", "0", "%%%", "%%%", "%%%", "%%%"}), false, 0, 0, 0, 0},
        DamagedLog{"NoSuchDate", Lines({"1", "T", "2023", "2", "30", "0", "0", "%%%", "%%%", "%%%", "%%%"}), false, 0,
                   0, 0, 0},
        DamagedLog{"CountNotANumber", kHeader + Lines({"many", "0", "%%%"}), true, 0, 0, std::nullopt, 0},
        DamagedLog{"HugeCount", kHeader + Lines({"2147483647000", "%A%", "A", "C:\\A", "%B%"}), true, 1, 0,
                   std::nullopt, 0},
        DamagedLog{"NegativeCount", kHeader + Lines({"-5", "-1"}) + kEmptyLists.substr(6) + Lines({"%%%", "%%%"}), true,
                   0, 0, 0, 0},
        // The last line of a section without its terminator is not used.
        DamagedLog{"RegistryWithoutTerminator", kHeader + kEmptyLists + Lines({"HKLM\\a\t*", "HKLM\\b\t*"}), true, 0, 0,
                   1, 0},
        DamagedLog{"FileTypeWithoutRecordEnd",
                   kHeader + kEmptyLists + Lines({"%%%", ".tol", "a", "b", "c", "d", "open", "w", "i"}), true, 0, 0, 0,
                   1},
        DamagedLog{"FileTypeCutShort", kHeader + kEmptyLists + Lines({"%%%", ".tol", "a"}), true, 0, 0, 0, 0},
        DamagedLog{"VeryLongLine", Lines({"1", std::string(1 << 20, 'x'), "2023", "3", "15"}), true, 0, 0, std::nullopt,
                   0},
        DamagedLog{"BinaryGarbage", Garbage(), false, 0, 0, std::nullopt, 0}),
    [](const testing::TestParamInfo<DamagedLog>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace corvane
