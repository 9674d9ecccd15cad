#include "platform/forms/Backend.h"
#include "platform/forms/win32/Win32Forms.h"

namespace corvane::forms::win32 {
namespace {

class ButtonPeer : public WindowPeer {
 public:
  explicit ButtonPeer(TButton& button) : WindowPeer(button, "BUTTON", ButtonStyle(button)), button_(button) {}

  void Clicked() override { button_.Click(); }

 private:
  static DWORD ButtonStyle(const TButton& button) { return button.Default() ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON; }

  void StyleChanged() override { SendMessageA(window(), BM_SETSTYLE, ButtonStyle(button_), TRUE); }

  TButton& button_;
};

}  // namespace
}  // namespace corvane::forms::win32

namespace corvane::forms::backend {

std::unique_ptr<ControlPeer> CreatePeer(TButton& button) { return std::make_unique<win32::ButtonPeer>(button); }

}  // namespace corvane::forms::backend
