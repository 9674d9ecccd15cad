// Which window realises each kind of control, and how each follows its model's own properties.

#include "platform/forms/win32/Win32Forms.h"

#include <commctrl.h>

#include <algorithm>

namespace corvane::forms::win32 {
namespace {

// SS_NOTIFY: without it a static is transparent to the mouse, which the hint and links need.
class LabelPeer : public WindowPeer {
 public:
  LabelPeer(TLabel& label, HWND parent)
      : WindowPeer(label, parent, "STATIC", SS_NOTIFY | StaticStyle(label)), label_(label) {}

 private:
  // SS_NOPREFIX makes the static draw "&" as it stands instead of underlining the next character.
  static DWORD StaticStyle(const TLabel& label) { return TextLayout(label) | (label.ShowAccelChar() ? 0 : SS_NOPREFIX); }

  // Word wrap matters for left-aligned text alone, as SS_CENTER and SS_RIGHT statics wrap by
  // themselves.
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
    // The old alignment must be cleared first: SS_LEFT is zero, so adding it to a centred style
    // would leave the label centred. Visibility, SS_NOTIFY and the other bits are kept.
    LONG_PTR kept = GetWindowLongPtrA(window(), GWL_STYLE) & ~static_cast<LONG_PTR>(SS_TYPEMASK | SS_NOPREFIX);
    SetWindowLongPtrA(window(), GWL_STYLE, kept | StaticStyle(label_));
    RepaintBackground();
    // Changing the style bits does not redraw the text, so the window is invalidated with its
    // background erased.
    InvalidateRect(window(), nullptr, TRUE);
  }

  bool Transparent() const override { return label_.Transparent(); }
  bool CapturesMouse() const override { return true; }

  TLabel& label_;
};

// SS_CENTERIMAGE keeps the model's size; without it the static would take the icon's.
class ImagePeer : public WindowPeer {
 public:
  ImagePeer(TImage& image, HWND parent)
      : WindowPeer(image, parent, "STATIC", SS_NOTIFY | SS_ICON | SS_CENTERIMAGE), image_(image) {
    PictureChanged();
  }

 private:
  // The icon stays with the picture, and this peer destroys nothing. Without a picture, a null
  // icon clears the static.
  void PictureChanged() override {
    const auto& picture = image_.Picture();
    HICON icon = picture ? reinterpret_cast<HICON>(picture->Handles().largeIcon) : nullptr;
    SendMessageA(window(), STM_SETICON, reinterpret_cast<WPARAM>(icon), 0);
    RepaintBackground();
  }

  void StyleChanged() override { RepaintBackground(); }
  bool Transparent() const override { return image_.Transparent(); }

  TImage& image_;
};

// The default button differs in its BS_DEFPUSHBUTTON type, which StyleChanged can switch on the
// existing window with BM_SETSTYLE.
class ButtonPeer : public WindowPeer {
 public:
  ButtonPeer(TButton& button, HWND parent)
      : WindowPeer(button, parent, "BUTTON", WS_TABSTOP | ButtonStyle(button)), button_(button) {}

  void Clicked() override { button_.Click(); }

 private:
  static DWORD ButtonStyle(const TButton& button) { return button.Default() ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON; }

  void StyleChanged() override { SendMessageA(window(), BM_SETSTYLE, ButtonStyle(button_), TRUE); }

  TButton& button_;
};

class CheckBoxPeer : public WindowPeer {
 public:
  CheckBoxPeer(TCheckBox& checkBox, HWND parent)
      : WindowPeer(checkBox, parent, "BUTTON", WS_TABSTOP | BS_AUTOCHECKBOX), checkBox_(checkBox) {
    // A new window starts unchecked, so the model's mark is copied over once the base class has
    // created it.
    StyleChanged();
  }

  // The automatic check box has changed its own mark before the click arrives; the model takes
  // over that result.
  void Clicked() override { checkBox_.SetChecked(SendMessageA(window(), BM_GETCHECK, 0, 0) == BST_CHECKED); }

 private:
  void StyleChanged() override {
    SendMessageA(window(), BM_SETCHECK, checkBox_.Checked() ? BST_CHECKED : BST_UNCHECKED, 0);
  }

  TCheckBox& checkBox_;
};

// The common control's range is 32-bit; the gauge counts bytes, so positions are scaled.
class GaugePeer : public WindowPeer {
 public:
  GaugePeer(TGauge& gauge, HWND parent)
      : WindowPeer(gauge, parent, RegisteredProgressClass(), 0), gauge_(gauge) {
    // The range stays at 0 to 10000 for the peer's life. A change of the model's maximum affects
    // just the scaling in StyleChanged.
    SendMessageA(window(), PBM_SETRANGE32, 0, kSteps);
    StyleChanged();
  }

 private:
  static constexpr int kSteps = 10000;

  static const char* RegisteredProgressClass() {
    // The comma expression lets a static initialiser make the call once, however many gauges there
    // are. It runs while the base class's arguments are evaluated, so the class is registered
    // before its window is created.
    static const bool registered = (InitCommonControls(), true);
    (void)registered;
    return PROGRESS_CLASSA;
  }

  void StyleChanged() override {
    SendMessageA(window(), PBM_SETBARCOLOR, 0, static_cast<LPARAM>(ColourRef(gauge_.ForeColor())));
    SendMessageA(window(), PBM_SETBKCOLOR, 0, static_cast<LPARAM>(ColourRef(gauge_.BackColor())));
    const std::int64_t maximum = gauge_.MaxValue();
    // Multiplying before dividing keeps the fraction: 50 of 200 gives 50 * 10000 / 200 = 2500,
    // where 50 / 200 would be 0. A maximum of zero or less shows an empty bar instead of dividing
    // by it.
    const std::int64_t position = maximum > 0 ? gauge_.Progress() * kSteps / maximum : 0;
    // Progress beyond the maximum, say 300 of 200, gives 15000 and is held at 10000; negative
    // progress is held at 0.
    SendMessageA(window(), PBM_SETPOS, static_cast<WPARAM>(std::clamp<std::int64_t>(position, 0, kSteps)), 0);
  }

  TGauge& gauge_;
};

}  // namespace

std::unique_ptr<WindowPeer> CreatePeer(TControl& control, HWND parent) {
  // Kind() decides the static casts, so a control must report the kind that matches its real
  // class.
  switch (control.Kind()) {
    case ControlKind::Label:
      return std::make_unique<LabelPeer>(static_cast<TLabel&>(control), parent);
    case ControlKind::Button:
      return std::make_unique<ButtonPeer>(static_cast<TButton&>(control), parent);
    case ControlKind::CheckBox:
      return std::make_unique<CheckBoxPeer>(static_cast<TCheckBox&>(control), parent);
    case ControlKind::Image:
      return std::make_unique<ImagePeer>(static_cast<TImage&>(control), parent);
    case ControlKind::Gauge:
      return std::make_unique<GaugePeer>(static_cast<TGauge&>(control), parent);
  }
  // A kind without a case above gets no window, and the caller receives null.
  return nullptr;
}

}  // namespace corvane::forms::win32
