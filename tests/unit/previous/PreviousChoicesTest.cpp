/*
 * Checks how the choices recorded by an earlier installation are merged into the lists a package
 * brings along. Each test builds such a list, hands it over together with logged records and then
 * inspects the same list, which is changed in place. Names are matched without regard to case.
 * Folders and file types the package does not have are appended, and carried-over file types and
 * verbs are marked as such.
 */
#include <gtest/gtest.h>

#include "previous/PreviousChoices.h"

namespace corvane {
namespace {

TEST(PreviousChoicesTest, FoldersTakeTheLoggedPathsAndUnknownOnesAreAdded) {
  TSpecialFolders folders;
  folders.Add("%APPFOLDER%", {"Application", "C:\\Program Files\\Tool", false});
  folders.Add("%APPMENU%", {"Menu", "C:\\Menu", false});
  // "*D:\\Tools\\" yields the shared flag from its star and the path D:\Tools without the closing
  // backslash. The empty path logged for %APPMENU% leaves the package's C:\Menu in place, and
  // %DATA% becomes a third folder.
  TakeOverFolders({{"%appfolder%", "Other caption", "*D:\\Tools\\"}, {"%APPMENU%", "Menu", ""}, {"%DATA%", "Data", "E:\\Data"}},
                  folders);
  const TSpecialFolder* application = folders.Find("%APPFOLDER%");
  EXPECT_EQ(application->path, "D:\\Tools");
  EXPECT_TRUE(application->shared);
  // The caption stays the package's own, although the log holds "Other caption" for this folder.
  EXPECT_EQ(application->displayName, "Application");
  EXPECT_EQ(folders.Find("%APPMENU%")->path, "C:\\Menu");
  ASSERT_EQ(folders.size(), 3u);
  EXPECT_EQ(folders.Find("%DATA%")->path, "E:\\Data");
  EXPECT_EQ(folders.Find("%DATA%")->displayName, "Data");
}

TComponentData Component(const std::string& name, bool selectable, bool selected) {
  TComponentData component;
  component.name = name;
  component.selectable = selectable;
  component.selected = selected;
  return component;
}

TEST(PreviousChoicesTest, ComponentsTakeTheLoggedSelectionAndInstalledBeforeFlags) {
  std::vector<TComponentData> components;
  components.push_back(Component("Core", false, true));
  components.push_back(Component("Help", true, true));
  components.push_back(Component("Samples", true, false));
  components.push_back(Component("Extras", true, true));
  // The letters decide both flags. An empty text clears the selection of Help, "s" selects Samples
  // and marks it as installed before, and "R" marks Extras as installed before but deselects it.
  // The case of names and letters makes no difference.
  TakeOverComponents({{"core", ""}, {"HELP", ""}, {"Samples", "s"}, {"Extras", "R"}, {"Unknown", "S"}}, components);
  EXPECT_TRUE(components[0].selected);  // not selectable: keeps the package's flag
  EXPECT_FALSE(components[0].installedBefore);
  EXPECT_FALSE(components[1].selected);
  EXPECT_FALSE(components[1].installedBefore);
  EXPECT_TRUE(components[2].selected);
  EXPECT_TRUE(components[2].installedBefore);
  EXPECT_FALSE(components[3].selected);
  EXPECT_TRUE(components[3].installedBefore);
}

TEST(PreviousChoicesTest, FileTypesKeepTheirSavedStateAndUnknownOnesAreCarriedOver) {
  std::vector<TListEntry<TFileType>> fileTypes(1);
  fileTypes[0].object.extension = ".tol";
  fileTypes[0].object.verbs.push_back({"open", TFileTypeAction{}});
  // The four lines are kept by position, so "old" is the first and "oldicon" the third. Print is a
  // verb the package's .tol lacks, while Open matches its "open".
  TLoggedFileType known{".TOL", {"old", "new", "oldicon", "newicon"}, {{"Open", "was", "is"}, {"Print", "p0", "p1"}}};
  TLoggedFileType unknown{".xyz", {"a", "b", "c", "d"}, {}};
  TakeOverFileTypes({known, unknown}, fileTypes);

  const TFileType& tol = fileTypes[0].object;
  EXPECT_TRUE(tol.associate);
  EXPECT_FALSE(tol.carriedOver);
  EXPECT_TRUE(tol.savedState);
  EXPECT_EQ(tol.firstSavedLine, "old");
  EXPECT_EQ(tol.thirdSavedLine, "oldicon");
  // The saved text starts with the extension as the log spells it, then the four lines, joined by
  // "\r\n" with none at the end.
  EXPECT_EQ(tol.savedText, ".TOL\r\nold\r\nnew\r\noldicon\r\nnewicon");
  ASSERT_EQ(tol.verbs.size(), 2u);
  EXPECT_FALSE(tol.verbs[0].object.carriedOver);
  EXPECT_EQ(tol.verbs[0].object.firstSavedLine, "was");
  EXPECT_EQ(tol.verbs[0].object.savedText, "Open\r\nwas\r\nis");
  // A verb taken from the log is entered under its name in lower case.
  EXPECT_EQ(tol.verbs[1].text, "print");
  EXPECT_TRUE(tol.verbs[1].object.carriedOver);
  EXPECT_TRUE(tol.verbs[1].object.savedState);

  ASSERT_EQ(fileTypes.size(), 2u);
  // The appended type has no entry text; its extension is found in the first line of the saved
  // text.
  EXPECT_EQ(fileTypes[1].text, "");
  EXPECT_TRUE(fileTypes[1].object.carriedOver);
  EXPECT_EQ(fileTypes[1].object.savedText, ".xyz\r\na\r\nb\r\nc\r\nd");
}

}  // namespace
}  // namespace corvane
