// A memo is a multi-line edit with a vertical scroll bar; whether Enter starts a line is the
// model's (TMemo::WantsKey), so ES_WANTRETURN is always set.

#include "platform/forms/Backend.h"
#include "platform/forms/win32/TextBoxPeer.h"

namespace corvane::forms::win32 {
namespace {

class MemoPeer : public TextBoxPeer {
 public:
  explicit MemoPeer(TMemo& memo) : TextBoxPeer(memo, "EDIT", ES_MULTILINE | ES_WANTRETURN | WS_VSCROLL) {}
};

}  // namespace
}  // namespace corvane::forms::win32

namespace corvane::forms::backend {

std::unique_ptr<ControlPeer> CreatePeer(TMemo& memo) { return std::make_unique<win32::MemoPeer>(memo); }

}  // namespace corvane::forms::backend
