#include "platform/forms/Forms.h"

#include "platform/forms/Backend.h"

namespace corvane::forms {
namespace {

// The text as a label shows it: with ShowAccelChar each "&" marks the next character, which
// stays, so "&&" shows as "&".
std::string DisplayedText(const std::string& caption, bool showAccelChar) {
  if (!showAccelChar) return caption;
  std::string shown;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&' && ++i == caption.size()) break;
    shown += caption[i];
  }
  return shown;
}

}  // namespace

TControl::TControl(TForm& owner, std::string name, ControlKind kind)
    : owner_(owner), name_(std::move(name)), kind_(kind) {}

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
  AdjustSize();
}

void TControl::SetHint(const std::string& hint) {
  hint_ = hint;
  Notify(Change::Hint);
}

const TFont& TControl::Font() const { return parentFont_ ? owner_.Font() : font_; }

void TControl::SetFont(const TFont& font) {
  parentFont_ = false;
  font_ = font;
  FontChanged();
}

void TControl::SetParentFont(bool parentFont) {
  if (parentFont == parentFont_) return;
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
  if (!autoSize_ || wordWrap_) return;
  // An empty label measures as a blank, so that it keeps the height of a line.
  std::string text = DisplayedText(Caption(), showAccelChar_);
  TSize size = TextExtent(text.empty() ? " " : text, Font());
  int left = alignment_ == taRightJustify ? Left() + Width() - size.cx : Left();
  SetBounds(left, Top(), size.cx, size.cy);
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

void TImage::SetPicture(std::shared_ptr<const TIcon> picture) {
  // The old icon lives until the realisation has let go of it.
  picture_.swap(picture);
  Notify(Change::Picture);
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

void TForm::SetFont(const TFont& font) {
  font_ = font;
  for (const auto& control : controls_)
    if (control->ParentFont()) control->FontChanged();
}

void TForm::SetIcon(std::shared_ptr<const TIcon> icon) {
  icon_.swap(icon);
  if (Handle()) backend::SetFormIcon(*this);
}

void TForm::AppendSystemMenuSeparator() { AppendSystemMenu({}); }

void TForm::AppendSystemMenuItem(std::uint32_t command, const std::string& caption) {
  AppendSystemMenu({command, caption});
}

void TForm::AppendSystemMenu(TSystemMenuItem item) {
  systemMenuItems_.push_back(std::move(item));
  if (Handle()) backend::AppendSystemMenuItem(*this, systemMenuItems_.back());
}

bool TForm::SystemCommand(std::uint32_t command) { return OnSystemCommand && OnSystemCommand(command); }

void TForm::RealizeIfShowing(TControl& control) {
  if (showing_) backend::RealizeControl(*this, control);
}

void TForm::RemoveControl(const TControl& control) {
  if (activeControl_ == &control) activeControl_ = nullptr;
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

void TApplication::SetHint(const std::string& hint) {
  if (hint == hint_) return;
  hint_ = hint;
  if (OnHint) OnHint(hint_);
}

void TApplication::SetControlUnderMouse(TControl* control) {
  if (control == controlUnderMouse_) return;
  TControl* left = controlUnderMouse_;
  controlUnderMouse_ = control;
  if (left) left->MouseLeave();
  if (control) control->MouseEnter();
  SetHint(control ? control->Hint() : "");
}

void TApplication::ForgetControl(const TControl& control) {
  if (controlUnderMouse_ == &control) controlUnderMouse_ = nullptr;
}

int TApplication::MessageBox(const std::string& text, const std::string& caption, std::uint32_t type) {
  platform::WindowHandle owner = mainForm_ ? mainForm_->Handle() : 0;
  return platform::ShowMessageBox(owner, text, caption.c_str(), type);
}

}  // namespace corvane::forms
