/*
 * Each test writes a file type under the classes root, hands RestoreFileType a record of it and
 * reads the keys back. The record holds two texts for the description, the icon and each verb: the
 * one from before the installation and the one it wrote. A text that still equals the written one
 * goes back to the earlier text, or goes away where that is empty; a text changed since then
 * stays.
 */
#include <gtest/gtest.h>

#include "engine/RegistryKey.h"
#include "support/FreshMachine.h"
#include "uninstall/FileTypeRestore.h"

namespace corvane {
namespace {

using platform::hkeyClassesRoot;

std::optional<std::string> Default(const std::string& subKey) {
  // The empty value name stands for the key's default value, where a class keeps its description,
  // icon or command.
  return TRegistryKey::OpenForReading(hkeyClassesRoot, subKey).ReadText("", 1024);
}

void SetDefault(const std::string& subKey, const std::string& text) {
  // A failed ASSERT leaves only this helper: the test is marked as failed but runs on.
  ASSERT_TRUE(TRegistryKey::Create(hkeyClassesRoot, subKey).SetString("", text));
}

bool Exists(const std::string& subKey) { return TRegistryKey::OpenForReading(hkeyClassesRoot, subKey).IsOpen(); }

// What the installation wrote for ".qn": the class, its icon and two verbs.
void WriteAssociation(const std::string& className) {
  SetDefault(".qn", className);
  SetDefault(className, "Note");
  SetDefault(className + "\\DefaultIcon", "C:\\Q\\q.exe,1");
  SetDefault(className + "\\shell\\open\\command", "\"C:\\Q\\q.exe\" \"%1\"");
  SetDefault(className + "\\shell\\print\\command", "\"C:\\Q\\q.exe\" /p \"%1\"");
}

TLoggedFileType Record(const std::string& descriptionBefore, const std::string& iconBefore,
                       const std::string& openBefore) {
  // Texts come in pairs, before and then written. The print verb's earlier text is empty in each
  // record, so print counts as added by the installation.
  return {".qn",
          {descriptionBefore, "Note", iconBefore, "C:\\Q\\q.exe,1"},
          {{"open", openBefore, "\"C:\\Q\\q.exe\" \"%1\""}, {"print", "", "\"C:\\Q\\q.exe\" /p \"%1\""}}};
}

class FileTypeRestoreTest : public test::FreshMachine {};

TEST_F(FileTypeRestoreTest, AnAssociationThatWasNotThereGoesWithTheExtensionsKey) {
  WriteAssociation("qnfile");
  RestoreFileType(Record("", "", ""));
  EXPECT_FALSE(Exists("qnfile"));
  EXPECT_FALSE(Exists(".qn"));
  EXPECT_TRUE(Exists("")) << "the classes root stays";
}

TEST_F(FileTypeRestoreTest, AnAssociationThatWasThereBeforeIsRestoredExactly) {
  // No record mentions the edit verb, so the restore has to leave it alone.
  SetDefault("OldNote\\shell\\edit\\command", "notepad \"%1\"");
  WriteAssociation("OldNote");
  RestoreFileType(Record("Old note", "C:\\Old\\old.exe,0", "\"C:\\Old\\old.exe\" \"%1\""));
  EXPECT_EQ(Default(".qn"), "OldNote");
  EXPECT_EQ(Default("OldNote"), "Old note");
  EXPECT_EQ(Default("OldNote\\DefaultIcon"), "C:\\Old\\old.exe,0");
  EXPECT_EQ(Default("OldNote\\shell\\open\\command"), "\"C:\\Old\\old.exe\" \"%1\"");
  EXPECT_FALSE(Exists("OldNote\\shell\\print"));  // the verb the installation added
  EXPECT_EQ(Default("OldNote\\shell\\edit\\command"), "notepad \"%1\"");
}

TEST_F(FileTypeRestoreTest, WhatWasChangedSinceTheInstallationStays) {
  WriteAssociation("qnfile");
  // This command no longer equals the written text in the record. It stays, and so must the class
  // key above it and the extension that points to the class.
  SetDefault("qnfile\\shell\\open\\command", "\"C:\\Other\\other.exe\" \"%1\"");
  RestoreFileType(Record("", "", ""));
  EXPECT_EQ(Default("qnfile\\shell\\open\\command"), "\"C:\\Other\\other.exe\" \"%1\"");
  EXPECT_FALSE(Exists("qnfile\\shell\\print"));
  EXPECT_FALSE(Exists("qnfile\\DefaultIcon"));
  EXPECT_EQ(Default(".qn"), "qnfile");
}

}  // namespace
}  // namespace corvane
