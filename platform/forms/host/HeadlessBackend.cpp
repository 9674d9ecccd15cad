// The headless realisation: controls keep their model state and get headless peers. Posted
// messages wait in a queue; once it is empty the form waits for input, which the scripted user
// gives (ScriptedUser.h).

#include <deque>

#include "platform/forms/Backend.h"
#include "platform/forms/host/ScreensLog.h"
#include "platform/forms/host/ScriptedUser.h"

namespace corvane::forms::backend {
namespace {

struct PostedMessage {
  TForm* form;
  std::uint32_t message;
  std::uintptr_t wParam;
  std::intptr_t lParam;
};

std::deque<PostedMessage>& Queue() {
  static std::deque<PostedMessage> queue;
  return queue;
}

bool quitRequested = false;

// The frame of a bordered window headless: a title bar of 22 pixels and borders of 3, which puts
// the wizard's 302 client rows in a window 330 high.
constexpr int kHeadlessBorder = 3;
constexpr int kHeadlessTitleBar = 22;

bool DispatchOne() {
  if (Queue().empty()) return false;
  PostedMessage posted = Queue().front();
  Queue().pop_front();
  Application().HandleEvent([&] { posted.form->HandleMessage(posted.message, posted.wParam, posted.lParam); });
  return true;
}

// A form shown beside the main form and not modally (the background window) never waits for
// input, so screens.log records it when it is shown and whenever it is repainted instead.
void RecordIfItNeverWaits(TForm& form) {
  if (&form != Application().MainForm() && !form.Modal()) host::AppendScreenRecord(form);
}

}  // namespace

void Realize(TForm& form) {
  for (const auto& control : form.Controls())
    if (!control->Peer()) control->SetPeer(control->CreatePeer());
  RecordIfItNeverWaits(form);
  form.Activate();
}
void RealizeControl(TForm&, TControl& control) { control.SetPeer(control.CreatePeer()); }
void Unrealize(TForm& form) {
  for (const auto& control : form.Controls()) control->SetPeer(nullptr);
  for (auto it = Queue().begin(); it != Queue().end();)
    it = it->form == &form ? Queue().erase(it) : it + 1;
}
void FocusActiveControl(TForm&) {}
void SetFormCaption(TForm&) {}
void SetFormIcon(TForm&) {}
void AppendSystemMenuItem(TForm&, const TSystemMenuItem&) {}
void RepaintForm(TForm& form) { RecordIfItNeverWaits(form); }
void ActivateForm(TForm& form) { form.Activate(); }

TSize WindowSize(const TForm& form) {
  if (form.HasScreenBounds()) return {form.ScreenBounds().Width(), form.ScreenBounds().Height()};
  if (form.BorderStyle() == bsNone) return {form.ClientWidth(), form.ClientHeight()};
  return {form.ClientWidth() + 2 * kHeadlessBorder, form.ClientHeight() + 2 * kHeadlessBorder + kHeadlessTitleBar};
}
void SetApplicationTitle(const std::string&) {}

void PostFormMessage(TForm& form, std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) {
  Queue().push_back({&form, message, wParam, lParam});
}

// The main form waits for input whenever the queue is empty. When it refuses to close although
// nobody is left to act, the loop ends as well.
void RunMessageLoop(TApplication& application) {
  quitRequested = false;
  while (!quitRequested) {
    if (DispatchOne()) continue;
    TForm* form = application.MainForm();
    if (!form || !form->Showing() || application.Terminated()) break;
    if (!host::WaitForInput(*form) && Queue().empty() && form->Showing()) break;
  }
}

void RunModalLoop(TForm& form) {
  while (form.ModalResult() == mrNone && form.Showing() && !Application().Terminated() && !quitRequested) {
    if (DispatchOne()) continue;
    if (!host::WaitForInput(form) && Queue().empty() && form.ModalResult() == mrNone) break;
  }
}

void ProcessPendingMessages() {
  // Only what is queued now; handlers that post again are served by the next call.
  for (std::size_t pending = Queue().size(); pending > 0 && !quitRequested; --pending) DispatchOne();
}

void QuitMessageLoop() { quitRequested = true; }

}  // namespace corvane::forms::backend
