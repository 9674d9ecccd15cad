/*
 * Creates the labels of the welcome screen at run time and sets the state of its buttons. Build
 * has to come first: it gives the buttons their texts and finds the place for the no-rights
 * notices. Each label is placed by the measured edge of the one before it, so texts of any length
 * line up. Button positions come from ArrangeWelcomeColumn, whose result is applied by
 * ArrangeColumn and, for visibility alone, by Restore.
 */
#include "wizard/WelcomeScreen.h"

#include "package/MessageFormat.h"
#include "platform/System.h"
#include "wizard/URLLabel.h"

namespace corvane {
namespace {

constexpr int kWelcomeLeft = 7;
constexpr int kTitleTop = 7;
constexpr int kNoticeGap = 14;

int RightOf(const forms::TControl& control) { return control.Left() + control.Width(); }
int BottomOf(const forms::TControl& control) { return control.Top() + control.Height(); }

}  // namespace

forms::TLabel& TWelcomeScreen::AddWelcomeLabel(int left, int top, const std::string& text) {
  forms::TForm& form = context_.form;
  // The count of controls grows with each one added, which keeps the names apart.
  auto& label = form.Add<forms::TLabel>("LabelWelcome" + std::to_string(form.Controls().size()));
  label.SetTransparent(true);
  // An ampersand in a product or company name is then shown as it is, not taken as an accelerator
  // mark.
  label.SetShowAccelChar(false);
  // Only the position is fixed here; callers read Width and Height after the caption is set to
  // place the next label.
  label.SetBounds(left, top, 0, 0);
  label.SetCaption(text);
  return label;
}

forms::TLabel& TWelcomeScreen::AddWelcomeLink(int left, int top, const std::string& text,
                                              const std::string& address) {
  forms::TForm& form = context_.form;
  auto& link = form.Add<TURLLabel>("LinkWelcome" + std::to_string(form.Controls().size()));
  link.SetTransparent(true);
  link.SetShowAccelChar(false);
  link.SetBounds(left, top, 0, 0);
  link.SetCaption(text);
  link.SetURL(address);
  link.SetHint(text + "\r" + address);
  // The form's font name and size, but neither its bold nor its italic style.
  forms::TFont font = form.Font();
  font.Color = forms::clBlue;
  font.Style = forms::fsUnderline;
  // The font is set before the link is returned, so callers measure it as it will be drawn.
  link.SetFont(font);
  return link;
}

forms::TLabel& TWelcomeScreen::AddTitlePart(int left, const std::string& text, const std::string& address) {
  return address.empty() ? AddWelcomeLabel(left, kTitleTop, text) : AddWelcomeLink(left, kTitleTop, text, address);
}

void TWelcomeScreen::Build(const std::string& extraLineText) {
  const TMessageTable& messages = context_.messages;
  const TProductIdentity& product = context_.product;
  forms::TForm& form = context_.form;

  forms::TLabel& before = AddWelcomeLabel(kWelcomeLeft, kTitleTop, messages.Message(1) + " ");
  int x = RightOf(before);
  // The title line is chained from left to right. If the first label ends at 67, the company is 80
  // wide and a space 4, the title starts at 67 + 80 + 4 = 151; without a company it starts at 67.
  if (!product.company.empty())
    x = RightOf(AddTitlePart(x, product.company, product.companyWebAddress)) + forms::TextExtent(" ", form.Font()).cx;
  forms::TLabel& title = AddTitlePart(x, product.texts.productTitle, product.productWebAddress);
  forms::TLabel& after = AddWelcomeLabel(RightOf(title), kTitleTop, " " + messages.Message(2));

  const std::string caption = messages.Format(0, {product.texts.fullProductTitle});
  form.SetCaption(caption);
  // TTextPrinter puts this application title in front of the document name of a print job.
  forms::Application().SetTitle(caption);

  forms::TLabel& dateLine = AddWelcomeLabel(
      kWelcomeLeft, BottomOf(after), FormatText(messages.Message(3) + " ", {platform::LongDateString(product.releaseDate)}));
  forms::TLabel& extraLine = AddWelcomeLabel(kWelcomeLeft, BottomOf(dateLine), extraLineText);
  // Kept for ShowNoRightsNotices, which runs later and places its first label here.
  noRightsTop_ = BottomOf(extraLine) + kNoticeGap;

  TSetupControls& c = context_.controls;
  c.BtnInstall.SetCaption(messages.Message(4));
  c.BtnInstall.SetHint(messages.Format(5, {product.texts.fullProductTitle}));
  c.BtnReadme.SetCaption(messages.Message(6));
  c.BtnReadme.SetHint(messages.Message(7));
  c.BtnComponents.SetCaption(messages.Message(8));
  c.BtnComponents.SetHint(messages.Message(9));
  c.BtnAdvanced.SetCaption(messages.Message(10));
  c.BtnAdvanced.SetHint(messages.Message(11));
  c.BtnExit.SetCaption(messages.Message(12));
  c.BtnExit.SetHint(messages.Message(13));
  c.BtnAbort.SetHint(messages.Message(13));
}

void TWelcomeScreen::ShowIcon(const std::string& iconPath) {
  const auto picture = forms::TIcon::LoadFromFile(iconPath);
  context_.controls.ImageIconTop.SetPicture(picture);
  context_.controls.ImageIconBottom.SetPicture(picture);
  context_.form.SetIcon(picture);
}

// The install button stays enabled when the removable drive remains, as it then leads to that
// installation; message 90 replaces message 15 in that case.
void TWelcomeScreen::ShowNoRightsNotices(bool removableDriveRemains) {
  TSetupControls& c = context_.controls;
  c.BtnComponents.SetEnabled(false);
  c.BtnAdvanced.SetEnabled(false);
  forms::TLabel& first = AddWelcomeLabel(kWelcomeLeft, noRightsTop_, context_.messages.Message(14));
  forms::TLabel& second =
      AddWelcomeLabel(kWelcomeLeft, BottomOf(first), context_.messages.Message(removableDriveRemains ? 90 : 15));
  // Kept apart from noticeLabels_, so Hide and Restore do not touch these two labels;
  // SetNoRightsNoticesVisible switches them.
  noRightsLabels_ = {&first, &second};
  if (!removableDriveRemains) c.BtnInstall.SetEnabled(false);
}

void TWelcomeScreen::SetNoRightsNoticesVisible(bool visible) {
  for (forms::TLabel* notice : noRightsLabels_) notice->SetVisible(visible);
}

std::array<forms::TButton*, kColumnButtons> TWelcomeScreen::ColumnButtons() const {
  TSetupControls& c = context_.controls;
  // The order must match TColumnButton, whose values index this array as well as the tops.
  return {&c.BtnInstall, &c.BtnReadme, &c.BtnComponents, &c.BtnAdvanced, &c.BtnExit};
}

// Buttons are only ever hidden here, not shown again, so a later call cannot bring back one that
// an earlier call hid; Restore can.
void TWelcomeScreen::ArrangeColumn(const TWelcomeColumnFlags& flags) {
  const auto buttons = ColumnButtons();
  const TWelcomeColumn column = ArrangeWelcomeColumn(flags);
  for (int button = 0; button < kColumnButtons; ++button) {
    if (column.tops[button])
      buttons[button]->SetTop(*column.tops[button]);
    else
      buttons[button]->Hide();
  }
  if (column.driveButton) {
    // Replaces the texts that Build gave this button, so the call must come after Build.
    buttons[*column.driveButton]->SetCaption(context_.messages.Message(77));
    buttons[*column.driveButton]->SetHint(context_.messages.Message(78));
  }
}

void TWelcomeScreen::ShowPreviousNotices(const TPreviousNotices& notices) {
  TSetupControls& c = context_.controls;
  for (const std::string& text : notices.notices) AddNoticeLabel(text);
  // Adds to the hint set by Build, so a second call would append the suffix again.
  c.BtnInstall.SetHint(c.BtnInstall.Hint() + notices.installHintSuffix);
  c.BtnComponents.SetHint(c.BtnComponents.Hint() + notices.componentsHintSuffix);
  if (notices.defaultButton != TWelcomeButton::Install) {
    // The old default is cleared before the new one is set, so that two buttons are not marked at
    // once.
    c.BtnInstall.SetDefault(false);
    WelcomeButton(notices.defaultButton).SetDefault(true);
  }
  if (notices.buttonsDisabled)
    for (forms::TButton* button : {&c.BtnInstall, &c.BtnComponents, &c.BtnAdvanced}) button->SetEnabled(false);
  // Focus is moved last, when the buttons have reached their final enabled state.
  if (notices.focusedButton) WelcomeButton(*notices.focusedButton).SetFocus();
}

void TWelcomeScreen::Hide() {
  for (forms::TButton* button : ColumnButtons()) button->Hide();
  context_.controls.LabelHint.Hide();
  for (forms::TLabel* notice : noticeLabels_) notice->Hide();
}

void TWelcomeScreen::Restore(const TWelcomeColumnFlags& flags) {
  TSetupControls& c = context_.controls;
  const auto buttons = ColumnButtons();
  TWelcomeColumnFlags started = flags;
  // Forced to true so that the full rules decide, whatever the caller passed. The tops are not
  // applied again: the buttons keep the places ArrangeColumn gave them.
  started.started = true;
  const TWelcomeColumn column = ArrangeWelcomeColumn(started);
  for (int button = 0; button < kColumnButtons; ++button) buttons[button]->SetVisible(column.tops[button].has_value());
  c.LabelHint.Show();
  for (forms::TLabel* notice : noticeLabels_) notice->Show();
  if (forms::TButton* defaultButton = context_.form.DefaultButton()) defaultButton->SetFocus();
}

forms::TButton& TWelcomeScreen::WelcomeButton(TWelcomeButton button) {
  switch (button) {
    case TWelcomeButton::Components:
      return context_.controls.BtnComponents;
    case TWelcomeButton::Exit:
      return context_.controls.BtnExit;
    // Install and any value without a case of its own end here.
    default:
      return context_.controls.BtnInstall;
  }
}

forms::TLabel& TWelcomeScreen::AddNoticeLabel(const std::string& text) {
  forms::TLabel& label = AddWelcomeLabel(kWelcomeLeft, noticeTop_, text);
  noticeLabels_.push_back(&label);
  // Stacks the notices without gaps: from a top of 200, labels 13 and 26 high leave the next one
  // at 239.
  noticeTop_ += label.Height();
  return label;
}

}  // namespace corvane
