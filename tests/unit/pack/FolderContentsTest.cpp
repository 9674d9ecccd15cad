/*
 * Checks the bytes that describe a component's folders and the rules for folder names. The tests
 * share a small package whose FileIndexTable turns file names into indices, and one application
 * folder with files, shortcuts and a web shortcut. The contents of a folder are checked first; the
 * folder tree test then reuses that encoder for its expected blocks, so it checks nesting and not
 * the contents again.
 */
#include "tools/pack/FolderContents.h"

#include <gtest/gtest.h>

#include "platform/Errors.h"
#include "support/PackageBytes.h"
#include "tools/pack/Compression.h"

namespace corvane {
namespace {

using test::Bytes;

// File indices: app.ico 0 (a support file), app.exe 1, lib.dll 2, then the two uninstallers.
PackageSpec SpecWithFiles() {
  PackageSpec spec;
  spec.support.icon = PackagedFile{"app.ico", std::string_view("icon"), 0, std::nullopt};
  spec.files = {{"app.exe", std::string_view("exe"), 0, std::nullopt},
                {"lib.dll", std::string_view("dll"), 0, std::nullopt}};
  return spec;
}

FolderSpec AppFolder() {
  FolderSpec folder{"%APPFOLDER%", {}, {}, {}, {}};
  folder.files = {{"app.exe", OverwriteRule::Older, true, false},
                  {"lib.dll", OverwriteRule::Never, false, true},
                  {"app.ico", OverwriteRule::Always, false, false}};
  folder.shortcuts = {{"app.exe", "App", "Runs it", "%APPFOLDER%\\x", 3, "app.ico"}};
  folder.webShortcuts = {{"https://q.example/", "Home", 0, ""}};
  return folder;
}

TEST(EncodeFolderContents, WritesFilesShortcutsAndWebShortcuts) {
  PackageSpec spec = SpecWithFiles();
  FileIndexTable files(spec);
  // A file is a flag byte and a two-byte index, low byte first. 0x80 marks a file; rule Older with
  // kept adds 5, rule Never with registered adds 10. 0x40 marks a shortcut and 0x20 a web
  // shortcut, whose texts each follow a length byte: "%APPFOLDER%\x" has 13. The web shortcut
  // names no icon file, so 0xFFFF takes the place of its index.
  std::string expected = Bytes({0x85, 1, 0}) +  // older, kept at uninstall
                         Bytes({0x8A, 2, 0}) +  // never replaced, registered
                         Bytes({0x80, 0, 0}) +  // a support file by its index
                         Bytes({0x40, 1, 0, 3}) + "App" + Bytes({7}) + "Runs it" + Bytes({13}) + "%APPFOLDER%\\x" +
                         Bytes({3, 0, 0}) +  //
                         Bytes({0x20, 18}) + "https://q.example/" + Bytes({4}) + "Home" + Bytes({0, 0xFF, 0xFF});
  EXPECT_EQ(EncodeFolderContents(AppFolder(), files, "test"), expected);
}

TEST(EncodeComponentFolders, NestsLevelsAndEndsEachWithOrWithoutContents) {
  PackageSpec spec = SpecWithFiles();
  FolderSpec app = AppFolder();
  FolderSpec data{"data", {}, {{"lib.dll", OverwriteRule::Always, false, false}}, {}, {}};
  app.folders = {FolderSpec{"sub", {}, {}, {}, {}}, data};
  ComponentSpec component;
  component.name = "Main";
  component.folders = {app, FolderSpec{"%APPMENU%", {}, {}, {}, {}}};
  FileIndexTable files(spec);

  // Subfolders come between a folder's name and its own ending, so the block of %APPFOLDER%
  // follows "sub" and "data". An ending is 255 for an empty folder, or 254 and a compressed block;
  // names stay uncompressed.
  std::string expected = Bytes({11}) + "%APPFOLDER%" +                                   //
                         Bytes({3}) + "sub" + Bytes({255}) +                              // empty folder
                         Bytes({4}) + "data" + Bytes({254}) + CompressedBlock(Bytes({0x80, 2, 0})) +
                         Bytes({254}) + CompressedBlock(EncodeFolderContents(AppFolder(), files, "test")) +
                         Bytes({9}) + "%APPMENU%" + Bytes({255}) +  //
                         Bytes({255});                              // end of the root level
  EXPECT_EQ(EncodeComponentFolders(component, files), expected);
}

TEST(EncodeComponentFolders, FirstLevelNamesStartWithAPlaceholderAndStayBelowIt) {
  PackageSpec spec = SpecWithFiles();
  FileIndexTable files(spec);
  // A path below the placeholder is allowed, but it needs a backslash right after the closing
  // percent sign, and no part may be empty or "..".
  const std::pair<const char*, bool> cases[] = {
      {"%APPFOLDER%", true},
      {"%APPFOLDER%\\bin\\x64", true},
      {"%PROGRAMSMENU%\\Quill Notes", true},
      {"bin", false},
      {"%APPFOLDER%bin", false},
      {"%APPFOLDER%\\..\\Windows", false},
      {"%APPFOLDER%\\", false},
      {"%APP FOLDER%", false},
      {"%%\\bin", false},
      {"%APPFOLDER%\\a/b", false},
  };
  for (const auto& [name, valid] : cases) {
    ComponentSpec component;
    component.folders = {FolderSpec{name, {}, {}, {}, {}}};
    if (valid) {
      EXPECT_NO_THROW(EncodeComponentFolders(component, files)) << name;
    } else {
      EXPECT_THROW(EncodeComponentFolders(component, files), Exception) << name;
    }
  }
}

TEST(EncodeComponentFolders, DeeperNamesAreSingleFolderNames) {
  PackageSpec spec = SpecWithFiles();
  FileIndexTable files(spec);
  // A backslash is refused here, though a first-level name may hold one: a deeper level must be
  // its own FolderSpec.
  for (const char* name : {"a\\b", "..", "x:y", ""}) {
    ComponentSpec component;
    component.folders = {FolderSpec{"%APPFOLDER%", {FolderSpec{name, {}, {}, {}, {}}}, {}, {}, {}}};
    EXPECT_THROW(EncodeComponentFolders(component, files), Exception) << name;
  }
}

}  // namespace
}  // namespace corvane
