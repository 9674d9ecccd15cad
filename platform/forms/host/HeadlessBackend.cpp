// The headless realisation: controls keep only their model state. Posted messages wait in a
// queue; with no user to produce input, the message loop ends once the queue is empty.

#include <deque>

#include "platform/forms/Backend.h"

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

bool DispatchOne() {
  if (Queue().empty()) return false;
  PostedMessage posted = Queue().front();
  Queue().pop_front();
  posted.form->HandleMessage(posted.message, posted.wParam, posted.lParam);
  return true;
}

}  // namespace

void Realize(TForm&) {}
void RealizeControl(TForm&, TControl&) {}
void Unrealize(TForm& form) {
  for (auto it = Queue().begin(); it != Queue().end();)
    it = it->form == &form ? Queue().erase(it) : it + 1;
}
void FocusActiveControl(TForm&) {}
void SetFormCaption(TForm&) {}
void SetFormIcon(TForm&) {}
void AppendSystemMenuItem(TForm&, const TSystemMenuItem&) {}
void RepaintForm(TForm&) {}
void SetApplicationTitle(const std::string&) {}

void PostFormMessage(TForm& form, std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) {
  Queue().push_back({&form, message, wParam, lParam});
}

void RunMessageLoop(TApplication&) {
  quitRequested = false;
  while (!quitRequested && DispatchOne()) {
  }
}

void ProcessPendingMessages() {
  // Only what is queued now; handlers that post again are served by the next call.
  for (std::size_t pending = Queue().size(); pending > 0 && !quitRequested; --pending) DispatchOne();
}

void QuitMessageLoop() { quitRequested = true; }

}  // namespace corvane::forms::backend
