#pragma once
// A small widget layer in the manner of the VCL: controls are models (position, caption, state)
// that screen code changes freely; a backend realises them. On Windows each control of a shown
// form is a real window that follows its model; on the host the models stay headless.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Dialogs.h"
#include "platform/forms/Font.h"
#include "platform/forms/Icon.h"

namespace corvane::forms {

class TForm;
class TControl;

enum class ControlKind { Label, Button, CheckBox, Image, Gauge };

// What changed on a model, so that its realisation can follow.
enum class Change { Bounds, Visible, Enabled, Caption, Hint, Style, Font, Picture };

// The backend's side of a realised control.
class ControlPeer {
 public:
  virtual ~ControlPeer() = default;
  virtual void Changed(Change what) = 0;
  virtual platform::WindowHandle Handle() const = 0;
};

// Text alignment of a label.
enum TAlignment { taLeftJustify, taRightJustify, taCenter };

// The mouse pointer over a control.
enum TCursor { crDefault, crHandPoint };

class TControl {
 public:
  TControl(TForm& owner, std::string name, ControlKind kind);
  virtual ~TControl();
  TControl(const TControl&) = delete;
  TControl& operator=(const TControl&) = delete;

  const std::string& Name() const { return name_; }
  ControlKind Kind() const { return kind_; }
  TForm& Owner() const { return owner_; }

  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetLeft(int left) { SetBounds(left, top_, width_, height_); }
  void SetTop(int top) { SetBounds(left_, top, width_, height_); }
  void SetWidth(int width) { SetBounds(left_, top_, width, height_); }
  void SetHeight(int height) { SetBounds(left_, top_, width_, height); }
  void SetBounds(int left, int top, int width, int height);

  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Makes this the form's active control: it has the keyboard focus while the form is active
  // and it is visible and enabled (on a form not shown yet, from the moment it is shown).
  void SetFocus();
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption);
  const std::string& Hint() const { return hint_; }
  void SetHint(const std::string& hint);
  TCursor Cursor() const { return cursor_; }
  void SetCursor(TCursor cursor) { cursor_ = cursor; }

  // The form's font while ParentFont is set (the default); SetFont gives the control its own.
  const TFont& Font() const;
  void SetFont(const TFont& font);
  bool ParentFont() const { return parentFont_; }
  // True: the control takes its form's font again.
  void SetParentFont(bool parentFont);

  // What the mouse does to the control, in client coordinates; the backend (or a test) reports
  // it. Entering and leaving come through TApplication::SetControlUnderMouse.
  virtual void MouseEnter() {}
  virtual void MouseLeave() {}
  virtual void MouseDown(int /*x*/, int /*y*/) {}
  virtual void MouseUp(int /*x*/, int /*y*/) {}

  ControlPeer* Peer() const { return peer_.get(); }
  void SetPeer(std::unique_ptr<ControlPeer> peer) { peer_ = std::move(peer); }
  platform::WindowHandle Handle() const { return peer_ ? peer_->Handle() : 0; }

 protected:
  void Notify(Change what);
  // Called when the caption or the font changes, for controls whose size follows them.
  virtual void AdjustSize() {}

 private:
  friend class TForm;
  void FontChanged();

  TForm& owner_;
  std::string name_;
  ControlKind kind_;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  bool visible_ = true;
  bool enabled_ = true;
  std::string caption_;
  std::string hint_;
  TCursor cursor_ = crDefault;
  bool parentFont_ = true;
  TFont font_;
  std::unique_ptr<ControlPeer> peer_;
};

class TLabel : public TControl {
 public:
  TLabel(TForm& owner, std::string name) : TControl(owner, std::move(name), ControlKind::Label) {}
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment alignment);
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool transparent);
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool wordWrap);
  // On (the default), the label's size follows its caption in its font; a right-justified label
  // keeps its right edge. A word-wrapped label keeps the size it is given.
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool autoSize);
  // On (the default), "&" marks an accelerator and "&&" shows one "&".
  bool ShowAccelChar() const { return showAccelChar_; }
  void SetShowAccelChar(bool showAccelChar);

 protected:
  void AdjustSize() override;

 private:
  TAlignment alignment_ = taLeftJustify;
  bool transparent_ = false;
  bool wordWrap_ = false;
  bool autoSize_ = true;
  bool showAccelChar_ = true;
};

class TButton : public TControl {
 public:
  TButton(TForm& owner, std::string name) : TControl(owner, std::move(name), ControlKind::Button) {}
  bool Default() const { return default_; }
  void SetDefault(bool isDefault);
  // Esc presses the form's cancel button.
  bool Cancel() const { return cancel_; }
  void SetCancel(bool cancel) { cancel_ = cancel; }
  std::function<void()> OnClick;
  // Runs OnClick as a press of the button would.
  void Click();

 private:
  bool default_ = false;
  bool cancel_ = false;
};

class TCheckBox : public TControl {
 public:
  TCheckBox(TForm& owner, std::string name) : TControl(owner, std::move(name), ControlKind::CheckBox) {}
  bool Checked() const { return checked_; }
  // Set by the program, or by the backend when the user toggles the box.
  void SetChecked(bool checked);

 private:
  bool checked_ = false;
};

// Shows an icon; headless it only keeps it.
class TImage : public TControl {
 public:
  TImage(TForm& owner, std::string name) : TControl(owner, std::move(name), ControlKind::Image) {}
  const std::shared_ptr<const TIcon>& Picture() const { return picture_; }
  void SetPicture(std::shared_ptr<const TIcon> picture);
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool transparent);

 private:
  std::shared_ptr<const TIcon> picture_;
  bool transparent_ = false;
};

// A horizontal progress bar from 0 to MaxValue.
class TGauge : public TControl {
 public:
  TGauge(TForm& owner, std::string name) : TControl(owner, std::move(name), ControlKind::Gauge) {}
  std::int64_t MaxValue() const { return maxValue_; }
  void SetMaxValue(std::int64_t maxValue);
  std::int64_t Progress() const { return progress_; }
  void SetProgress(std::int64_t progress);
  TColor ForeColor() const { return foreColor_; }
  TColor BackColor() const { return backColor_; }
  void SetColors(TColor foreColor, TColor backColor);

 private:
  std::int64_t maxValue_ = 100;
  std::int64_t progress_ = 0;
  TColor foreColor_ = clActiveCaption;
  TColor backColor_ = clWindow;
};

// An entry of a form's system menu; command 0 is a separator.
struct TSystemMenuItem {
  std::uint32_t command = 0;
  std::string caption;
};

// A top-level window with its controls, which it owns.
class TForm {
 public:
  explicit TForm(std::string name);
  virtual ~TForm();
  TForm(const TForm&) = delete;
  TForm& operator=(const TForm&) = delete;

  const std::string& Name() const { return name_; }
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption);
  int ClientWidth() const { return clientWidth_; }
  int ClientHeight() const { return clientHeight_; }
  void SetClientSize(int width, int height);

  // The font of every control that has no font of its own.
  const TFont& Font() const { return font_; }
  void SetFont(const TFont& font);
  // The window's icon; none leaves the system's default.
  const std::shared_ptr<const TIcon>& Icon() const { return icon_; }
  void SetIcon(std::shared_ptr<const TIcon> icon);

  // Entries appended to the system menu, below the system's own.
  const std::vector<TSystemMenuItem>& SystemMenuItems() const { return systemMenuItems_; }
  void AppendSystemMenuSeparator();
  void AppendSystemMenuItem(std::uint32_t command, const std::string& caption);
  // Runs for every system-menu command; returns whether it handled the command, else the
  // system's default handling follows.
  std::function<bool(std::uint32_t command)> OnSystemCommand;
  bool SystemCommand(std::uint32_t command);

  template <class T>
  T& Add(std::string name) {
    auto control = std::make_unique<T>(*this, std::move(name));
    T& result = *control;
    controls_.push_back(std::move(control));
    RealizeIfShowing(result);
    return result;
  }
  const std::vector<std::unique_ptr<TControl>>& Controls() const { return controls_; }
  // Destroys a control that was added at run time (with its window).
  void RemoveControl(const TControl& control);
  TControl* FindControl(const std::string& name) const;
  // The control the keyboard focus goes to when the form is shown or activated; nullptr leaves
  // the focus to the form itself. The realisation also records where the user left the focus.
  TControl* ActiveControl() const { return activeControl_; }
  void SetActiveControl(TControl* control);

  // Realises the form and its controls (a real window on Windows) and shows it.
  void Show();
  bool Showing() const { return showing_; }
  // Asks the form to close: CloseQuery may refuse; a closed main form ends the message loop.
  void Close();
  bool Closed() const { return closed_; }
  // Paints the form at once instead of waiting for the message loop.
  void Repaint();

  platform::WindowHandle Handle() const { return handle_; }
  void SetHandle(platform::WindowHandle handle) { handle_ = handle; }

  // A message posted to this form (PostMessage with a user message number) arrives here.
  virtual void HandleMessage(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam);
  // Return false to refuse closing.
  virtual bool CloseQuery() { return true; }

 private:
  // A control added to a shown form (a progress line) gets its window at once.
  void RealizeIfShowing(TControl& control);
  void AppendSystemMenu(TSystemMenuItem item);

  std::string name_;
  std::string caption_;
  int clientWidth_ = 0, clientHeight_ = 0;
  TFont font_;
  std::shared_ptr<const TIcon> icon_;
  std::vector<TSystemMenuItem> systemMenuItems_;
  std::vector<std::unique_ptr<TControl>> controls_;
  TControl* activeControl_ = nullptr;
  bool showing_ = false;
  bool closed_ = false;
  platform::WindowHandle handle_ = 0;
};

// The one application object: title, main form, message loop and message boxes.
class TApplication {
 public:
  static TApplication& Instance();

  const std::string& Title() const { return title_; }
  void SetTitle(const std::string& title);
  TForm* MainForm() const { return mainForm_; }
  void SetMainForm(TForm* form) { mainForm_ = form; }

  // Runs the message loop until the main form closes or Terminate is called.
  void Run();
  // Handles the messages that are pending, then returns.
  void ProcessMessages();
  void Terminate();
  bool Terminated() const { return terminated_; }

  // Posts a message to the form's queue; it is handled by the message loop, not now.
  void PostMessage(TForm& form, std::uint32_t message, std::uintptr_t wParam = 0, std::intptr_t lParam = 0);

  // A modal box owned by the main form (when there is one).
  int MessageBox(const std::string& text, const std::string& caption, std::uint32_t type);

  // The hint of the control under the mouse ("" over none, or over one without a hint).
  const std::string& Hint() const { return hint_; }
  // Runs OnHint when the hint changes.
  void SetHint(const std::string& hint);
  std::function<void(const std::string& hint)> OnHint;

  TControl* ControlUnderMouse() const { return controlUnderMouse_; }
  // The backend reports where the mouse is (tests say so directly): the control it leaves and
  // the one it enters are told, and the hint follows.
  void SetControlUnderMouse(TControl* control);
  // Called by a control that is destroyed, which must not be told anything any more.
  void ForgetControl(const TControl& control);

 private:
  TApplication() = default;
  std::string title_;
  TForm* mainForm_ = nullptr;
  bool terminated_ = false;
  std::string hint_;
  TControl* controlUnderMouse_ = nullptr;
};

inline TApplication& Application() { return TApplication::Instance(); }

}  // namespace corvane::forms
