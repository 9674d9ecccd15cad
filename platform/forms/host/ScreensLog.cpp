/*
 * Writes one record of a form to screens.log: its name and caption, the descriptions its visible
 * controls' peers give, and what the form paints on a recording canvas.
 */
#include "platform/forms/host/ScreensLog.h"

#include "platform/forms/host/HeadlessCanvas.h"
#include "platform/forms/host/HeadlessPeer.h"
#include "platform/host/JsonLines.h"
#include "platform/host/Machine.h"

namespace corvane::forms::host {

void AppendScreenRecord(TForm& form) {
  nlohmann::ordered_json controls = nlohmann::ordered_json::array();
  for (const TControl* control : form.TabList()) {
    // The cast gives null both for a control without a peer and for a peer of another type; such
    // controls are left out, as are hidden ones.
    const auto* peer = dynamic_cast<const HeadlessPeer*>(control->Peer());
    if (control->Visible() && peer) controls.push_back(peer->Describe());
  }
  // The form paints itself on a fresh canvas, so the record holds this one painting and nothing
  // from earlier ones.
  THeadlessCanvas canvas;
  form.Paint(canvas);
  platform::host::Machine& machine = platform::host::CurrentMachine();
  platform::host::AppendJsonLine(machine.FilePath("screens.log"), {{"form", form.Name()},
                                                                   {"caption", form.Caption()},
                                                                   {"controls", controls},
                                                                   {"paint", canvas.Record()}});
}

}  // namespace corvane::forms::host
