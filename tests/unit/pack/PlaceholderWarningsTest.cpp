#include "tools/pack/PlaceholderWarnings.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

TEST(PlaceholderWarnings, NameEachTokenTheRuntimeDoesNotKnowWhereItStands) {
  PackageSpec spec;
  spec.folders.app = "%programfiles%\\Demo";  // any case
  ShortcutItem shortcut;
  shortcut.target = "a.exe";
  shortcut.arguments = "100% sure, %DESKTOP% and %%SENDTO%";
  FolderSpec typo{"%APPFOLDR%\\doc", {}, {}, {shortcut}, {}};
  spec.components = {{"Main", "", true, true, {}, {FolderSpec{"%APPFOLDER%", {}, {}, {}, {}}, typo}}};
  RegistryValue cache;
  cache.name = "Cache";
  cache.text = "%APPDATAROOT%\\%TEMPDIR%";
  spec.registry = {{"HKEY_CURRENT_USER", {{"Software", false, {cache}, {}}}}};
  spec.finish.runParameters = "\"%SETUPFOLDER%readme.txt\"";
  spec.prerequisites = {{"Runtime", "", "", "", "", "", "", "%SYSTEM%\\rt.dll", std::nullopt}};

  const std::vector<std::string> warnings = UnknownPlaceholderWarnings(spec);
  ASSERT_EQ(warnings.size(), 2u) << testing::PrintToString(warnings);
  EXPECT_TRUE(warnings[0].starts_with("component \"Main\", folder \"%APPFOLDR%\\doc\": %APPFOLDR% is not a placeholder"))
      << warnings[0];
  EXPECT_TRUE(warnings[1].starts_with("HKEY_CURRENT_USER\\Software, value \"Cache\": %TEMPDIR% is not")) << warnings[1];
}

}  // namespace
}  // namespace corvane
