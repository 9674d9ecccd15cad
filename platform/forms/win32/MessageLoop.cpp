// The thread's message queue: posting, the loops that empty it (the main one and a modal form's),
// and the keys that the model handles on both builds (a control's key handler, then the form's
// dialog keys) before a window sees them.

#include <map>

#include "platform/forms/Backend.h"
#include "platform/forms/win32/Win32Forms.h"

namespace corvane::forms::backend {
namespace {

using win32::FormOf;
using win32::PeerAround;

bool IsKeyDown(UINT message) { return message == WM_KEYDOWN || message == WM_SYSKEYDOWN; }

// Whether the model used the key, which then reaches no window.
bool HandleModelKey(const MSG& msg) {
  if (!IsKeyDown(msg.message)) return false;
  TForm* form = FormOf(GetAncestor(msg.hwnd, GA_ROOT));
  if (!form) return false;
  const auto key = static_cast<TKey>(msg.wParam);
  TShiftState shift = win32::CurrentShiftState();
  if (msg.message == WM_SYSKEYDOWN) shift |= ssAlt;
  win32::WindowPeer* peer = PeerAround(msg.hwnd);
  bool used = false;
  Application().HandleEvent([&] {
    used = peer ? peer->Control().KeyPressed(key, shift) : form->DialogKey(nullptr, key, shift);
  });
  return used;
}

void Dispatch(const MSG& msg) {
  if (HandleModelKey(msg)) return;
  TranslateMessage(&msg);
  DispatchMessageA(&msg);
}

std::map<UINT_PTR, TTimer*>& Timers() {
  static std::map<UINT_PTR, TTimer*> timers;
  return timers;
}

void CALLBACK TimerElapsed(HWND, UINT, UINT_PTR id, DWORD) {
  auto found = Timers().find(id);
  if (found != Timers().end()) found->second->Elapsed();
}

}  // namespace

void PostFormMessage(TForm& form, std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) {
  // A form that was never shown still gets its messages, through a hidden window (as a VCL
  // form's handle is created on demand).
  PostMessageA(win32::FormWindow(form), message, wParam, lParam);
}

void RunMessageLoop(TApplication& application) {
  // Without the main form's window no input can ever arrive.
  TForm* mainForm = application.MainForm();
  if (!mainForm || !mainForm->Handle()) return;
  MSG msg;
  while (GetMessageA(&msg, nullptr, 0, 0) > 0) Dispatch(msg);
}

void RunModalLoop(TForm& form) {
  HWND owner = form.OwnerForm() ? reinterpret_cast<HWND>(form.OwnerForm()->Handle()) : nullptr;
  if (owner) EnableWindow(owner, FALSE);
  MSG msg;
  while (form.ModalResult() == mrNone && form.Showing() && !Application().Terminated()) {
    const BOOL got = GetMessageA(&msg, nullptr, 0, 0);
    if (got <= 0) {
      // Leave the quit request for the main loop.
      if (got == 0) PostQuitMessage(static_cast<int>(msg.wParam));
      break;
    }
    Dispatch(msg);
  }
  if (owner) {
    EnableWindow(owner, TRUE);
    SetActiveWindow(owner);
  }
}

void ProcessPendingMessages() {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) {
      // Leave the quit request for the message loop that is waiting further out.
      PostQuitMessage(static_cast<int>(msg.wParam));
      return;
    }
    Dispatch(msg);
  }
}

void QuitMessageLoop() { PostQuitMessage(0); }

void StartTimer(TTimer& timer) {
  const UINT_PTR id = SetTimer(nullptr, 0, timer.Interval(), TimerElapsed);
  if (id) Timers()[id] = &timer;
}

void StopTimer(TTimer& timer) {
  for (auto it = Timers().begin(); it != Timers().end(); ++it) {
    if (it->second != &timer) continue;
    KillTimer(nullptr, it->first);
    Timers().erase(it);
    return;
  }
}

}  // namespace corvane::forms::backend
