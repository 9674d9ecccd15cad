/*
 * Ties backend icon handles to a shared object's lifetime: loading acquires them, and dropping the
 * last reference releases them.
 */
#include "platform/forms/Icon.h"

#include "platform/Errors.h"
#include "platform/forms/Backend.h"

namespace corvane::forms {

std::shared_ptr<const TIcon> TIcon::LoadFromFile(const std::string& path) {
  std::optional<IconHandles> handles = backend::LoadIconHandles(path);
  if (!handles) throw Exception("Cannot load the icon " + path + ": the file is missing or not an icon file.");
  // Plain new, because std::make_shared cannot reach the private constructor.
  return std::shared_ptr<const TIcon>(new TIcon(path, *handles));
}

TIcon::~TIcon() { backend::DestroyIconHandles(handles_); }

}  // namespace corvane::forms
