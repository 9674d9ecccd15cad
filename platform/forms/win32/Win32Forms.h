#pragma once
// What the parts of the win32 realisation share: form windows and control peers.

// Before windows.h, whose macros (PostMessage, MessageBox) would rename the model's methods.
#include "platform/forms/Forms.h"

#include <windows.h>

#include <memory>

namespace corvane::forms::win32 {

// The window property under which each control window keeps the global atom of its control's
// Name(), so that programs outside the process (the Wine probe) can find controls by name.
inline constexpr const char* kControlNameProperty = "CorvaneName";

// A control's window, following its model. The peer owns the window.
class WindowPeer : public ControlPeer {
 public:
  WindowPeer(TControl& control, HWND parent, const char* windowClass, DWORD style);
  ~WindowPeer() override;

  void Changed(Change what) override;
  platform::WindowHandle Handle() const override { return reinterpret_cast<platform::WindowHandle>(window_); }

  // The user pressed or toggled the control (BN_CLICKED).
  virtual void Clicked() {}
  // The brush for WM_CTLCOLORSTATIC; null leaves the system's default.
  virtual HBRUSH BackgroundBrush(HDC) { return nullptr; }

 protected:
  HWND window() const { return window_; }
  virtual void StyleChanged() {}

 private:
  void RepaintBackground();

  TControl& control_;
  HWND window_;
  ATOM nameAtom_;
};

// The peer of a control window, or null for windows without one.
WindowPeer* PeerOf(HWND window);
std::unique_ptr<WindowPeer> CreatePeer(TControl& control, HWND parent);

// The form behind a form window, or null for any other window.
TForm* FormOf(HWND window);
// The form's window, created hidden when it has none yet.
HWND FormWindow(TForm& form);

}  // namespace corvane::forms::win32
