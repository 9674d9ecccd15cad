#pragma once
// A small widget layer in the manner of the VCL: controls are models (position, caption, state)
// that screen code changes freely; a backend realises them. On Windows each control of a shown
// form is a real window that follows its model; on the host the models stay headless.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Dialogs.h"
#include "platform/forms/Canvas.h"
#include "platform/forms/Font.h"
#include "platform/forms/Icon.h"
#include "platform/forms/Keys.h"
#include "platform/forms/Picture.h"

namespace corvane::forms {

class TForm;
class TControl;

enum class ControlKind { Label, Button, CheckBox, Edit, Memo, RichEdit, TreeView, ShellFolderTree, ListView, Image, Gauge };

// What changed on a model, so that its realisation can follow. Items: the nodes of a tree or the
// rows and columns of a list.
enum class Change { Bounds, Visible, Enabled, Caption, Hint, Style, Font, Picture, Color, Items };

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

  // A control added without a name is named after its kind and the first free number
  // ("Label1", "Edit2"), as a designer names what is dropped on a form.
  const std::string& Name() const { return name_; }
  ControlKind Kind() const { return kind_; }
  // The kind as the host's screens.log names it ("label", "link", "tree", ...).
  virtual const char* KindName() const;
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
  // The background colour; clBtnFace, the form's, unless it is given one (a tinted checkbox).
  TColor Color() const { return color_; }
  void SetColor(TColor color);

  // Controls that take the keyboard focus (buttons, boxes, edits, trees, lists) stop on Tab.
  bool TabStop() const { return tabStop_; }
  void SetTabStop(bool tabStop) { tabStop_ = tabStop; }
  // The control's place in its form's tab order; creation order until set. Setting moves it
  // there and shifts the others, as in the VCL.
  int TabOrder() const;
  void SetTabOrder(int order);
  // Visible, enabled and a tab stop: Tab, accelerators and SetFocus may move the focus here.
  bool CanFocus() const { return tabStop_ && visible_ && enabled_; }
  bool Focused() const;

  // Events. Each runs when the user acts on the control (and OnClick also when a program
  // presses a button or changes a checkbox); an error escaping one is shown by the
  // application's exception handler when the action came from the user.
  std::function<void()> OnClick;
  // Setting the key to 0 consumes it: the control and the form do nothing more with it.
  std::function<void(TKey& key, TShiftState shift)> OnKeyDown;
  std::function<void(TKey& key, TShiftState shift)> OnKeyUp;
  std::function<void(TMouseButton button, TShiftState shift, int x, int y)> OnMouseDown;
  // Runs OnClick.
  virtual void Click();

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
  // A button press at (x, y): OnMouseDown, then MouseDown.
  void MousePressed(TMouseButton button, TShiftState shift, int x, int y);
  // A key pressed while the control has the focus: OnKeyDown, then the form's dialog keys
  // (Tab, Enter, Esc, accelerators). Returns whether the key was used up, so that the control's
  // own handling (a window's, or the headless one) must not see it.
  bool KeyPressed(TKey key, TShiftState shift);
  // The key released while the control has the focus: OnKeyUp.
  void KeyReleased(TKey key, TShiftState shift);
  // Whether the control takes Enter, Tab or Esc itself instead of leaving them to the form.
  virtual bool WantsKey(TKey /*key*/) const { return false; }

  // The realisation of this kind of control for the backend in use.
  virtual std::unique_ptr<ControlPeer> CreatePeer() = 0;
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
  TColor color_ = clBtnFace;
  bool tabStop_ = false;
  bool parentFont_ = true;
  TFont font_;
  std::unique_ptr<ControlPeer> peer_;
};

class TLabel : public TControl {
 public:
  static constexpr const char* kNamePrefix = "Label";
  TLabel(TForm& owner, std::string name) : TControl(owner, std::move(name), ControlKind::Label) {}
  std::unique_ptr<ControlPeer> CreatePeer() override;
  // The control that the label's accelerator (Alt and the letter after "&") focuses.
  TControl* FocusControl() const { return focusControl_; }
  void SetFocusControl(TControl* control) { focusControl_ = control; }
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
  TControl* focusControl_ = nullptr;
};

class TButton : public TControl {
 public:
  static constexpr const char* kNamePrefix = "Button";
  TButton(TForm& owner, std::string name);
  std::unique_ptr<ControlPeer> CreatePeer() override;
  // Enter presses the form's default button (unless the focus is on another button).
  bool Default() const { return default_; }
  void SetDefault(bool isDefault);
  // Esc presses the form's cancel button.
  bool Cancel() const { return cancel_; }
  void SetCancel(bool cancel) { cancel_ = cancel; }
  // Pressing the button of a modal form gives the form this result, which closes it.
  TModalResult ModalResult() const { return modalResult_; }
  void SetModalResult(TModalResult result) { modalResult_ = result; }
  // Runs OnClick as a press of the button would, then hands over the modal result.
  void Click() override;
  // A picture shown in place of the caption, its transparent colour in the button's face colour.
  const std::shared_ptr<const TPicture>& Picture() const { return picture_; }
  void SetPicture(std::shared_ptr<const TPicture> picture);

 private:
  bool default_ = false;
  bool cancel_ = false;
  TModalResult modalResult_ = mrNone;
  std::shared_ptr<const TPicture> picture_;
};

class TCheckBox : public TControl {
 public:
  static constexpr const char* kNamePrefix = "CheckBox";
  TCheckBox(TForm& owner, std::string name);
  std::unique_ptr<ControlPeer> CreatePeer() override;
  bool Checked() const { return checked_; }
  // As in the VCL, a change of state (by the program or the user) runs OnClick.
  void SetChecked(bool checked);
  // What a click or the space bar does.
  void Toggle() { SetChecked(!checked_); }

 private:
  bool checked_ = false;
};

// Shows an icon; headless it only keeps it.
// Shows an icon or a picture (a bitmap, or on Windows what the system's picture loader reads).
// Without either it paints nothing.
class TImage : public TControl {
 public:
  static constexpr const char* kNamePrefix = "Image";
  TImage(TForm& owner, std::string name) : TControl(owner, std::move(name), ControlKind::Image) {}
  std::unique_ptr<ControlPeer> CreatePeer() override;
  const std::shared_ptr<const TIcon>& Picture() const { return picture_; }
  void SetPicture(std::shared_ptr<const TIcon> picture);
  const std::shared_ptr<const TPicture>& Graphic() const { return graphic_; }
  // Takes the picture in place of an icon; with AutoSize the image takes the picture's size.
  void SetGraphic(std::shared_ptr<const TPicture> graphic);
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool autoSize);
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool transparent);

 private:
  void FitPicture();

  std::shared_ptr<const TIcon> picture_;
  std::shared_ptr<const TPicture> graphic_;
  bool autoSize_ = false;
  bool transparent_ = false;
};

// A horizontal progress bar from 0 to MaxValue.
class TGauge : public TControl {
 public:
  static constexpr const char* kNamePrefix = "Gauge";
  TGauge(TForm& owner, std::string name) : TControl(owner, std::move(name), ControlKind::Gauge) {}
  std::unique_ptr<ControlPeer> CreatePeer() override;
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

// The frame of a form's window: a fixed single border (the wizard), a fixed dialog border (the
// folder picker), or none (the background window).
enum TFormBorderStyle { bsSingle, bsDialog, bsNone };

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
  // Where the window lies on the screen, set before it is shown; unset, it is centred.
  void SetScreenBounds(int left, int top, int width, int height);
  bool HasScreenBounds() const { return screenBounds_.has_value(); }
  TRect ScreenBounds() const { return screenBounds_.value_or(TRect{}); }
  // The window's outer size, frame and title bar included: its screen bounds when it has them,
  // else its client size in the frame of its border style.
  TSize WindowSize() const;
  TFormBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TFormBorderStyle style) { borderStyle_ = style; }
  // The form that owns this one's window: it stays below it and, while this one is shown
  // modally, takes no input.
  TForm* OwnerForm() const { return ownerForm_; }
  void SetOwnerForm(TForm* owner) { ownerForm_ = owner; }
  TColor Color() const { return color_; }
  void SetColor(TColor color) { color_ = color; }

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

  // Paints the form's background (beneath the controls) when set; otherwise the form is filled
  // with its colour.
  std::function<void(TCanvas& canvas)> OnPaint;
  void Paint(TCanvas& canvas);

  template <class T>
  T& Add(std::string name = "") {
    auto control = std::make_unique<T>(*this, name.empty() ? NewControlName(T::kNamePrefix) : std::move(name));
    T& result = *control;
    Adopt(std::move(control));
    return result;
  }
  const std::vector<std::unique_ptr<TControl>>& Controls() const { return controls_; }
  // Every control in tab order (labels and images included, at the places they were added).
  const std::vector<TControl*>& TabList() const { return tabList_; }
  // Destroys a control that was added at run time (with its window).
  void RemoveControl(const TControl& control);
  TControl* FindControl(const std::string& name) const;
  // The control the keyboard focus goes to when the form is shown or activated; nullptr leaves
  // the focus to the form itself. The realisation also records where the user left the focus.
  TControl* ActiveControl() const { return activeControl_; }
  void SetActiveControl(TControl* control);
  // Moves the focus to the next (or previous) control that can take it, in tab order, wrapping.
  void SelectNext(const TControl* from, bool forward);

  // The dialog keys, the same on both builds: Tab moves the focus, Enter presses the focused
  // button or else the default button, Esc the cancel button, Alt+letter an accelerator.
  // Returns whether the key was used.
  bool DialogKey(const TControl* focused, TKey key, TShiftState shift);
  // The control whose caption marks `letter` with "&": a button is pressed, a checkbox focused
  // and toggled, a label focuses its FocusControl. Returns whether one was found.
  bool PressAccelerator(char letter);
  // The first visible, enabled default (or cancel) button, if any.
  TButton* DefaultButton() const;
  TButton* CancelButton() const;

  // Realises the form and its controls (a real window on Windows) and shows it; a shown window
  // becomes the active one.
  void Show();
  bool Showing() const { return showing_; }
  // Shown with ShowModal, until it has its result.
  bool Modal() const { return modal_; }
  // Makes the shown form's window the active one, in front of the others, with the keyboard
  // focus on its active control.
  void BringToFront();
  // The backend reports that the form's window became the active one: shown, clicked or
  // switched to. Runs OnActivate.
  void Activate();
  std::function<void()> OnActivate;
  // Runs when the form closes (closing was not refused), while its window is still there.
  std::function<void()> OnClose;
  // Shows the form and waits until a button with a modal result (or closing) gives it one;
  // its owner takes no input meanwhile. Returns the result; the form is hidden again.
  TModalResult ShowModal();
  TModalResult ModalResult() const { return modalResult_; }
  void SetModalResult(TModalResult result) { modalResult_ = result; }
  // Asks the form to close: CloseQuery may refuse; a closed main form ends the message loop.
  // A modal form gets the result Cancel instead and is hidden by ShowModal.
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
  std::string NewControlName(const char* prefix) const;
  void Adopt(std::unique_ptr<TControl> control);
  // A control added to a shown form (a progress line) gets its window at once.
  void RealizeIfShowing(TControl& control);
  void AppendSystemMenu(TSystemMenuItem item);
  void Hide();

  friend class TControl;
  void MoveInTabList(const TControl& control, int order);

  std::string name_;
  std::string caption_;
  int clientWidth_ = 0, clientHeight_ = 0;
  std::optional<TRect> screenBounds_;
  TFormBorderStyle borderStyle_ = bsSingle;
  TForm* ownerForm_ = nullptr;
  TColor color_ = clBtnFace;
  TFont font_;
  std::shared_ptr<const TIcon> icon_;
  std::vector<TSystemMenuItem> systemMenuItems_;
  std::vector<std::unique_ptr<TControl>> controls_;
  std::vector<TControl*> tabList_;
  TControl* activeControl_ = nullptr;
  bool showing_ = false;
  bool closed_ = false;
  bool modal_ = false;
  TModalResult modalResult_ = mrNone;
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
  // Every form that exists, in the order they were created.
  const std::vector<TForm*>& Forms() const { return forms_; }
  TForm* FindForm(const std::string& name) const;
  // The form that takes the user's input now: the innermost modal form, else the main form.
  TForm* InputForm() const;
  // The form whose window was activated last, while it is shown.
  TForm* ActiveForm() const { return activeForm_; }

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

  // Runs what the user's action (a message, a scripted action, a timer) set off. As the VCL's
  // message loop does, an error escaping it is shown in the standard error box (the text, the
  // application's title, an error icon) and the program goes on; the silent abort shows nothing.
  void HandleEvent(const std::function<void()>& action);
  // The standard error box for an error that was caught.
  void ShowException(const std::exception& error);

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
  friend class TForm;
  TApplication() = default;
  void FormCreated(TForm& form) { forms_.push_back(&form); }
  void FormDestroyed(TForm& form);
  void ModalStarted(TForm& form) { modalForms_.push_back(&form); }
  void ModalEnded() { modalForms_.pop_back(); }

  std::string title_;
  TForm* mainForm_ = nullptr;
  TForm* activeForm_ = nullptr;
  std::vector<TForm*> forms_;
  std::vector<TForm*> modalForms_;
  bool terminated_ = false;
  std::string hint_;
  TControl* controlUnderMouse_ = nullptr;
};

inline TApplication& Application() { return TApplication::Instance(); }

}  // namespace corvane::forms
