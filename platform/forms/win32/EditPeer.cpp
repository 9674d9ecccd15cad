/*
 * Shows a TEdit as a single-line Windows edit that scrolls sideways; what it adds to the shared
 * text box is the model's length limit, sent at creation and on style changes.
 */
#include "platform/forms/Backend.h"
#include "platform/forms/win32/TextBoxPeer.h"

namespace corvane::forms::win32 {
namespace {

class EditPeer : public TextBoxPeer {
 public:
  explicit EditPeer(TEdit& edit) : TextBoxPeer(edit, "EDIT", ES_AUTOHSCROLL), edit_(edit) { StyleChanged(); }

 private:
  // A limit of 0 means the system's largest, not an empty box. The message restricts what the user
  // enters, not text set by the program.
  void StyleChanged() override { SendMessageA(window(), EM_LIMITTEXT, edit_.MaxLength(), 0); }

  TEdit& edit_;
};

}  // namespace
}  // namespace corvane::forms::win32

namespace corvane::forms::backend {

std::unique_ptr<ControlPeer> CreatePeer(TEdit& edit) { return std::make_unique<win32::EditPeer>(edit); }

}  // namespace corvane::forms::backend
