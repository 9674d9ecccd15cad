// TShellLink through the shell's real link object under Wine. The first test leaves two links of
// the same properties in CORVANE_LINK_OUTPUT (a Windows folder; the temporary folder when unset):
// "shell.lnk" saved through COM and "host.lnk" made by the host's writer, for compare_links.py
// to read with lnkinfo.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/ShellLink.h"
#include "platform/ComApartment.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/host/ShellLinkFormat.h"

namespace corvane {
namespace {

constexpr std::int32_t kShowCmdShow = 5;

std::string OutputFolder() {
  const char* named = std::getenv("CORVANE_LINK_OUTPUT");
  const std::string folder = named ? named : platform::TempPath() + "corvane-shortcuts";
  platform::MakeDirectory(folder);
  return folder;
}

void WriteBytes(const std::string& path, const std::string& bytes) {
  using platform::File;
  File file = File::Open(path, File::Access::Write, File::Disposition::CreateAlways);
  file.Write(bytes.data(), bytes.size());
}

class ShellLinkCom : public ::testing::Test {
 protected:
  platform::ComApartment com_;
  const std::string folder_ = OutputFolder();
};

TEST_F(ShellLinkCom, SavesThroughTheShellsLinkObject) {
  const std::string target = folder_ + "\\Acme.exe";
  WriteBytes(target, "MZ");
  TShellLink shellLink;
  shellLink.Arguments = "/open \"" + folder_ + "\\notes.txt\"";
  shellLink.Description = "Edits Acme texts";
  shellLink.IconPath = folder_ + "\\Acme.ico";
  shellLink.IconIndex = 3;
  shellLink.Path = target;
  shellLink.ShowCmd = kShowCmdShow;
  shellLink.WorkingDirectory = folder_;

  shellLink.SaveToFile(folder_ + "\\shell.lnk");
  EXPECT_TRUE(platform::FileExists(folder_ + "\\shell.lnk"));

  platform::host::LinkTarget location;
  location.localPath = target;
  const platform::ShellLinkProperties properties{shellLink.Arguments, shellLink.Description, shellLink.HotKey,
                                                 shellLink.IconPath,  shellLink.IconIndex,   shellLink.Path,
                                                 shellLink.ShowCmd,   shellLink.WorkingDirectory};
  WriteBytes(folder_ + "\\host.lnk", platform::host::EncodeShellLink(properties, location));
}

TEST_F(ShellLinkCom, LinkInAMissingFolderCannotBeSaved) {
  TShellLink shellLink;
  shellLink.Path = folder_ + "\\Acme.exe";
  const std::string linkPath = folder_ + "\\no such folder\\Acme.lnk";
  try {
    shellLink.SaveToFile(linkPath);
    FAIL() << "saved " << linkPath;
  } catch (const Exception& error) {
    EXPECT_EQ(std::string(error.what()), "Cannot save " + linkPath);
  }
}

}  // namespace
}  // namespace corvane
