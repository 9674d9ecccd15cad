// Texts that the installation log keeps on lines of their own, a web shortcut's address (a line
// of its .url file) and registry names (lines of the registry and of the log) are refused at read
// time when they could end their line early.

#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "SectionBytes.h"
#include "SectionParts.h"
#include "package/FolderItems.h"
#include "package/PackageErrors.h"
#include "package/PackageHeader.h"
#include "package/RegistryScript.h"
#include "support/FixturePackage.h"

namespace corvane::test {
namespace {

// Everything the readers take before the file data: a header whose settings tokens 1 to 14 are
// given, no support files, then the sections.
struct PackageFront {
  // Settings token n is tokens[n - 1], so the error for token 12 belongs to tokens[11]. These
  // defaults have to be readable as they stand, because each case changes one part and leaves the
  // rest.
  std::array<std::string, 14> tokens = {"Acme", "", "Notes", "", "1.0", "45000", "", "", "", "", "",
                                        "%PROGRAMFILES%\\Notes", "", "%PROGRAMSMENU%\\Notes"};
  SectionParts sections = MinimalSections();

  // Lays out the header in the order ReadHeader takes it, with each settings token closed by a
  // form feed and the whole settings text by a zero byte. The sections follow directly, with no
  // gap.
  std::string Bytes() const {
    std::string settings;
    for (const std::string& token : tokens) settings += UpToFormFeed(token);
    const std::string header = Block("") + Block(settings + '\0') + U8(0) + std::string(68, '\0') + U8(0) + U8(0) +
                               std::string(39, '\0') + U8(0);
    return header + sections.Joined();
  }
};

// The order matters: both readers share one stream, and the sections are read from wherever the
// header reader stopped. An error from either one reaches the caller.
void ReadFront(const PackageFront& front) {
  FixturePackage package(front.Bytes());
  ReadHeader(package.Stream());
  ReadPackageSections(package.Stream(), kSupportFileNames, ExpandTestPlaceholder);
}

// 254 announces a contents block, which also ends the folder it belongs to. The closing 255 ends
// the first level, where %APPFOLDER% itself stands.
std::string AppFolderWith(const std::string& contents) {
  return Counted("%APPFOLDER%") + U8(254) + Block(contents) + U8(255);
}

// The zero byte opens a root key, and its name is followed by the operation byte without a
// terminator. The name under test does need its zero byte.
std::string ScriptWithName(std::uint8_t operation, std::string_view name) {
  return Block(U8(0) + "HKEY_CURRENT_USER" + U8(operation) + std::string(name) + '\0' + U8(soRecordValue));
}

// A complete record with no icon (0xFFFF) and one verb that runs file 1, so that only the two
// given texts can be at fault.
std::string FileTypeWith(std::string_view description, std::string_view parameters) {
  return Block(U8(1) + UpToFormFeed(description) + UpToFormFeed(".doc") + U16(0xFFFF) + U8(0) + U8(1) +
               UpToFormFeed("open") + U16(1) + UpToFormFeed(parameters));
}

struct Case {
  const char* name;
  std::function<void(PackageFront&)> damage;
  // Part of the expected error text; it is searched for inside what(), so surrounding context may
  // be left out.
  const char* message;
};

// A lone carriage return, a lone line feed and the pair are each tried. Folder and shortcut names
// have no line break message of their own: they fail the stricter rule for plain names, hence the
// different wording. Registry names refuse control characters beyond line breaks too, which the
// last case shows with 0x01.
const Case kCases[] = {
    {"the company name", [](PackageFront& f) { f.tokens[0] = "Acme\r\nSoft"; },
     "settings token 1 (the company name) holds a line break"},
    {"the product name", [](PackageFront& f) { f.tokens[2] = "Notes\n2"; },
     "settings token 3 (the product name) holds a line break"},
    {"the version", [](PackageFront& f) { f.tokens[4] = "1.0\r"; }, "settings token 5 (the version) holds a line break"},
    {"the application folder", [](PackageFront& f) { f.tokens[11] = "%PROGRAMFILES%\\A\nB"; },
     "settings token 12 (the %APPFOLDER% path) holds a line break"},
    {"the common application folder", [](PackageFront& f) { f.tokens[12] = "%COMMONFILES%\\A\nB"; },
     "settings token 13 (the %APPCOMMONFOLDER% path) holds a line break"},
    {"the application menu folder", [](PackageFront& f) { f.tokens[13] = "%PROGRAMSMENU%\\A\r"; },
     "settings token 14 (the %APPMENU% path) holds a line break"},
    {"a component name",
     [](PackageFront& f) { f.sections.components = U8(1) + Block(U8(3) + Counted("Base\r\nS") + U8(0)); },
     "the record of component 0: the name holds a line break"},
    {"a folder name", [](PackageFront& f) { f.sections.folders = Counted("%APPFOLDER%\\a\nb") + U8(255) + U8(255); },
     "does not begin with a placeholder followed by plain folder names"},
    {"a shortcut name", [](PackageFront& f) { f.sections.folders = AppFolderWith(ShortcutItem(1, "App\r\n")); },
     "is not a plain file name"},
    {"a web shortcut name", [](PackageFront& f) { f.sections.folders = AppFolderWith(WebItem("http://x/", "Si\nte")); },
     "is not a plain file name"},
    {"a web shortcut's address",
     [](PackageFront& f) { f.sections.folders = AppFolderWith(WebItem("http://x/\r\nIconFile=C:\\x.ico", "Site")); },
     "the contents of folder \"%APPFOLDER%\": a web shortcut's address holds a line break"},
    {"a file type's description", [](PackageFront& f) { f.sections.fileTypes = FileTypeWith("Doc\nument", "\"%1\""); },
     "the file types: a file type's description holds a line break"},
    {"a verb's parameters", [](PackageFront& f) { f.sections.fileTypes = FileTypeWith("Document", "\"%1\"\r\n/x"); },
     "the file types: the parameters of verb \"open\" hold a line break"},
    {"the uninstall command's parameters",
     [](PackageFront& f) { f.sections.uninstallCommand = U16(1) + Block("/quiet\r\n") + U8(0); },
     "the uninstall command's parameters hold a line break"},
    {"a registry key name",
     [](PackageFront& f) {
       // Written out as it is, this name would close its bracketed heading after Adv and begin a
       // second heading on the next line.
       f.sections.registryScript = ScriptWithName(soSubkey, "Adv]\r\n[HKEY_LOCAL_MACHINE\\Software\\Injected");
     },
     "the registry script: a key name holds a control character"},
    {"a registry value name", [](PackageFront& f) { f.sections.registryScript = ScriptWithName(soValueName, "v\n"); },
     "the registry script: a value name holds a control character"},
    {"a registry value name with another control character",
     [](PackageFront& f) { f.sections.registryScript = ScriptWithName(soValueName, "v\x01"); },
     "the registry script: a value name holds a control character"},
};

TEST(PackageTexts, ALineBreakWhereTheRuntimeWritesALineIsAMalformedPackage) {
  // The undamaged front must read without an error; otherwise the cases below could fail for a
  // reason that has nothing to do with their damage.
  ASSERT_NO_THROW(ReadFront(PackageFront{}));
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    // A new front for each case keeps one case's damage out of the next.
    PackageFront front;
    c.damage(front);
    try {
      ReadFront(front);
      // Reached only if the reader accepted the damaged text. The failure is recorded and the loop
      // goes on to the next case.
      ADD_FAILURE() << "read without an error";
    } catch (const ECorruptPackage& error) {
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
    }
  }
}

}  // namespace
}  // namespace corvane::test
