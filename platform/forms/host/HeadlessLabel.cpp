// A label (and a link) headless: clicked as the mouse would, described by its caption.

#include "platform/forms/Backend.h"
#include "platform/forms/host/HeadlessPeer.h"

namespace corvane::forms::backend {

std::unique_ptr<ControlPeer> CreatePeer(TLabel& label) { return std::make_unique<host::HeadlessPeer>(label); }

}  // namespace corvane::forms::backend
