/*
 * Damages one section at a time in an otherwise readable set and checks that reading stops with
 * ECorruptPackage and a message that names the fault. Each case edits a fresh copy of
 * MinimalSections; the copy is then joined into bytes and read as a whole. The small helpers above
 * the table build folder trees, registry scripts and file-type records that are well formed up to
 * the point a case wants broken.
 */
#include <gtest/gtest.h>

#include <functional>

#include "SectionBytes.h"
#include "SectionParts.h"
#include "package/FolderItems.h"
#include "package/PackageErrors.h"
#include "package/RegistryScript.h"

namespace corvane::test {
namespace {

// A component folder tree: one first-level folder with the given level bytes after its name.
std::string FirstLevel(std::string_view name, const std::string& level) { return Counted(name) + level + U8(255); }
// 254 with its contents block ends %APPFOLDER%, and the 255 that FirstLevel adds ends the level
// around it, so no further end byte is needed here.
std::string AppFolderWith(const std::string& contents) { return FirstLevel("%APPFOLDER%", U8(254) + Block(contents)); }

// Each name opens a folder inside the one before it. The 255 bytes close those folders and, with
// the one extra, the folder that holds them: a depth of 2 gives two names and three end bytes.
std::string NestedFolders(int depth) {
  std::string levels;
  for (int i = 0; i < depth; ++i) levels += Counted("x");
  return levels + std::string(static_cast<std::size_t>(depth) + 1, '\xFF');
}

// The keys are never closed again. With 513 of them the limit of 512 is passed at the last one,
// before the missing ends could matter.
std::string NestedKeys(int depth) {
  std::string keys;
  for (int i = 0; i < depth; ++i) keys += U8(soSubkey) + std::string("k") + '\0';
  return keys;
}

// Starts a record with the associate flag and a description; the case supplies the rest from the
// extension on, cut off or wrong as it needs.
std::string FileType(const std::string& afterDescription) { return U8(1) + UpToFormFeed("Doc") + afterDescription; }

struct Case {
  const char* name;
  // Changes the sections in place. A case may also end the file after a section, for faults that
  // later bytes would otherwise hide.
  std::function<void(SectionParts&)> damage;
  const char* message;
};

// The minimal package has one component and two files, so dependency 1 and file index 2 are the
// first values out of range. 0xFFFF means no file for an icon, but a shortcut target and the
// uninstall command refuse it. Two wordings tell the failures apart: a record that ends too early
// inside its block is "cut short", while the stream itself "runs past the end of the file".
// Operations under an unknown registry root are still parsed, so a truncated one there is reported
// as well.
const Case kCases[] = {
    {"a dependency naming no component",
     [](SectionParts& p) { p.components = U8(1) + Block(U8(3) + Counted("Base") + U8(1) + U8(1)); },
     "the record of component 0: dependency 1 names no component (there are 1)"},
    {"a component record cut short", [](SectionParts& p) { p.components = U8(1) + Block(U8(3) + U8(10) + "Base"); },
     "the record of component 0 is cut short"},
    {"a packaged file name with a folder",
     [](SectionParts& p) { p.packagedFiles = Block("bin\\app.exe") + ZeroFileTable(2); },
     "the packaged file name \"bin\\app.exe\" is not a plain file name"},
    {"a packaged file name with a slash",
     [](SectionParts& p) { p.packagedFiles = Block("bin/app.exe") + ZeroFileTable(2); }, "\"bin/app.exe\" is not"},
    {"a packaged file name with a drive",
     [](SectionParts& p) { p.packagedFiles = Block("C:app.exe") + ZeroFileTable(2); }, "\"C:app.exe\" is not"},
    {"a packaged file name ..", [](SectionParts& p) { p.packagedFiles = Block("..") + ZeroFileTable(2); },
     "\"..\" is not"},
    {"an empty packaged file name",
     [](SectionParts& p) { p.packagedFiles = Block("a.exe\n\nb.exe") + ZeroFileTable(4); }, "\"\" is not"},
    {"more packaged files than file indices",
     [](SectionParts& p) { p.packagedFiles = Block(std::string(140000, '\n')); },
     "the packaged file names list more than 65535 files"},
    {"a file table that runs past the end of the file",
     [](SectionParts& p) {
       // One name goes with ZeroFileTable(2) in the cases above, so the table is too small here.
       // Ending the file after it matters: otherwise the bytes of the next section would be read
       // as the missing part of the table.
       p.packagedFiles = Block("app.exe") + ZeroFileTable(1);
       p.EndAfter(&SectionParts::packagedFiles);
     },
     "the packaged files section runs past the end of the file"},
    {"a first-level folder without a placeholder", [](SectionParts& p) { p.folders = FirstLevel("Data", U8(255)); },
     "the folders of component 0: folder \"Data\" does not begin with a placeholder followed by plain folder names"},
    {"a first-level folder reaching up",
     [](SectionParts& p) { p.folders = FirstLevel("%APPFOLDER%\\..\\Windows", U8(255)); },
     "folder \"%APPFOLDER%\\..\\Windows\" does not begin with a placeholder"},
    {"a deeper folder with a separator",
     [](SectionParts& p) { p.folders = FirstLevel("%APPFOLDER%", Counted("a\\b") + U8(255) + U8(255)); },
     "the folders of component 0: folder \"a\\b\" is not a plain folder name"},
    {"a deeper folder ..",
     [](SectionParts& p) { p.folders = FirstLevel("%APPFOLDER%", Counted("..") + U8(255) + U8(255)); },
     "folder \"..\" is not a plain folder name"},
    {"a deeper folder without a name",
     [](SectionParts& p) { p.folders = FirstLevel("%APPFOLDER%", Counted("") + U8(255) + U8(255)); },
     "folder \"\" is not a plain folder name"},
    {"folders nested too deep", [](SectionParts& p) { p.folders = FirstLevel("%APPFOLDER%", NestedFolders(64)); },
     "the folders of component 0: folders are nested deeper than 64 levels"},
    {"a folder tree cut off by the end of the file",
     [](SectionParts& p) {
       // Only the folder's name is written, without a 254 or 255 behind it, so the reader still
       // expects a level byte when the file ends.
       p.folders = Counted("%APPFOLDER%");
       p.EndAfter(&SectionParts::folders);
     },
     "the component folders section runs past the end of the file"},
    {"a file item beyond the file table", [](SectionParts& p) { p.folders = AppFolderWith(FileItem(0, 2)); },
     "the contents of folder \"%APPFOLDER%\": file index 2 is beyond the 2 files of the package"},
    {"a file item cut short", [](SectionParts& p) { p.folders = AppFolderWith(U8(ikFile) + U8(1)); },
     "the contents of folder \"%APPFOLDER%\" is cut short"},
    {"a shortcut without a target", [](SectionParts& p) { p.folders = AppFolderWith(ShortcutItem(0xFFFF, "App")); },
     "file index 65535 is beyond the 2 files"},
    {"a shortcut named with a folder", [](SectionParts& p) { p.folders = AppFolderWith(ShortcutItem(1, "..\\x")); },
     "\"..\\x.lnk\" is not a plain file name"},
    {"a web shortcut named with a folder",
     [](SectionParts& p) { p.folders = AppFolderWith(WebItem("http://x/", "a/b")); },
     "\"a/b.url\" is not a plain file name"},
    {"a root folder's contents cut short",
     [](SectionParts& p) { p.folders = U8(254) + Block(U8(ikWebShortcut) + Counted("http://x/")); },
     "the contents of a component's root folder is cut short"},
    {"a registry value cut short",
     [](SectionParts& p) { p.registryScript = Block(U8(0) + "HKEY_CURRENT_USER" + U8(soDWordValue) + U16(1)); },
     "the registry script is cut short"},
    {"registry raw bytes beyond the script",
     [](SectionParts& p) {
       // The value announces 100 raw bytes but the script holds only two more, so the length has
       // to be checked against the rest of the block.
       p.registryScript = Block(U8(0) + "HKEY_CURRENT_USER" + U8(soBinaryValue) + U32(100) + "ab");
     },
     "the registry script is cut short"},
    {"a registry name without its end",
     [](SectionParts& p) { p.registryScript = Block(U8(0) + "HKEY_CURRENT_USER" + U8(soValueName) + "abc"); },
     "the registry script is cut short"},
    {"a registry operation cut short in an unknown root",
     [](SectionParts& p) { p.registryScript = Block(U8(0) + "HKEY_USERS" + U8(soDWordValue)); },
     "the registry script is cut short"},
    {"registry keys nested too deep",
     [](SectionParts& p) { p.registryScript = Block(U8(0) + "HKEY_CURRENT_USER" + NestedKeys(513)); },
     "the registry script: keys are nested deeper than 512 levels"},
    {"a file-type record cut short",
     [](SectionParts& p) { p.fileTypes = Block(FileType(UpToFormFeed(".doc") + U16(0xFFFF))); },
     "the file types is cut short"},
    {"a file-type text without its form feed", [](SectionParts& p) { p.fileTypes = Block(U8(1) + "Doc"); },
     "the file types is cut short"},
    {"a file-type icon beyond the file table",
     [](SectionParts& p) { p.fileTypes = Block(FileType(UpToFormFeed(".doc") + U16(2) + U8(0) + U8(0))); },
     "the file types: file index 2 is beyond the 2 files of the package"},
    {"a verb's program beyond the file table",
     [](SectionParts& p) {
       // The icon is 0xFFFF and passes, which leaves the verb's program, index 7 of 2 files, as
       // the only fault.
       p.fileTypes = Block(FileType(UpToFormFeed(".doc") + U16(0xFFFF) + U8(0) + U8(1) + UpToFormFeed("open") + U16(7) +
                                    UpToFormFeed("")));
     },
     "the file types: file index 7 is beyond"},
    {"an extension without its dot",
     [](SectionParts& p) { p.fileTypes = Block(FileType(UpToFormFeed("doc") + U16(0xFFFF) + U8(0) + U8(0))); },
     "the file types: the extension \"doc\" is not a dot followed by a name"},
    {"a verb that is a key path",
     [](SectionParts& p) {
       // A verb has to be one key name; with the backslash, open\x would name a key below another.
       p.fileTypes = Block(FileType(UpToFormFeed(".doc") + U16(0xFFFF) + U8(0) + U8(1) + UpToFormFeed("open\\x") +
                                    U16(1) + UpToFormFeed("")));
     },
     "the file types: the verb \"open\\x\" is not a single key name"},
    {"a negative prerequisite count", [](SectionParts& p) { p.prerequisites = U8(0) + U32(0xFFFFFFFF); },
     "the prerequisite count -1 is negative"},
    {"a prerequisite count far beyond the file", [](SectionParts& p) { p.prerequisites = U8(0) + U32(0x7FFFFFFF); },
     "the prerequisite count 2147483647 cannot fit in the rest of the file"},
    {"prerequisite records cut off by the end of the file",
     [](SectionParts& p) {
       // The count is read as a signed number, which is why 0xFFFFFFFF is reported as -1 in the
       // case above. A count of 1 gets past the checks on the count itself, so the fault appears
       // only while the record is being read.
       p.prerequisites = U8(0) + U32(1);
       // A record begins with eight blocks, so the reader is still asking for the sixth when the
       // bytes run out.
       for (int block = 0; block < 5; ++block) p.prerequisites += Block("five of the eight blocks");
       // Without this the finish options and the sections after them would be taken for the
       // missing blocks, and the error would be a different one or none.
       p.EndAfter(&SectionParts::prerequisites);
     },
     "the prerequisites section runs past the end of the file"},
    {"a program to run beyond the file table", [](SectionParts& p) { p.finishOptions = U8(0x04) + U16(2) + Block(""); },
     "the program to run at the end: file index 2 is beyond the 2 files of the package"},
    {"an uninstall command beyond the file table",
     [](SectionParts& p) { p.uninstallCommand = U16(0xFFFF) + Block("") + U8(0); },
     "the uninstall command: file index 65535 is beyond the 2 files of the package"},
    {"refusal texts cut off by the end of the file",
     [](SectionParts& p) { p.updateRule = U8(0x02) + U16(0) + Block("Refused."); },
     "the update rule section runs past the end of the file"},
    {"a block longer than the rest of the file", [](SectionParts& p) { p.registryScript = U32(1000) + "ab"; },
     "a compressed block is longer than the rest of the file"},
};

TEST(ReadPackageSections, MalformedSectionsStopWithAnErrorNamingTheFault) {
  // Shows that the untouched sections are readable, so a failure below comes from the damage and
  // not from the common base.
  ASSERT_NO_THROW(ReadSectionBytes(MinimalSections().Joined()));
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    // Built anew for each case, since damage changes the parts in place.
    SectionParts parts = MinimalSections();
    c.damage(parts);
    try {
      ReadSectionBytes(parts.Joined());
      // Reading damaged sections to the end counts as a failure too, but a nonfatal one, so the
      // remaining cases still run.
      ADD_FAILURE() << "read without an error";
    } catch (const ECorruptPackage& error) {
      // Only part of the message has to match. The full text is printed on a mismatch, which shows
      // the fault that was reported instead.
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
    }
  }
}

}  // namespace
}  // namespace corvane::test
