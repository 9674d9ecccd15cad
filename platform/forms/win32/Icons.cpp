#include "platform/forms/Backend.h"
#include "platform/forms/win32/Win32Forms.h"

namespace corvane::forms::backend {
namespace {

HICON LoadIconFile(const std::string& path, int size) {
  return static_cast<HICON>(LoadImageA(nullptr, path.c_str(), IMAGE_ICON, size, size, LR_LOADFROMFILE));
}

}  // namespace

// The large icon is what images and the task switcher show; the small one sits in the title bar.
std::optional<IconHandles> LoadIconHandles(const std::string& path) {
  HICON largeIcon = LoadIconFile(path, GetSystemMetrics(SM_CXICON));
  if (!largeIcon) return std::nullopt;
  HICON smallIcon = LoadIconFile(path, GetSystemMetrics(SM_CXSMICON));
  return IconHandles{reinterpret_cast<std::uintptr_t>(largeIcon), reinterpret_cast<std::uintptr_t>(smallIcon)};
}

void DestroyIconHandles(const IconHandles& handles) {
  for (std::uintptr_t handle : {handles.largeIcon, handles.smallIcon})
    if (handle) DestroyIcon(reinterpret_cast<HICON>(handle));
}

}  // namespace corvane::forms::backend
