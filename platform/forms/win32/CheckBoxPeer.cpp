/*
 * Shows a TCheckBox as a Windows check box and keeps the two in step: the model sets the mark when
 * the peer is created and through StyleChanged, and a click copies the mark back.
 */
#include "platform/forms/Backend.h"
#include "platform/forms/win32/Win32Forms.h"

namespace corvane::forms::win32 {
namespace {

class CheckBoxPeer : public WindowPeer {
 public:
  explicit CheckBoxPeer(TCheckBox& checkBox) : WindowPeer(checkBox, "BUTTON", BS_AUTOCHECKBOX), checkBox_(checkBox) {
    StyleChanged();
  }

  // BS_AUTOCHECKBOX has already flipped the mark when the click is reported, so the state is read
  // from the window; toggling it here would undo the click.
  void Clicked() override { checkBox_.SetChecked(SendMessageA(window(), BM_GETCHECK, 0, 0) == BST_CHECKED); }

 private:
  void StyleChanged() override {
    SendMessageA(window(), BM_SETCHECK, checkBox_.Checked() ? BST_CHECKED : BST_UNCHECKED, 0);
  }

  TCheckBox& checkBox_;
};

}  // namespace
}  // namespace corvane::forms::win32

namespace corvane::forms::backend {

std::unique_ptr<ControlPeer> CreatePeer(TCheckBox& checkBox) {
  return std::make_unique<win32::CheckBoxPeer>(checkBox);
}

}  // namespace corvane::forms::backend
