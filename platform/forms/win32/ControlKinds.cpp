// Which window realises each kind of control, and how each follows its model's own properties.

#include "platform/forms/win32/Win32Forms.h"

namespace corvane::forms::win32 {
namespace {

class LabelPeer : public WindowPeer {
 public:
  LabelPeer(TLabel& label, HWND parent) : WindowPeer(label, parent, "STATIC", StaticStyle(label)), label_(label) {}

  HBRUSH BackgroundBrush(HDC dc) override {
    if (!label_.Transparent()) return nullptr;
    SetBkMode(dc, TRANSPARENT);
    return static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
  }

 private:
  static DWORD StaticStyle(const TLabel& label) {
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
    LONG_PTR style = GetWindowLongPtrA(window(), GWL_STYLE) & ~static_cast<LONG_PTR>(SS_TYPEMASK);
    SetWindowLongPtrA(window(), GWL_STYLE, style | StaticStyle(label_));
    InvalidateRect(window(), nullptr, TRUE);
  }

  TLabel& label_;
};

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
    StyleChanged();
  }

  void Clicked() override { checkBox_.SetChecked(SendMessageA(window(), BM_GETCHECK, 0, 0) == BST_CHECKED); }

 private:
  void StyleChanged() override {
    SendMessageA(window(), BM_SETCHECK, checkBox_.Checked() ? BST_CHECKED : BST_UNCHECKED, 0);
  }

  TCheckBox& checkBox_;
};

}  // namespace

std::unique_ptr<WindowPeer> CreatePeer(TControl& control, HWND parent) {
  switch (control.Kind()) {
    case ControlKind::Label:
      return std::make_unique<LabelPeer>(static_cast<TLabel&>(control), parent);
    case ControlKind::Button:
      return std::make_unique<ButtonPeer>(static_cast<TButton&>(control), parent);
    case ControlKind::CheckBox:
      return std::make_unique<CheckBoxPeer>(static_cast<TCheckBox&>(control), parent);
  }
  return nullptr;
}

}  // namespace corvane::forms::win32
