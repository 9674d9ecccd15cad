// The shell's link object (under Wine or Windows) and the host's writer must produce the same
// header for the same properties and target.

#include "ContractFixture.h"
#include "package/LittleEndian.h"
#include "platform/ComApartment.h"
#include "platform/ShellLinks.h"

namespace corvane::platform {
namespace {

// Positions in the 76-byte ShellLinkHeader.
constexpr std::size_t kHeaderBytes = 0x4C;
constexpr std::size_t kClassIdAt = 4;
constexpr std::size_t kFlagsAt = 20;
constexpr std::size_t kAttributesAt = 24;
constexpr std::size_t kWriteTimeAt = 44;
constexpr std::size_t kFileSizeAt = 52;
constexpr std::size_t kIconIndexAt = 56;
constexpr std::size_t kShowCommandAt = 60;
constexpr std::size_t kHotKeyAt = 64;

// Only the bits the tests look at. The enum is unscoped, so its values combine with | into a plain
// number to mask the header's flags with.
enum LinkFlag : std::uint32_t {
  hasLinkInfo = 0x02,
  hasName = 0x04,
  hasWorkingDir = 0x10,
  hasArguments = 0x20,
  hasIconLocation = 0x40,
  isUnicode = 0x80,
};

class ShellLinksContract : public ContractTest {
 protected:
  // The icon index 7 and show command 5 are nonzero and different, so a value written to the wrong
  // field shows up in the header checks.
  ShellLinkProperties PropertiesFor(const std::string& target) const {
    return {.arguments = "/open x.txt",
            .description = "Opens x",
            .hotKey = 0,
            .iconPath = Path("icons.dll"),
            .iconIndex = 7,
            .path = target,
            .showCmd = 5,
            .workingDirectory = folder_};
  }

  ComApartment com_;
};

TEST_F(ShellLinksContract, HeaderCarriesTheProperties) {
  WriteFile(Path("target.exe"), "MZ");
  ASSERT_EQ(SaveShellLink(PropertiesFor(Path("target.exe")), Path("target.lnk")), ShellLinkResult::saved);
  const std::string link = ReadFile(Path("target.lnk"));
  ASSERT_GE(link.size(), kHeaderBytes);
  EXPECT_EQ(LittleEndian32(link, 0), kHeaderBytes);
  // The explicit length 16 keeps the zero bytes, since the string would otherwise end at the first
  // one. The class id's first three fields are little-endian, so 00021401 starts with the bytes 01
  // 14 02 00.
  EXPECT_EQ(link.substr(kClassIdAt, 16), std::string("\x01\x14\x02\0\0\0\0\0\xC0\0\0\0\0\0\0\x46", 16));
  const std::uint32_t expectedFlags =
      hasLinkInfo | hasName | hasWorkingDir | hasArguments | hasIconLocation | isUnicode;
  // Masking first lets a writer set further flags without failing the test.
  EXPECT_EQ(LittleEndian32(link, kFlagsAt) & expectedFlags, expectedFlags);
  EXPECT_EQ(LittleEndian32(link, kIconIndexAt), 7u);
  EXPECT_EQ(LittleEndian32(link, kShowCommandAt), 5u);
  EXPECT_EQ(LittleEndian16(link, kHotKeyAt), 0u);
}

TEST_F(ShellLinksContract, HeaderCarriesTheTargetsAttributesTimeAndSize) {
  if (RunningUnderWine()) GTEST_SKIP() << "Wine leaves the target's attributes, times and size zero";
  const std::string target = Path("target.exe");
  WriteFile(target, "hello world");
  // Read before the link is saved, as the value that the header has to repeat. A file without a
  // time makes value() fail here instead of comparing nothing.
  const FileTime written =
      File::Open(target, File::Access::Read, File::Disposition::OpenExisting).LastWriteTime().value();

  ASSERT_EQ(SaveShellLink(PropertiesFor(target), Path("target.lnk")), ShellLinkResult::saved);
  const std::string link = ReadFile(Path("target.lnk"));
  ASSERT_GE(link.size(), kHeaderBytes);
  EXPECT_TRUE(LittleEndian32(link, kAttributesAt) & attrArchive);
  // The time is stored as two 32-bit halves, the low one at 44 and the high one at 48. The high
  // half is widened before the shift, because shifting a 32-bit value by 32 is undefined.
  EXPECT_EQ(LittleEndian32(link, kWriteTimeAt) | std::uint64_t{LittleEndian32(link, kWriteTimeAt + 4)} << 32, written);
  // The length of "hello world" in bytes.
  EXPECT_EQ(LittleEndian32(link, kFileSizeAt), 11u);
}

TEST_F(ShellLinksContract, EmptyTextsGetNoStringEntry) {
  if (RunningUnderWine()) GTEST_SKIP() << "Wine writes an entry for every text it is given, empty or not";
  const std::string target = Path("target.exe");
  WriteFile(target, "x");
  // The working directory keeps its text, so its flag shows below that only the emptied texts lose
  // theirs.
  ShellLinkProperties properties = PropertiesFor(target);
  properties.arguments.clear();
  properties.description.clear();
  properties.iconPath.clear();

  ASSERT_EQ(SaveShellLink(properties, Path("plain.lnk")), ShellLinkResult::saved);
  const std::uint32_t flags = LittleEndian32(ReadFile(Path("plain.lnk")), kFlagsAt);
  EXPECT_EQ(flags & (hasName | hasArguments | hasIconLocation), 0u);
  EXPECT_TRUE(flags & hasWorkingDir);
}

TEST_F(ShellLinksContract, ReplacesAnExistingFile) {
  WriteFile(Path("old.lnk"), "not a link at all, and longer than nothing");
  // The target is never created, so saving must not depend on its existence. The old file begins
  // with "not ", which cannot be read as the header size 0x4C.
  ASSERT_EQ(SaveShellLink(PropertiesFor(Path("missing.exe")), Path("old.lnk")), ShellLinkResult::saved);
  EXPECT_EQ(LittleEndian32(ReadFile(Path("old.lnk")), 0), kHeaderBytes);
}

TEST_F(ShellLinksContract, MissingFolderIsNotSaved) {
  // The folder is missing, and the writer must neither create it nor report success.
  EXPECT_EQ(SaveShellLink(PropertiesFor(Path("target.exe")), Path("no such folder\\x.lnk")),
            ShellLinkResult::notSaved);
  EXPECT_FALSE(FileExists(Path("no such folder\\x.lnk")));
}

}  // namespace
}  // namespace corvane::platform
