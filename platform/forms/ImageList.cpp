/*
 * Checks a picture's size before storing it, so a refused picture leaves the list as it was.
 */
#include "platform/forms/ImageList.h"


#include "platform/Errors.h"

namespace corvane::forms {

void TImageList::Add(std::shared_ptr<const TPicture> picture) {
  if (picture->Width() != width_ || picture->Height() != height_)
    throw Exception("An image list takes pictures of its own size only.");
  pictures_.push_back(std::move(picture));
}

}  // namespace corvane::forms
