// The writer refuses exactly what the readers refuse, so that corvane-pack never writes a package
// the runtime rejects, nor rejects one the runtime would take.

#include <gtest/gtest.h>

#include <functional>

#include "RoundTripPackages.h"
#include "package/PackageContents.h"
#include "platform/Errors.h"
#include "support/FreshMachine.h"
#include "support/WrittenPackage.h"

namespace corvane::test {
namespace {

constexpr const char* kPackagePath = "C:\\pkg\\Names.exe";

// One component with one folder holding the packaged file a.txt.
PackageSpec PackageWithFolder() {
  PackageSpec spec = MinimalPackage();
  spec.files = {{"a.txt", std::string_view("a"), 0x58210000, std::nullopt}};
  spec.components = {{"Main", "", true, true, {}, {FolderSpec{"%APPFOLDER%", {}, {{"a.txt"}}, {}, {}}}}};
  return spec;
}

// Refers to the folder inside the spec, so changes and even a whole new folder tree land in the
// package.
FolderSpec& AppFolder(PackageSpec& spec) { return spec.components[0].folders[0]; }

void AddShortcut(PackageSpec& spec, const std::string& name) {
  ShortcutItem shortcut;
  shortcut.target = "a.txt";
  shortcut.name = name;
  AppFolder(spec).shortcuts.push_back(shortcut);
}

void AddWebShortcut(PackageSpec& spec, const std::string& name) {
  WebShortcutItem shortcut;
  shortcut.address = "http://x/";
  shortcut.name = name;
  AppFolder(spec).webShortcuts.push_back(shortcut);
}

// The file is listed in the package but placed in no folder, so that a refusal comes from its
// packaged name.
void AddPackagedFile(PackageSpec& spec, const std::string& name) {
  spec.files.push_back({name, std::string_view(""), 0x58210000, std::nullopt});
}

// A file type with one verb, or none when `verb` is empty.
void AddFileType(PackageSpec& spec, const std::string& extension, const std::string& verb = "") {
  FileTypeSpec type{true, "T", extension, "", 0, {}};
  if (!verb.empty()) type.verbs.push_back({verb, "", ""});
  spec.fileTypes.push_back(type);
}

// %APPFOLDER% and plain folders below it, `depth` folders in all (at least 2).
FolderSpec NestedFolders(int depth) {
  // Builds from the innermost folder outwards. For a depth of 64 there is one folder to begin
  // with, the loop wraps it 62 times (levels 63 down to 2), and %APPFOLDER% is the 64th. At depth
  // 2 the loop does not run.
  FolderSpec folder{"x", {}, {}, {}, {}};
  for (int level = depth - 1; level > 1; --level) folder = FolderSpec{"x", {folder}, {}, {}, {}};
  return FolderSpec{"%APPFOLDER%", {folder}, {}, {}, {}};
}

// A registry script of `depth` keys below `root`, each inside the one before.
void SetNestedKeys(PackageSpec& spec, const std::string& root, int depth) {
  // Starts with the innermost key, the only one that is itself recorded, and wraps it depth - 1
  // times. A depth of 512 therefore means 511 wraps; the root is not counted.
  RegistryKey key{"k", true, {}, {}};
  for (int level = 1; level < depth; ++level) key = RegistryKey{"k", false, {}, {key}};
  spec.registry = {{root, {key}}};
}

struct Case {
  const char* name;
  std::function<void(PackageSpec&)> change;
  bool accepted;
};

// The depth limits are tested from both sides: 64 folders pass and 65 fail, 512 keys pass and 513
// fail. Device names are refused in either case ("CON", "nul") and also with an extension behind
// them, as in CON.txt. Trailing dots and blanks are fine in shortcut names, and a root name may be
// in lower case.
const Case kCases[] = {
    {"a shortcut name ending in a dot", [](PackageSpec& s) { AddShortcut(s, "App."); }, true},
    {"a shortcut name ending in a blank", [](PackageSpec& s) { AddShortcut(s, "App "); }, true},
    {"a shortcut named as a device", [](PackageSpec& s) { AddShortcut(s, "CON"); }, false},
    {"a shortcut name with a folder", [](PackageSpec& s) { AddShortcut(s, "x/y"); }, false},
    {"a web shortcut name ending in a dot", [](PackageSpec& s) { AddWebShortcut(s, "Site."); }, true},
    {"a web shortcut named as a device", [](PackageSpec& s) { AddWebShortcut(s, "nul"); }, false},
    {"a packaged name with a device's stem", [](PackageSpec& s) { AddPackagedFile(s, "CON.txt"); }, false},
    {"an extension with a wildcard", [](PackageSpec& s) { AddFileType(s, ".a*b"); }, true},
    {"an extension without its dot", [](PackageSpec& s) { AddFileType(s, "doc"); }, false},
    {"an extension with a backslash", [](PackageSpec& s) { AddFileType(s, ".a\\b"); }, false},
    {"an extension with a line break", [](PackageSpec& s) { AddFileType(s, ".a\nb"); }, false},
    {"a verb with a blank", [](PackageSpec& s) { AddFileType(s, ".t", "print to"); }, true},
    {"a verb with a control character", [](PackageSpec& s) { AddFileType(s, ".t", "open\x01"); }, false},
    {"folders 64 deep", [](PackageSpec& s) { AppFolder(s) = NestedFolders(64); }, true},
    {"folders 65 deep", [](PackageSpec& s) { AppFolder(s) = NestedFolders(65); }, false},
    {"keys 512 deep", [](PackageSpec& s) { SetNestedKeys(s, "HKEY_CURRENT_USER", 512); }, true},
    {"keys 513 deep", [](PackageSpec& s) { SetNestedKeys(s, "HKEY_CURRENT_USER", 513); }, false},
    {"a root name in lower case", [](PackageSpec& s) { SetNestedKeys(s, "hkey_current_user", 1); }, true},
};

using NameRules = FreshMachine;

// Each case changes a fresh copy of the same valid package, so its one change decides the result.
// An accepted package must be written and then read back without an error; a refused one has to
// make the writer raise an Exception.
TEST_F(NameRules, TheWriterTakesWhatTheReadersTake) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    PackageSpec spec = PackageWithFolder();
    c.change(spec);
    try {
      WriteMachinePackage(spec, kPackagePath);
    } catch (const Exception& error) {
      // An error is right only for a case marked as refused; otherwise the writer's text is shown.
      EXPECT_FALSE(c.accepted) << error.what();
      // Nothing was written for this case, and the path may still hold the package of an earlier
      // one, so reading is skipped.
      continue;
    }
    // Reached only when the writer raised nothing, which is a failure for a case that should be
    // refused.
    EXPECT_TRUE(c.accepted) << "written";
    TPackageStream package;
    package.OpenPackage(kPackagePath);
    // Opening alone is not enough: the names and depths are part of the contents, so these are
    // read in full.
    EXPECT_NO_THROW(ReadPackageContents(package));
  }
}

}  // namespace
}  // namespace corvane::test
