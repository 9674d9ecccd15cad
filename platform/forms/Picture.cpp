/*
 * Makes pictures from files or pixel arrays through the backend, and hands the backend's handle
 * back when the last shared owner lets go. Both factories check for failure before they construct
 * anything.
 */
#include "platform/forms/Picture.h"

#include "platform/Errors.h"
#include "platform/forms/Backend.h"

namespace corvane::forms {

std::shared_ptr<const TPicture> TPicture::LoadFromFile(const std::string& path) {
  std::optional<backend::LoadedPicture> loaded = backend::LoadPicture(path);
  if (!loaded) throw Exception("Cannot load the picture " + path + ": the file is missing or not a picture.");
  // The constructor is private, so std::make_shared could not call it.
  return std::shared_ptr<const TPicture>(new TPicture(path, loaded->width, loaded->height, {}, loaded->handle));
}

std::shared_ptr<const TPicture> TPicture::FromPixels(int width, int height, std::vector<TColor> pixels) {
  // The sizes are cast before they are multiplied, as the product could overflow an int.
  if (width <= 0 || height <= 0 || pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
    throw Exception("A bitmap needs one pixel for each of its width times height points.");
  PictureHandle handle = backend::CreateBitmap(width, height, pixels);
  return std::shared_ptr<const TPicture>(new TPicture("", width, height, std::move(pixels), handle));
}

TPicture::~TPicture() { backend::DestroyPicture(handle_); }

}  // namespace corvane::forms
