// An image is an owner-drawn static: it paints its icon or picture itself, and nothing at all
// where it has none, so that a transparent image shows the form beneath it. SS_OWNERDRAW also
// keeps the model's size, where SS_ICON would take the icon's.

#include "platform/forms/Backend.h"
#include "platform/forms/win32/Win32Forms.h"

#include <olectl.h>

namespace corvane::forms::win32 {
namespace {

class ImagePeer : public WindowPeer {
 public:
  explicit ImagePeer(TImage& image) : WindowPeer(image, "STATIC", SS_NOTIFY | SS_OWNERDRAW), image_(image) {
    JoinGraphicLayer();
  }

  void DrawItem(const DRAWITEMSTRUCT& item) override {
    const RECT& area = item.rcItem;
    if (!image_.Transparent()) FillRect(item.hDC, &area, BackgroundBrush());
    if (const auto& graphic = image_.Graphic()) {
      DrawPicture(item.hDC, 0, 0, *graphic, image_.Transparent());
    } else if (const auto& icon = image_.Picture()) {
      const int size = GetSystemMetrics(SM_CXICON);
      DrawIconEx(item.hDC, (area.right - size) / 2, (area.bottom - size) / 2,
                 reinterpret_cast<HICON>(icon->Handles().largeIcon), size, size, 0, nullptr, DI_NORMAL);
    }
  }

 private:
  // The icon shown, as an icon static tells it.
  bool Answer(UINT message, WPARAM, LPARAM, LRESULT& result) override {
    if (message != STM_GETICON) return false;
    result = image_.Picture() ? static_cast<LRESULT>(image_.Picture()->Handles().largeIcon) : 0;
    return true;
  }

  void PictureChanged() override { RepaintBackground(); }
  void StyleChanged() override { RepaintBackground(); }
  bool Transparent() const override { return image_.Transparent(); }

  TImage& image_;
};

}  // namespace
}  // namespace corvane::forms::win32

namespace corvane::forms::backend {

std::unique_ptr<ControlPeer> CreatePeer(TImage& image) { return std::make_unique<win32::ImagePeer>(image); }

}  // namespace corvane::forms::backend
