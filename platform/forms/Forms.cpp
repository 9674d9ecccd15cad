/*
 * Holds the state and behaviour of forms and controls, while the backend mirrors them in windows.
 * Setters that affect the display store the value and call Notify, which does nothing until the
 * control has a peer, so properties may be set before the form is shown. A key enters at
 * KeyPressed and, unless the control keeps it, goes on to the form's DialogKey for tabbing,
 * default and cancel buttons and accelerators. One TApplication keeps raw pointers to the forms
 * and to the control under the mouse, and the destructors of both have them cleared.
 */
#include "platform/forms/Forms.h"

#include <algorithm>
#include <cctype>

#include "platform/Errors.h"
#include "platform/forms/Backend.h"

namespace corvane::forms {
namespace {

// The text as a label shows it: with ShowAccelChar each "&" marks the next character, which
// stays, so "&&" shows as "&".
std::string DisplayedText(const std::string& caption, bool showAccelChar) {
  if (!showAccelChar) return caption;
  std::string shown;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    // The increment steps over the "&", so the next character is appended without being examined:
    // "A&&B" becomes "A&B", and an "&" at the very end is dropped.
    if (caption[i] == '&' && ++i == caption.size()) break;
    shown += caption[i];
  }
  return shown;
}

// The character that "&" marks in the caption, upper case; 0 for none ("&&" marks nothing).
char AcceleratorOf(const std::string& caption) {
  for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != '&') continue;
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // a plain char above 127 may have.
    if (caption[i + 1] != '&') return static_cast<char>(std::toupper(static_cast<unsigned char>(caption[i + 1])));
    // Steps over the second "&" of a pair, so in "&&&X" the third one marks X.
    ++i;
  }
  return 0;
}

}  // namespace

TControl::TControl(TForm& owner, std::string name, ControlKind kind)
    : owner_(owner), name_(std::move(name)), kind_(kind) {}

// Rich edits answer as memos and folder trees as trees, so code that must tell those apart has to
// use Kind().
const char* TControl::KindName() const {
  switch (kind_) {
    case ControlKind::Label: return "label";
    case ControlKind::Button: return "button";
    case ControlKind::CheckBox: return "checkbox";
    case ControlKind::Edit: return "edit";
    case ControlKind::Memo:
    case ControlKind::RichEdit: return "memo";
    case ControlKind::TreeView:
    case ControlKind::ShellFolderTree: return "tree";
    case ControlKind::ListView: return "list";
    case ControlKind::Image: return "image";
    case ControlKind::Gauge: return "gauge";
  }
  return "control";
}

void TControl::SetColor(TColor color) {
  if (color == color_) return;
  color_ = color;
  Notify(Change::Color);
}

int TControl::TabOrder() const {
  const auto& list = owner_.TabList();
  // For a control that is not in the list, find returns end() and the result is the list's size.
  return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
}

void TControl::SetTabOrder(int order) { owner_.MoveInTabList(*this, order); }

bool TControl::Focused() const { return owner_.ActiveControl() == this; }

void TControl::Click() {
  if (OnClick) OnClick();
}

void TControl::MousePressed(TMouseButton button, TShiftState shift, int x, int y) {
  if (OnMouseDown) OnMouseDown(button, shift, x, y);
  MouseDown(x, y);
}

bool TControl::KeyPressed(TKey key, TShiftState shift) {
  if (OnKeyDown) OnKeyDown(key, shift);
  // A key of 0 counts as handled and reaches neither the control's own processing nor the form.
  if (key == 0) return true;
  // False leaves the key to the control. With Alt down the form gets it even if the control wants
  // it, so accelerators work from there too.
  if (WantsKey(key) && !(shift & ssAlt)) return false;
  return owner_.DialogKey(this, key, shift);
}

void TControl::KeyReleased(TKey key, TShiftState shift) {
  if (OnKeyUp) OnKeyUp(key, shift);
}

// Without this, the next mouse move to another control would call MouseLeave on a destroyed
// object.
TControl::~TControl() { Application().ForgetControl(*this); }

void TControl::Notify(Change what) {
  if (peer_) peer_->Changed(what);
}

void TControl::SetBounds(int left, int top, int width, int height) {
  if (left == left_ && top == top_ && width == width_ && height == height_) return;
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  Notify(Change::Bounds);
}

void TControl::SetVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  Notify(Change::Visible);
}

void TControl::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  Notify(Change::Enabled);
}

void TControl::SetFocus() { owner_.SetActiveControl(this); }

void TControl::SetCaption(const std::string& caption) {
  if (caption == caption_) return;
  caption_ = caption;
  Notify(Change::Caption);
  // Runs after the notification, so the peer has the new caption before any change of bounds that
  // follows from it.
  AdjustSize();
}

void TControl::SetHint(const std::string& hint) {
  hint_ = hint;
  Notify(Change::Hint);
}

// The form's font is looked up at each call and not copied, which is why TForm::SetFont has to
// tell the controls that use it.
const TFont& TControl::Font() const { return parentFont_ ? owner_.Font() : font_; }

void TControl::SetFont(const TFont& font) {
  // Cuts the link to the form's font, so later changes of that font pass this control by.
  parentFont_ = false;
  font_ = font;
  FontChanged();
}

void TControl::SetParentFont(bool parentFont) {
  if (parentFont == parentFont_) return;
  // Starts from the form's current font, so that giving up the parent font does not by itself
  // change how the control looks.
  if (!parentFont) font_ = owner_.Font();
  parentFont_ = parentFont;
  FontChanged();
}

void TControl::FontChanged() {
  Notify(Change::Font);
  AdjustSize();
}

void TLabel::SetAlignment(TAlignment alignment) {
  alignment_ = alignment;
  Notify(Change::Style);
}

void TLabel::SetTransparent(bool transparent) {
  transparent_ = transparent;
  Notify(Change::Style);
}

void TLabel::SetWordWrap(bool wordWrap) {
  wordWrap_ = wordWrap;
  Notify(Change::Style);
  AdjustSize();
}

void TLabel::SetAutoSize(bool autoSize) {
  autoSize_ = autoSize;
  AdjustSize();
}

void TLabel::SetShowAccelChar(bool showAccelChar) {
  showAccelChar_ = showAccelChar;
  Notify(Change::Style);
  AdjustSize();
}

void TLabel::AdjustSize() {
  // A wrapped label keeps the size it was given, because TextExtent starts new lines only at line
  // breaks in the text.
  if (!autoSize_ || wordWrap_) return;
  // An empty label measures as a blank, so that it keeps the height of a line.
  std::string text = DisplayedText(Caption(), showAccelChar_);
  TSize size = TextExtent(text.empty() ? " " : text, Font());
  // A right-aligned label keeps its right edge: with Left 100 and Width 50, a text 30 wide moves
  // Left to 120.
  int left = alignment_ == taRightJustify ? Left() + Width() - size.cx : Left();
  SetBounds(left, Top(), size.cx, size.cy);
}

TButton::TButton(TForm& owner, std::string name) : TControl(owner, std::move(name), ControlKind::Button) {
  SetTabStop(true);
}

void TButton::SetDefault(bool isDefault) {
  default_ = isDefault;
  Notify(Change::Style);
}

void TButton::Click() {
  TControl::Click();
  // Read after OnClick has run, so a value the handler changes counts here, and a handler that
  // throws leaves the form's result as it was.
  if (modalResult_ != mrNone) Owner().SetModalResult(modalResult_);
}

TCheckBox::TCheckBox(TForm& owner, std::string name) : TControl(owner, std::move(name), ControlKind::CheckBox) {
  SetTabStop(true);
}

void TCheckBox::SetChecked(bool checked) {
  if (checked == checked_) return;
  checked_ = checked;
  Notify(Change::Style);
  // A change made by the program runs OnClick just as the user's does. The test above ends the
  // recursion when a handler sets the state that is already there.
  Click();
}

void TButton::SetPicture(std::shared_ptr<const TPicture> picture) {
  // The old picture lives until the realisation has let go of it.
  picture_.swap(picture);
  Notify(Change::Picture);
}

void TImage::SetPicture(std::shared_ptr<const TIcon> picture) {
  // The old icon lives until the realisation has let go of it.
  picture_.swap(picture);
  Notify(Change::Picture);
}

void TImage::SetGraphic(std::shared_ptr<const TPicture> graphic) {
  // After the swap the parameter holds the old graphic and keeps it alive until the peer has been
  // told of the new one.
  graphic_.swap(graphic);
  FitPicture();
  Notify(Change::Picture);
}

void TImage::SetAutoSize(bool autoSize) {
  autoSize_ = autoSize;
  FitPicture();
}

void TImage::FitPicture() {
  // With no graphic the bounds stay as they are.
  if (autoSize_ && graphic_) SetBounds(Left(), Top(), graphic_->Width(), graphic_->Height());
}

void TImage::SetTransparent(bool transparent) {
  transparent_ = transparent;
  Notify(Change::Style);
}

void TGauge::SetMaxValue(std::int64_t maxValue) {
  maxValue_ = maxValue;
  Notify(Change::Style);
}

void TGauge::SetProgress(std::int64_t progress) {
  if (progress == progress_) return;
  progress_ = progress;
  Notify(Change::Style);
}

void TGauge::SetColors(TColor foreColor, TColor backColor) {
  foreColor_ = foreColor;
  backColor_ = backColor;
  Notify(Change::Style);
}

TForm::TForm(std::string name) : name_(std::move(name)) { Application().FormCreated(*this); }

// A form that was never shown may still have a window (messages were posted to it).
TForm::~TForm() {
  // In the destructor's body the members still exist, so the backend can take the window down
  // while the controls are alive.
  backend::Unrealize(*this);
  Application().FormDestroyed(*this);
}

void TForm::SetScreenBounds(int left, int top, int width, int height) {
  // TRect holds edges, not sizes: left 10 and width 300 give right 310.
  screenBounds_ = TRect{left, top, left + width, top + height};
}

void TForm::Paint(TCanvas& canvas) {
  if (OnPaint)
    OnPaint(canvas);
  else
    canvas.FillRect({0, 0, clientWidth_, clientHeight_}, color_);
}

std::string TForm::NewControlName(const char* prefix) const {
  // Takes the lowest free number: with Edit1 and Edit3 present the next name is Edit2, so the name
  // of a removed control can come back.
  for (int number = 1;; ++number) {
    std::string name = prefix + std::to_string(number);
    if (!FindControl(name)) return name;
  }
}

void TForm::Adopt(std::unique_ptr<TControl> control) {
  // The raw pointer must be taken before the move below empties the unique_ptr. New controls go to
  // the end of the tab order.
  tabList_.push_back(control.get());
  controls_.push_back(std::move(control));
  RealizeIfShowing(*controls_.back());
}

void TForm::MoveInTabList(const TControl& control, int order) {
  auto found = std::find(tabList_.begin(), tabList_.end(), &control);
  if (found == tabList_.end()) return;
  TControl* moved = *found;
  tabList_.erase(found);
  // The position counts in the list without the control: in A, B, C, moving A to 2 gives B, C, A.
  // Orders beyond either end are clamped to it.
  const auto place = static_cast<std::size_t>(std::clamp(order, 0, static_cast<int>(tabList_.size())));
  tabList_.insert(tabList_.begin() + static_cast<std::ptrdiff_t>(place), moved);
}

void TForm::SelectNext(const TControl* from, bool forward) {
  const auto count = static_cast<int>(tabList_.size());
  if (count == 0) return;
  const auto found = std::find(tabList_.begin(), tabList_.end(), from);
  // From no control, forward starts at the first and backward at the last.
  int index = found == tabList_.end() ? (forward ? -1 : count) : static_cast<int>(found - tabList_.begin());
  for (int step = 0; step < count; ++step) {
    // The second modulo wraps negative values: backward from 0 among three controls, (-1 % 3 + 3)
    // % 3 is 2. The last step returns to the starting control, so the search ends even when
    // nothing can take the focus.
    index = ((forward ? index + 1 : index - 1) % count + count) % count;
    if (tabList_[index]->CanFocus()) {
      SetActiveControl(tabList_[index]);
      return;
    }
  }
}

namespace {

// Searches in tab order, so the earliest button with the role wins, and a hidden or disabled one
// gives way to the next. The Kind test comes first because the static_cast relies on it.
TButton* FirstButton(const std::vector<TControl*>& controls, bool (TButton::*role)() const) {
  for (TControl* control : controls) {
    if (control->Kind() != ControlKind::Button || !control->Visible() || !control->Enabled()) continue;
    auto* button = static_cast<TButton*>(control);
    if ((button->*role)()) return button;
  }
  return nullptr;
}

bool PressIfAny(TButton* button) {
  if (button) button->Click();
  return button != nullptr;
}

}  // namespace

TButton* TForm::DefaultButton() const { return FirstButton(tabList_, &TButton::Default); }
TButton* TForm::CancelButton() const { return FirstButton(tabList_, &TButton::Cancel); }

bool TForm::DialogKey(const TControl* focused, TKey key, TShiftState shift) {
  // Key codes of digits and letters equal their upper-case ASCII characters, the form
  // AcceleratorOf returns. With Alt down no other key is handled, so Alt+Enter does not press the
  // default button.
  if (shift & ssAlt) return key >= '0' && key <= 'Z' && PressAccelerator(static_cast<char>(key));
  switch (key) {
    case vkTab:
      SelectNext(focused, (shift & ssShift) == 0);
      return true;
    case vkReturn:
      // A focused button takes Enter ahead of the default button; from any other control the
      // default button is pressed.
      if (focused && focused->Kind() == ControlKind::Button && focused->Enabled()) {
        const_cast<TControl*>(focused)->Click();
        return true;
      }
      return PressIfAny(DefaultButton());
    case vkEscape:
      return PressIfAny(CancelButton());
    default:
      return false;
  }
}

bool TForm::PressAccelerator(char letter) {
  for (TControl* control : tabList_) {
    // A caption without an accelerator gives 0, which equals none of the characters DialogKey
    // passes on.
    if (!control->Visible() || !control->Enabled() || AcceleratorOf(control->Caption()) != letter) continue;
    switch (control->Kind()) {
      case ControlKind::Button:
        // The focus moves first, so the click handler already finds this button as the active
        // control.
        control->SetFocus();
        control->Click();
        return true;
      case ControlKind::CheckBox:
        control->SetFocus();
        static_cast<TCheckBox*>(control)->Toggle();
        return true;
      case ControlKind::Label: {
        auto* label = static_cast<TLabel*>(control);
        // This continue belongs to the for loop: a label that cannot hand on the focus leaves the
        // letter to a later control with the same accelerator.
        if (!label->ShowAccelChar() || !label->FocusControl() || !label->FocusControl()->CanFocus()) continue;
        label->FocusControl()->SetFocus();
        return true;
      }
      default:
        continue;
    }
  }
  return false;
}

void TForm::SetCaption(const std::string& caption) {
  caption_ = caption;
  if (showing_) backend::SetFormCaption(*this);
}

void TForm::SetClientSize(int width, int height) {
  clientWidth_ = width;
  clientHeight_ = height;
}

void TForm::SetFont(const TFont& font) {
  font_ = font;
  // Controls with a font of their own are left out; the others must be told so that their peers
  // update and automatic sizes are measured again.
  for (const auto& control : controls_)
    if (control->ParentFont()) control->FontChanged();
}

void TForm::SetIcon(std::shared_ptr<const TIcon> icon) {
  // The old icon moves into the parameter and so outlives the call that gives the window the new
  // one.
  icon_.swap(icon);
  if (Handle()) backend::SetFormIcon(*this);
}

void TForm::AppendSystemMenuSeparator() { AppendSystemMenu({}); }

void TForm::AppendSystemMenuItem(std::uint32_t command, const std::string& caption) {
  AppendSystemMenu({command, caption});
}

void TForm::AppendSystemMenu(TSystemMenuItem item) {
  // The item is kept even without a window, so that one created later can still receive it.
  systemMenuItems_.push_back(std::move(item));
  if (Handle()) backend::AppendSystemMenuItem(*this, systemMenuItems_.back());
}

bool TForm::SystemCommand(std::uint32_t command) { return OnSystemCommand && OnSystemCommand(command); }

void TForm::RealizeIfShowing(TControl& control) {
  if (showing_) backend::RealizeControl(*this, control);
}

void TForm::RemoveControl(const TControl& control) {
  // The active control, the tab list and the labels' focus links are raw pointers, so they are
  // cleared before the last step destroys the control.
  if (activeControl_ == &control) activeControl_ = nullptr;
  std::erase(tabList_, &control);
  for (const auto& owned : controls_)
    if (owned->Kind() == ControlKind::Label && static_cast<TLabel&>(*owned).FocusControl() == &control)
      static_cast<TLabel&>(*owned).SetFocusControl(nullptr);
  // Destroys the control, so the caller's reference is dangling once this returns.
  std::erase_if(controls_, [&](const std::unique_ptr<TControl>& owned) { return owned.get() == &control; });
}

void TForm::SetActiveControl(TControl* control) {
  activeControl_ = control;
  if (showing_) backend::FocusActiveControl(*this);
}

TControl* TForm::FindControl(const std::string& name) const {
  for (const auto& control : controls_)
    if (control->Name() == name) return control.get();
  return nullptr;
}

void TForm::Show() {
  if (showing_) return;
  // Set before Realize, so that a nested Show returns above instead of creating the window twice.
  showing_ = true;
  backend::Realize(*this);
}

TModalResult TForm::ShowModal() {
  // Clears what an earlier run left behind, so the same form can be shown modally again.
  modalResult_ = mrNone;
  closed_ = false;
  // Set before Show, so that a Close while the form is appearing records mrCancel instead of
  // hiding it before the loop starts.
  modal_ = true;
  Show();
  Application().ModalStarted(*this);
  backend::RunModalLoop(*this);
  Application().ModalEnded();
  modal_ = false;
  Hide();
  // Ended otherwise (the application terminated): as if cancelled.
  if (modalResult_ == mrNone) modalResult_ = mrCancel;
  return modalResult_;
}

void TForm::Hide() {
  if (!showing_) return;
  backend::Unrealize(*this);
  showing_ = false;
  if (Application().activeForm_ == this) Application().activeForm_ = nullptr;
}

void TForm::BringToFront() {
  if (showing_) backend::ActivateForm(*this);
}

void TForm::Activate() {
  // Set before the handler runs, so that code called from OnActivate sees this form as the active
  // one.
  Application().activeForm_ = this;
  if (OnActivate) OnActivate();
}

void TForm::Close() {
  if (closed_ || !CloseQuery()) return;
  // A modal form only records the result here. That ends RunModalLoop, and ShowModal then hides
  // the form; OnClose does not run on this path.
  if (modal_) {
    modalResult_ = mrCancel;
    return;
  }
  // Set before OnClose, so that a handler calling Close again returns at once and OnClose runs
  // only once.
  closed_ = true;
  if (OnClose) OnClose();
  Hide();
  if (Application().MainForm() == this) backend::QuitMessageLoop();
}

TSize TForm::WindowSize() const { return backend::WindowSize(*this); }

void TForm::Repaint() {
  if (showing_) backend::RepaintForm(*this);
}

void TForm::HandleMessage(std::uint32_t, std::uintptr_t, std::intptr_t) {}

TApplication& TApplication::Instance() {
  // Built on the first call, so even a form constructed during static initialisation finds it
  // ready.
  static TApplication application;
  return application;
}

void TApplication::SetTitle(const std::string& title) {
  title_ = title;
  backend::SetApplicationTitle(title);
}

TForm* TApplication::FindForm(const std::string& name) const {
  for (TForm* form : forms_)
    if (form->Name() == name) return form;
  return nullptr;
}

// The innermost modal form takes precedence; the main form is returned only while none is running,
// and may be null.
TForm* TApplication::InputForm() const { return modalForms_.empty() ? mainForm_ : modalForms_.back(); }

void TApplication::FormDestroyed(TForm& form) {
  std::erase(forms_, &form);
  // A form destroyed while modal must leave this list too, or InputForm would return a dangling
  // pointer.
  std::erase(modalForms_, &form);
  if (mainForm_ == &form) mainForm_ = nullptr;
  if (activeForm_ == &form) activeForm_ = nullptr;
}

// Keeps exceptions of the action from reaching the caller. EAbortInstallation ends the action
// without a message; anything else is shown to the user.
void TApplication::HandleEvent(const std::function<void()>& action) {
  try {
    action();
  } catch (const EAbortInstallation&) {
  } catch (const std::exception& error) {
    ShowException(error);
  } catch (...) {
    ShowException(Exception("An error of an unknown kind occurred."));
  }
}

void TApplication::ShowException(const std::exception& error) {
  // The box itself must not throw out of the handler that shows it.
  try {
    MessageBox(error.what(), title_, platform::mbOk | platform::mbIconError);
  } catch (...) {
  }
}

void TApplication::Run() {
  // Terminate may have been called before the loop starts, when there is no loop yet to end; the
  // flag makes Run return at once.
  if (terminated_) return;
  backend::RunMessageLoop(*this);
}

void TApplication::ProcessMessages() { backend::ProcessPendingMessages(); }

void TApplication::Terminate() {
  terminated_ = true;
  backend::QuitMessageLoop();
}

void TApplication::PostMessage(TForm& form, std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) {
  backend::PostFormMessage(form, message, wParam, lParam);
}

void TApplication::SetHint(const std::string& hint) {
  if (hint == hint_) return;
  hint_ = hint;
  if (OnHint) OnHint(hint_);
}

void TApplication::SetControlUnderMouse(TControl* control) {
  if (control == controlUnderMouse_) return;
  TControl* left = controlUnderMouse_;
  // Stored before the handlers run, so that a nested call for the same control returns at the test
  // above. Leave comes before enter, and the hint follows last.
  controlUnderMouse_ = control;
  if (left) left->MouseLeave();
  if (control) control->MouseEnter();
  SetHint(control ? control->Hint() : "");
}

void TApplication::ForgetControl(const TControl& control) {
  if (controlUnderMouse_ == &control) controlUnderMouse_ = nullptr;
}

int TApplication::MessageBox(const std::string& text, const std::string& caption, std::uint32_t type) {
  // Before there is a main form, or after it is gone, the box is shown with owner 0.
  platform::WindowHandle owner = mainForm_ ? mainForm_->Handle() : 0;
  return platform::ShowMessageBox(owner, text, caption.c_str(), type);
}

}  // namespace corvane::forms

namespace corvane::forms {

std::unique_ptr<ControlPeer> TLabel::CreatePeer() { return backend::CreatePeer(*this); }
std::unique_ptr<ControlPeer> TButton::CreatePeer() { return backend::CreatePeer(*this); }
std::unique_ptr<ControlPeer> TCheckBox::CreatePeer() { return backend::CreatePeer(*this); }
std::unique_ptr<ControlPeer> TImage::CreatePeer() { return backend::CreatePeer(*this); }
std::unique_ptr<ControlPeer> TGauge::CreatePeer() { return backend::CreatePeer(*this); }

}  // namespace corvane::forms
