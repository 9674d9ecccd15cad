#pragma once
// A list of pictures of one size that trees show beside their nodes.

#include <memory>
#include <vector>

#include "platform/forms/Picture.h"

namespace corvane::forms {

class TImageList {
 public:
  TImageList(int width, int height) : width_(width), height_(height) {}
  int Width() const { return width_; }
  int Height() const { return height_; }
  // Raises Exception for a picture of another size.
  void Add(std::shared_ptr<const TPicture> picture);
  int Count() const { return static_cast<int>(pictures_.size()); }
  const std::vector<std::shared_ptr<const TPicture>>& Pictures() const { return pictures_; }

 private:
  int width_;
  int height_;
  std::vector<std::shared_ptr<const TPicture>> pictures_;
};

// The component tree's pictures, 16 × 16, drawn by the program: a package, a closed and an open
// folder, a document, a shortcut arrow and a globe with a page.
std::shared_ptr<const TImageList> ComponentImages();
// Its check states: an empty image (unused), nothing, a green tick, an empty grey box, a grey
// tick in a grey box and a red cross.
std::shared_ptr<const TImageList> CheckStateImages();
// The print button's printer, 16 × 16.
std::shared_ptr<const TPicture> PrinterPicture();

}  // namespace corvane::forms
