#include "platform/forms/Forms.h"

#include "platform/forms/Backend.h"

namespace corvane::forms {

TControl::TControl(TForm& owner, std::string name, ControlKind kind)
    : owner_(owner), name_(std::move(name)), kind_(kind) {}

TControl::~TControl() = default;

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

void TControl::SetCaption(const std::string& caption) {
  if (caption == caption_) return;
  caption_ = caption;
  Notify(Change::Caption);
}

void TControl::SetHint(const std::string& hint) {
  hint_ = hint;
  Notify(Change::Hint);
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
}

void TButton::SetDefault(bool isDefault) {
  default_ = isDefault;
  Notify(Change::Style);
}

void TButton::Click() {
  if (OnClick) OnClick();
}

void TCheckBox::SetChecked(bool checked) {
  if (checked == checked_) return;
  checked_ = checked;
  Notify(Change::Style);
}

TForm::TForm(std::string name) : name_(std::move(name)) {}

// A form that was never shown may still have a window (messages were posted to it).
TForm::~TForm() { backend::Unrealize(*this); }

void TForm::SetCaption(const std::string& caption) {
  caption_ = caption;
  if (showing_) backend::SetFormCaption(*this);
}

void TForm::SetClientSize(int width, int height) {
  clientWidth_ = width;
  clientHeight_ = height;
}

void TForm::RealizeIfShowing(TControl& control) {
  if (showing_) backend::RealizeControl(*this, control);
}

TControl* TForm::FindControl(const std::string& name) const {
  for (const auto& control : controls_)
    if (control->Name() == name) return control.get();
  return nullptr;
}

void TForm::Show() {
  if (showing_) return;
  showing_ = true;
  backend::Realize(*this);
}

void TForm::Close() {
  if (closed_ || !CloseQuery()) return;
  closed_ = true;
  if (showing_) {
    backend::Unrealize(*this);
    showing_ = false;
  }
  if (Application().MainForm() == this) backend::QuitMessageLoop();
}

void TForm::Repaint() {
  if (showing_) backend::RepaintForm(*this);
}

void TForm::HandleMessage(std::uint32_t, std::uintptr_t, std::intptr_t) {}

TApplication& TApplication::Instance() {
  static TApplication application;
  return application;
}

void TApplication::SetTitle(const std::string& title) {
  title_ = title;
  backend::SetApplicationTitle(title);
}

void TApplication::Run() {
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

int TApplication::MessageBox(const std::string& text, const std::string& caption, std::uint32_t type) {
  platform::WindowHandle owner = mainForm_ ? mainForm_->Handle() : 0;
  return platform::ShowMessageBox(owner, text, caption.c_str(), type);
}

}  // namespace corvane::forms
