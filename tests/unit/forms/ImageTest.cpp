// Icons and bitmaps: loaded by Windows path from the machine, shown by images and taken by the
// form; files that are not what they claim are refused with their path.

#include <gtest/gtest.h>

#include "fixtures/BitmapFile.h"
#include "fixtures/IconFile.h"
#include "platform/Errors.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Picture.h"
#include "support/FreshMachine.h"
#include "support/MachineFiles.h"

namespace corvane::forms {
namespace {

// Writes small icon and bitmap files into a fresh machine and loads them back through TIcon and
// TPicture. The good files go on to images and a form, which must return the same picture or take
// its size. The bad ones are made by cutting a valid file or changing bytes of its headers, and
// loading them must throw an Exception that names the path. PutFile links the two halves: it
// writes the bytes and returns the Windows path the loaders expect.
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
  // The icon header keeps its image count at offset 4, low byte first, so this makes the file
  // announce no images.
  noImages[4] = 0;
  // An icon file starts with a 6-byte header followed by directory entries of 16 bytes. Four bytes
  // therefore end inside the header and 12 inside the first entry, while the last case lacks just
  // the final byte.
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
      // Reached only when nothing was thrown. It records the failure without leaving the loop, so
      // the remaining files are still tried.
      ADD_FAILURE() << c.name << " was loaded";
    } catch (const Exception& error) {
      EXPECT_NE(std::string(error.what()).find(path), std::string::npos) << error.what();
    }
  }
  EXPECT_THROW(TIcon::LoadFromFile("C:\\missing.ico"), Exception);
}

// A bitmap file's bytes with one 32-bit field of its headers replaced.
std::string WithField(std::string bytes, std::size_t offset, std::uint32_t value) {
  // Bitmap headers are little-endian, so the lowest byte goes first: 24 becomes 18 00 00 00 in hex
  // and -24 becomes E8 FF FF FF. The string is taken by value, so the caller's bitmap stays as it
  // was.
  for (int i = 0; i < 4; ++i) bytes[offset + i] = static_cast<char>(value >> (8 * i) & 0xFF);
  return bytes;
}

// Offsets from the start of the file. The info header follows the 14-byte file header and has the
// width at its byte 4 and the height at its byte 8, which gives 18 and 22.
constexpr std::size_t kPixelOffsetField = 10, kWidthField = 18, kHeightField = 22;

TEST_F(ImageTest, ABitmapGivesAnAutoSizedImageItsSize) {
  const std::string bitmap = fixtures::BitmapFileBytes(40, 24, [](int, int) { return 0x336699u; });
  TForm form("TFormPictures");
  TImage& image = form.Add<TImage>("ImageBackground");
  // Starts without a size, so the 40 x 24 checked below can only come from the picture; the
  // position must stay 10, 10.
  image.SetBounds(10, 10, 0, 0);
  image.SetAutoSize(true);
  auto picture = TPicture::LoadFromFile(PutFile("back.bmp", bitmap));
  image.SetGraphic(picture);
  EXPECT_EQ(picture->FileName(), "C:\\back.bmp");
  EXPECT_EQ((TRect{image.Left(), image.Top(), image.Width(), image.Height()}), (TRect{10, 10, 40, 24}));

  // A negative height marks a bitmap whose rows are stored from the top down. Height() must still
  // give the positive 24.
  auto topDown = TPicture::LoadFromFile(PutFile("top-down.bmp", WithField(bitmap, kHeightField, static_cast<std::uint32_t>(-24))));
  EXPECT_EQ(topDown->Height(), 24) << "rows from the top are a bitmap as well";
}

TEST_F(ImageTest, FilesThatAreNoBitmapsAreRefusedWithTheirPath) {
  const std::string bitmap = fixtures::BitmapFileBytes(4, 4, [](int x, int y) { return (x + y) % 2 ? 0u : 0xFFFFFFu; });
  // Thirty bytes end inside the info header, which runs to byte 54. 0x80000000 is the lowest
  // signed 32-bit height and has no positive counterpart, so it cannot be read as a top-down one.
  // A pixel offset equal to the file's size leaves no bytes for the pixels.
  struct Case {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"text.bmp", "Not a picture at all, though long enough to hold the headers of one."},
      {"short.bmp", bitmap.substr(0, 30)},
      {"no-width.bmp", WithField(bitmap, kWidthField, 0)},
      {"no-height.bmp", WithField(bitmap, kHeightField, 0)},
      {"wide.bmp", WithField(bitmap, kWidthField, 1u << 20)},
      {"lowest-height.bmp", WithField(bitmap, kHeightField, 0x80000000u)},
      {"pixels-past-the-end.bmp", WithField(bitmap, kPixelOffsetField, static_cast<std::uint32_t>(bitmap.size()))},
  };
  for (const Case& c : cases) {
    const std::string path = PutFile(c.name, c.bytes);
    try {
      auto picture = TPicture::LoadFromFile(path);
      ADD_FAILURE() << c.name << " was loaded as " << picture->Width() << " x " << picture->Height();
    } catch (const Exception& error) {
      EXPECT_NE(std::string(error.what()).find(path), std::string::npos) << error.what();
    }
  }
  EXPECT_THROW(TPicture::LoadFromFile("C:\\missing.bmp"), Exception);
}

}  // namespace
}  // namespace corvane::forms
