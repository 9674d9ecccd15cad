#pragma once
// What the parts of the win32 realisation share: form windows, control peers and fonts.

// Before windows.h, whose macros (PostMessage, MessageBox) would rename the model's methods.
#include "platform/forms/Forms.h"
#include "platform/forms/ImageList.h"

#include <windows.h>
#include <commctrl.h>
// The canvas's method keeps its name.
#undef TextOut

#include <memory>
#include <optional>
#include <string>

namespace corvane::forms::win32 {

// The window property under which each control window keeps the global atom of its control's
// Name(), so that programs outside the process (the Wine probe) can find controls by name.
inline constexpr const char* kControlNameProperty = "CorvaneName";

// A control's window, following its model. The peer owns the window and sees its messages
// before the window's class does.
class WindowPeer : public virtual ControlPeer {
 public:
  // The window is a child of the control's form window; WS_TABSTOP follows the model.
  WindowPeer(TControl& control, const char* windowClass, DWORD style, DWORD exStyle = 0);
  ~WindowPeer() override;

  void Changed(Change what) override;
  platform::WindowHandle Handle() const override { return reinterpret_cast<platform::WindowHandle>(window_); }
  TControl& Control() const { return control_; }

  // The user pressed or toggled the control (BN_CLICKED).
  virtual void Clicked() {}
  // Any other WM_COMMAND notification the control sends its form (EN_CHANGE).
  virtual void Commanded(WORD /*code*/) {}
  // A WM_NOTIFY of a common control (tree and list views); the result goes back to it.
  virtual LRESULT Notified(const NMHDR& /*header*/) { return 0; }
  // WM_DRAWITEM of an owner-drawn control.
  virtual void DrawItem(const DRAWITEMSTRUCT& /*item*/) {}
  // Sets the text and background colours for WM_CTLCOLOR*; returns the background brush.
  HBRUSH PrepareColours(HDC dc);
  LRESULT Message(UINT message, WPARAM wParam, LPARAM lParam);

 protected:
  HWND window() const { return window_; }
  virtual void StyleChanged() {}
  virtual void PictureChanged() {}
  // A transparent control paints no background, so the form's shows through.
  virtual bool Transparent() const { return false; }
  // Statics do not capture the mouse themselves; they are given the capture while a button is
  // held, so that the release reaches them also outside their area.
  virtual bool CapturesMouse() const { return false; }
  // A message the peer answers in place of the window's class; false leaves it to the class.
  virtual bool Answer(UINT /*message*/, WPARAM /*wParam*/, LPARAM /*lParam*/, LRESULT& /*result*/) { return false; }
  // What the model hears of a message before the window's class handles it.
  void Observe(UINT message, WPARAM wParam, LPARAM lParam);
  // A control that does not paint its background leaves its old content on the form unless the
  // form repaints the area beneath it.
  void RepaintBackground();
  // A brush of the control's colour, kept while the colour stays.
  HBRUSH BackgroundBrush();
  // Labels and images call this: they lie beneath every windowed control, made before or after.
  void JoinGraphicLayer();

 private:
  TControl& control_;
  HWND window_;
  ATOM nameAtom_;
  WNDPROC classProcedure_;
  HBRUSH brush_ = nullptr;
  COLORREF brushColour_ = 0;
  bool graphic_ = false;

  void TakePlaceAmongSiblings();
};

// The peer of a control window, or null for windows without one.
WindowPeer* PeerOf(HWND window);
// The window class of a common control, registered on first use.
const char* CommonControlClass(const char* name);
// A system image list of the pictures; null for none. The caller destroys it.
HIMAGELIST ImageListOf(const TImageList* list);
// The picture at (x, y) at its own size.
void DrawPicture(HDC dc, int x, int y, const TPicture& picture, bool transparent);

// The form behind a form window, or null for any other window.
TForm* FormOf(HWND window);
// The form's window, created hidden when it has none yet.
HWND FormWindow(TForm& form);
// The control (or the form, for its own window) a window of the thread belongs to: the window
// itself or the nearest ancestor that has a peer.
WindowPeer* PeerAround(HWND window);
// What the shift keys hold now.
TShiftState CurrentShiftState();

// The position of a mouse message, in the client coordinates of its window; signed, since a
// window holding the capture also gets positions outside it.
inline POINT MousePoint(LPARAM lParam) { return {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))}; }

// On WM_MOUSEMOVE and WM_MOUSELEAVE of a form or control window: tells the application which
// control is under the mouse pointer now, and has the window told when the pointer leaves it.
void FollowMouse(HWND window, UINT message, LPARAM lParam);

// The font's GDI object, shared and kept until the program ends.
HFONT FontHandle(const TFont& font);
// The width of the text (its widest line) in the DC's font as its glyphs are drawn: the sum of
// the advances the rasteriser gives each glyph. Where a font carries bitmaps for its size (Wine's
// own Tahoma at 8 and 10 points), text is drawn from those, whose advances are narrower than the
// outline widths GetTextExtentPoint32 and DrawText's DT_CALCRECT report. Nullopt where the
// system's measure stands: raster fonts, which have no glyph outlines, and lines with tabs.
std::optional<int> DrawnWidth(HDC dc, const std::string& text);
COLORREF ColourRef(TColor colour);

}  // namespace corvane::forms::win32
