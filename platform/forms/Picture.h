#pragma once
// Pictures beyond icons: bitmap files, bitmaps the program draws itself (the tree's images), and
// on Windows whatever the system's picture loader reads (JPEG, GIF, metafiles).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/forms/Font.h"

namespace corvane::forms {

// What a realisation holds for a picture: on Windows an HBITMAP or an IPicture; headless nothing.
struct PictureHandle {
  std::uintptr_t bitmap = 0;
  std::uintptr_t olePicture = 0;
};

class TPicture {
 public:
  // The colour that stays unpainted in pictures drawn transparently, and in drawn bitmaps.
  static constexpr TColor kTransparentColor = 0xFF00FF;

  // Raises Exception when the file is missing or no picture the system can read.
  static std::shared_ptr<const TPicture> LoadFromFile(const std::string& path);
  // A bitmap of width × height pixels, row by row from the top, each 0x00BBGGRR.
  static std::shared_ptr<const TPicture> FromPixels(int width, int height, std::vector<TColor> pixels);

  ~TPicture();
  TPicture(const TPicture&) = delete;
  TPicture& operator=(const TPicture&) = delete;

  const std::string& FileName() const { return fileName_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  // The pixels of a drawn bitmap; empty for a loaded picture.
  const std::vector<TColor>& Pixels() const { return pixels_; }
  const PictureHandle& Handle() const { return handle_; }

 private:
  TPicture(std::string fileName, int width, int height, std::vector<TColor> pixels, PictureHandle handle)
      : fileName_(std::move(fileName)), width_(width), height_(height), pixels_(std::move(pixels)), handle_(handle) {}

  std::string fileName_;
  int width_;
  int height_;
  std::vector<TColor> pixels_;
  PictureHandle handle_;
};

}  // namespace corvane::forms
