/*
 * One call of RemoveFoldersLeftEmpty gets an application folder, a list of further folders and the
 * system's own folders. The test builds a tree beforehand and then checks which folders went and
 * which stayed.
 */
#include <gtest/gtest.h>

#include "engine/RegistryKey.h"
#include "platform/Files.h"
#include "support/FreshMachine.h"
#include "support/MachineFiles.h"
#include "uninstall/FolderCleanup.h"

namespace corvane {
namespace {

class FolderCleanupTest : public test::FreshMachine {};

TEST_F(FolderCleanupTest, EmptiedFoldersGoUpToTheSystemsOwnAndFoldersWithAnythingInThemStay) {
  const std::string userDesktop =
      *TRegistryKey::OpenForReading(platform::hkeyCurrentUser, kShellFoldersKey).ReadText("Desktop", 261);
  const TSystemFolders system = ResolveSystemFolders();
  ASSERT_NE(system.desktop, userDesktop) << "the run uses the common desktop; the user's must stay too";
  const std::string app = system.programFiles + "\\Acme\\Tool";
  for (const std::string& folder : {system.programFiles + "\\Acme", app, app + "\\Plugins", app + "\\Plugins\\Empty",
                                   app + "\\Docs", system.programFiles + "\\Acme\\Other"})
    ASSERT_TRUE(platform::MakeDirectory(folder)) << folder;
  // This file keeps Acme\Other filled, so the way up from Tool has to end at Acme.
  test::WriteMachineFile(system.programFiles + "\\Acme\\Other\\mine.txt", "the user's");

  // Docs is named in the list, while Plugins and Plugins\Empty are not. Tool can only go if all
  // three go first, the deepest before its parent.
  RemoveFoldersLeftEmpty(app, {userDesktop, system.programs, app + "\\Docs"}, system);

  EXPECT_FALSE(platform::DirectoryExists(app));
  EXPECT_TRUE(platform::FileExists(system.programFiles + "\\Acme\\Other\\mine.txt"));
  for (const std::string& kept : {userDesktop, system.programs, system.programFiles})
    EXPECT_TRUE(platform::DirectoryExists(kept)) << kept;
}

}  // namespace
}  // namespace corvane
