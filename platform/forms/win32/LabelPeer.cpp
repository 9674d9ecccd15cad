// A label is a static control; SS_NOTIFY, since without it a static is transparent to the mouse,
// which the hint and links need.

#include "platform/forms/Backend.h"
#include "platform/forms/win32/Win32Forms.h"

namespace corvane::forms::win32 {
namespace {

class LabelPeer : public WindowPeer {
 public:
  explicit LabelPeer(TLabel& label)
      : WindowPeer(label, "STATIC", SS_NOTIFY | StaticStyle(label), ExtendedStyle(label)), label_(label) {
    JoinGraphicLayer();
  }

 private:
  // A transparent label neither clips the labels beneath it nor is painted before them, so that a
  // text shows the ink of a shadow beneath it as well as the form's painting.
  static DWORD ExtendedStyle(const TLabel& label) { return label.Transparent() ? WS_EX_TRANSPARENT : 0; }

  static DWORD StaticStyle(const TLabel& label) { return TextLayout(label) | (label.ShowAccelChar() ? 0 : SS_NOPREFIX); }

  static DWORD TextLayout(const TLabel& label) {
    switch (label.Alignment()) {
      case taCenter:
        return SS_CENTER;
      case taRightJustify:
        return SS_RIGHT;
      case taLeftJustify:
        break;
    }
    return label.WordWrap() ? SS_LEFT : SS_LEFTNOWORDWRAP;
  }

  void StyleChanged() override {
    LONG_PTR kept = GetWindowLongPtrA(window(), GWL_STYLE) & ~static_cast<LONG_PTR>(SS_TYPEMASK | SS_NOPREFIX);
    SetWindowLongPtrA(window(), GWL_STYLE, kept | StaticStyle(label_));
    const LONG_PTR extended = GetWindowLongPtrA(window(), GWL_EXSTYLE) & ~static_cast<LONG_PTR>(WS_EX_TRANSPARENT);
    SetWindowLongPtrA(window(), GWL_EXSTYLE, extended | ExtendedStyle(label_));
    RepaintBackground();
    InvalidateRect(window(), nullptr, TRUE);
  }

  bool Transparent() const override { return label_.Transparent(); }
  bool CapturesMouse() const override { return true; }

  TLabel& label_;
};

}  // namespace
}  // namespace corvane::forms::win32

namespace corvane::forms::backend {

std::unique_ptr<ControlPeer> CreatePeer(TLabel& label) { return std::make_unique<win32::LabelPeer>(label); }

}  // namespace corvane::forms::backend
