// The drive screen's pieces: which drives the list shows and what each row says, the folder that
// the chosen drive and the typed folder make, and the host machine's drives as the system tells of
// them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "package/MessageTable.h"
#include "platform/Drives.h"
#include "support/FreshMachine.h"
#include "tools/pack/MessageTable.h"
#include "wizard/DriveFolder.h"
#include "wizard/DriveList.h"

namespace corvane {
namespace {

using Row = std::vector<std::string>;

// Only the part below the root survives: a drive letter, or a server together with its share, is
// replaced by the chosen drive. Blanks, tabs and line ends around the text and a closing backslash
// are dropped. If nothing is left, the result is the bare "E:" without a backslash.
TEST(DriveFolder, TheTypedFolderGoesBelowTheChosenDrive) {
  const struct {
    const char* typed;
    const char* folder;
  } cases[] = {
      {"D:\\Apps\\Tool", "E:\\Apps\\Tool"},
      {"\\\\server\\share\\Tool", "E:\\Tool"},
      {"", "E:"},
      {"   ", "E:"},
      {"\\Portable\\Notes\\", "E:\\Portable\\Notes"},
      {"Notes", "E:\\Notes"},
      {"d:", "E:"},
      {"\\\\server\\share", "E:"},
      {"\t Apps\\Tool \r\n", "E:\\Apps\\Tool"},
  };
  for (const auto& c : cases) EXPECT_EQ(ComposeRemovableDriveFolder("E:", c.typed), c.folder) << '"' << c.typed << '"';
}

// With the second argument true the type no longer matters, so even an unknown one is listed.
TEST(DriveList, OnlyRemovableDrivesUnlessAllAreShown) {
  using namespace platform;
  const struct {
    std::uint32_t type;
    bool listed;
  } cases[] = {{dtRemovable, true}, {dtFixed, false}, {dtRemote, false}, {dtCdRom, false}, {dtRamDisk, false},
               {dtUnknown, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(ListsDriveType(c.type, false), c.listed) << "type " << c.type;
    EXPECT_TRUE(ListsDriveType(c.type, true)) << "type " << c.type << " with all drives";
  }
}

TEST(DriveList, EachRowShowsTheDriveItsLabelOrShareAndItsFreeSpace) {
  const TMessageTable messages(EncodeMessageTable(BuiltInMessages()));
  // Message 83 takes the place of the label when the volume cannot be read. An empty label is
  // different: the volume was read and has no name, so the column stays blank.
  const std::string unreadable = messages.Message(83);
  // The label column is cut after 30 characters, here to "A label of more than thirty ch".
  const std::string longLabel = "A label of more than thirty characters";
  // A larger unit is used only above its threshold: exactly 1073741824 bytes still reads 1024.00
  // MB, while 1048577, one byte over a megabyte, reads 1.00 MB. A negative free space counts as
  // unknown and shows as 0.00 MB.
  const struct {
    TDriveFacts drive;
    Row row;
  } cases[] = {
      {{.root = "e:\\", .volumeLabel = "STICK", .freeSpace = 3LL << 30}, {"E:", "STICK", "3.00 GB"}},
      {{.root = "F:\\", .volumeLabel = "", .freeSpace = 1073741824}, {"F:", "", "1024.00 MB"}},
      {{.root = "G:\\", .volumeLabel = longLabel, .freeSpace = 2048}, {"G:", longLabel.substr(0, 30), "2.00 kB"}},
      {{.root = "N:\\", .universalName = "\\\\server\\share\\", .freeSpace = 1048577},
       {"N:", "\\\\server\\share\\", "1.00 MB"}},
      // An empty card reader: the volume cannot be read.
      {{.root = "A:\\"}, {"A:", unreadable, "0.00 MB"}},
      // The volume reads, its free space does not.
      {{.root = "H:\\", .volumeLabel = "CARD", .freeSpace = -1}, {"H:", "CARD", "0.00 MB"}},
  };
  for (const auto& c : cases) EXPECT_EQ(DriveListRow(c.drive, messages, '.'), c.row) << c.drive.root;
  // The last argument is the decimal separator: 1536 / 1024 = 1.5 is written with a comma.
  EXPECT_EQ(DriveListRow({.root = "E:\\", .volumeLabel = "X", .freeSpace = 1536}, messages, ',')[2], "1,50 kB");
}

// A: an empty card reader, C: fixed, E: a stick, F: a share, G: a CD drive, H: none, Z: the Linux
// root.
constexpr const char* kDrivesIni =
    "[drive A]\ntype=removable\nmedium=0\n"
    "[drive C]\nlabel=SYSTEM\n"
    "[drive E]\ntype=removable\nlabel=STICK\nfree=5000\n"
    "[drive F]\ntype=remote\nunc=\\\\server\\share\nfree=7000\n"
    "[drive G]\ntype=cdrom\nlabel=DISC\nfree=0\n"
    "[drive H]\ntype=none\n";

class HostDrives : public test::FreshMachine {
 protected:
  // Replaces the base SetUp instead of extending it, because the machine has to be made from this
  // file's own drive list.
  void SetUp() override { folder_ = test::UseFreshMachine(kDrivesIni); }
};

// Drive C has no type line and comes out as fixed. H, declared as none, and Q, not declared at
// all, both report dtNoRootDir, and neither is among the roots. The lower-case "a:\\" shows that
// the case of the letter does not matter.
TEST_F(HostDrives, MachineIniGivesTheRootsTypesLabelsAndShares) {
  using namespace platform;
  EXPECT_EQ(LogicalDriveRoots(), (std::vector<std::string>{"A:\\", "C:\\", "E:\\", "F:\\", "G:\\", "Z:\\"}));
  const struct {
    const char* root;
    std::uint32_t type;
    std::optional<std::string> label;
    std::optional<std::string> share;
  } cases[] = {
      {"a:\\", dtRemovable, std::nullopt, std::nullopt}, {"C:\\", dtFixed, "SYSTEM", std::nullopt},
      {"E:\\", dtRemovable, "STICK", std::nullopt},      {"F:\\", dtRemote, "", "\\\\server\\share\\"},
      {"G:\\", dtCdRom, "DISC", std::nullopt},           {"H:\\", dtNoRootDir, std::nullopt, std::nullopt},
      {"Q:\\", dtNoRootDir, std::nullopt, std::nullopt}, {"Z:\\", dtFixed, "", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.root);
    EXPECT_EQ(DriveTypeOf(c.root), c.type);
    EXPECT_EQ(VolumeLabel(c.root), c.label);
    EXPECT_EQ(UniversalName(c.root), c.share);
  }
}

TEST_F(HostDrives, AShareIsNamedOnlyOnTheNtFamilyAndAnEmptyDriveHasNoFreeSpace) {
  const TMessageTable messages(EncodeMessageTable(BuiltInMessages()));
  // Takes the whole way from the machine's drive to the row on screen. The flag tells whether the
  // system belongs to the NT family.
  const auto row = [&](const char* root, bool nt) { return DriveListRow(ReadDriveFacts(root, nt), messages, '.'); };
  EXPECT_EQ(row("F:\\", true), (Row{"F:", "\\\\server\\share\\", "6.84 kB"}));
  // Without the NT family no share name is looked up, and the row falls back to the volume label,
  // which is empty for F. The size stays the same: 7000 / 1024 = 6.84.
  EXPECT_EQ(row("F:\\", false), (Row{"F:", "", "6.84 kB"}));
  EXPECT_EQ(row("E:\\", true), (Row{"E:", "STICK", "4.88 kB"}));
  EXPECT_EQ(row("A:\\", true), (Row{"A:", messages.Message(83), "0.00 MB"}));
}

}  // namespace
}  // namespace corvane
