/*
 * Shows a TButton as a Windows push button, with a picture if it has one. Clicks go from the
 * window to the model, and style and picture changes go the other way. The peer owns the bitmap it
 * gives the button: PictureChanged replaces it and the destructor frees the last one.
 */
#include "platform/forms/Backend.h"
#include "platform/forms/win32/Win32Forms.h"

namespace corvane::forms::win32 {
namespace {

class ButtonPeer : public WindowPeer {
 public:
  explicit ButtonPeer(TButton& button) : WindowPeer(button, "BUTTON", ButtonStyle(button)), button_(button) {
    // The base class has created the window by now, which PictureChanged needs for its messages.
    PictureChanged();
  }
  ~ButtonPeer() override { backend::DestroyPicture(bitmap_); }

  void Clicked() override { button_.Click(); }

 private:
  static DWORD ButtonStyle(const TButton& button) {
    return (button.Default() ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON) | (button.Picture() ? BS_BITMAP : 0);
  }

  void StyleChanged() override { SendMessageA(window(), BM_SETSTYLE, ButtonStyle(button_), TRUE); }

  // The button shows a bitmap of its own: the picture on the face colour.
  void PictureChanged() override {
    // The old bitmap is kept until the button has received the new one, so the window is not left
    // drawing a destroyed handle.
    const PictureHandle old = bitmap_;
    bitmap_ = {};
    if (const auto& picture = button_.Picture()) {
      std::vector<TColor> pixels = picture->Pixels();
      const TColor face = ColorToRGB(clBtnFace);
      // The button's bitmap has no transparency here, so transparent pixels take the current face
      // colour.
      for (TColor& pixel : pixels)
        if (pixel == TPicture::kTransparentColor) pixel = face;
      bitmap_ = backend::CreateBitmap(picture->Width(), picture->Height(), pixels);
    }
    // BM_SETSTYLE changes only the button's type, not whether it shows a bitmap.
    const LONG_PTR style = GetWindowLongPtrA(window(), GWL_STYLE);
    // Without a picture the handle is null: the style bit is cleared and the message below removes
    // the image, which lets the caption show.
    SetWindowLongPtrA(window(), GWL_STYLE, bitmap_.bitmap ? style | BS_BITMAP : style & ~LONG_PTR{BS_BITMAP});
    SendMessageA(window(), BM_SETIMAGE, IMAGE_BITMAP, static_cast<LPARAM>(bitmap_.bitmap));
    backend::DestroyPicture(old);
  }

  TButton& button_;
  PictureHandle bitmap_;
};

}  // namespace
}  // namespace corvane::forms::win32

namespace corvane::forms::backend {

std::unique_ptr<ControlPeer> CreatePeer(TButton& button) { return std::make_unique<win32::ButtonPeer>(button); }

}  // namespace corvane::forms::backend
