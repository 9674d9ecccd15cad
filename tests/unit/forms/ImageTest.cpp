// Icons: loaded by Windows path from the machine, shown by images and taken by the form.

#include <gtest/gtest.h>

#include "fixtures/IconFile.h"
#include "platform/Errors.h"
#include "platform/forms/Forms.h"
#include "support/FreshMachine.h"
#include "support/MachineFiles.h"

namespace corvane::forms {
namespace {

class ImageTest : public ::testing::Test {
 protected:
  ImageTest() { test::UseFreshMachine(); }

  // Writes the bytes to C:\<name> and returns that path.
  static std::string PutFile(const std::string& name, const std::string& bytes) {
    test::WriteMachineFile("C:\\" + name, bytes);
    return "C:\\" + name;
  }
};

TEST_F(ImageTest, OneIconServesBothImagesAndTheWindow) {
  TForm form("TFormIcons");
  TImage& top = form.Add<TImage>("ImageIconTop");
  TImage& bottom = form.Add<TImage>("ImageIconBottom");
  auto icon = TIcon::LoadFromFile(PutFile("product.ico", fixtures::IconFileBytes()));
  top.SetPicture(icon);
  bottom.SetPicture(icon);
  form.SetIcon(icon);
  EXPECT_EQ(top.Picture()->FileName(), "C:\\product.ico");
  EXPECT_EQ(bottom.Picture(), icon);
  EXPECT_EQ(form.Icon(), icon);
}

TEST_F(ImageTest, FilesThatAreNoIconsAreRefusedWithTheirPath) {
  const std::string icon = fixtures::IconFileBytes();
  std::string otherType = icon, noImages = icon, pastTheEnd = icon;
  otherType[2] = 2;  // a cursor file
  noImages[4] = 0;
  struct Case {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"readme.txt", "Not an icon at all"},
      {"short.ico", icon.substr(0, 4)},
      {"directory.ico", icon.substr(0, 12)},
      {"cursor.ico", otherType},
      {"empty.ico", noImages},
      {"truncated.ico", icon.substr(0, icon.size() - 1)},
  };
  for (const Case& c : cases) {
    const std::string path = PutFile(c.name, c.bytes);
    try {
      TIcon::LoadFromFile(path);
      ADD_FAILURE() << c.name << " was loaded";
    } catch (const Exception& error) {
      EXPECT_NE(std::string(error.what()).find(path), std::string::npos) << error.what();
    }
  }
  EXPECT_THROW(TIcon::LoadFromFile("C:\\missing.ico"), Exception);
}

}  // namespace
}  // namespace corvane::forms
