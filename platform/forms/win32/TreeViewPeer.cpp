#include "platform/forms/win32/TreeViewPeer.h"

#include "platform/forms/Backend.h"

namespace corvane::forms::win32 {

HIMAGELIST ImageListOf(const TImageList* list) {
  if (!list) return nullptr;
  HIMAGELIST handle = ImageList_Create(list->Width(), list->Height(), ILC_COLOR32 | ILC_MASK, list->Count(), 0);
  for (const auto& picture : list->Pictures()) {
    // The list's masking blackens the bitmap it is given, so it gets a copy.
    auto copy = static_cast<HBITMAP>(
        CopyImage(reinterpret_cast<HBITMAP>(picture->Handle().bitmap), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    ImageList_AddMasked(handle, copy, TPicture::kTransparentColor);
    DeleteObject(copy);
  }
  return handle;
}

}  // namespace corvane::forms::win32

namespace corvane::forms::backend {

std::unique_ptr<ControlPeer> CreatePeer(TTreeView& tree) { return std::make_unique<win32::TreeViewPeer>(tree); }

}  // namespace corvane::forms::backend
