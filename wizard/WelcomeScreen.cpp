// The welcome screen: the title row, the date and extra lines, the column of welcome buttons and
// the administrator-rights test. Silent mode builds it too, for its tokens, files and test.

#include <charconv>

#include "wizard/SetupMain.h"
#include "package/MessageFormat.h"
#include "platform/Errors.h"
#include "platform/System.h"
#include "wizard/AdministratorRights.h"
#include "wizard/FontRecord.h"
#include "wizard/URLLabel.h"

namespace corvane {
namespace {

constexpr int kWelcomeLeft = 7;
constexpr int kTitleTop = 7;
constexpr int kNoticeGap = 14;

int RightOf(const forms::TControl& control) { return control.Left() + control.Width(); }
int BottomOf(const forms::TControl& control) { return control.Top() + control.Height(); }

// The release date token: a decimal day number, anything else a conversion error.
std::int32_t ParseReleaseDate(const std::string& token) {
  std::int32_t days = 0;
  const char* end = token.data() + token.size();
  const auto [stop, error] = std::from_chars(token.data(), end, days);
  if (token.empty() || error != std::errc() || stop != end)
    throw Exception("'" + token + "' is not a valid integer value");
  return days;
}

// Moves each button of the column to the top of the one above it and hides the first.
void CloseUpColumn(std::initializer_list<forms::TButton*> fromHiddenToLast) {
  const std::vector<forms::TButton*> column(fromHiddenToLast);
  for (std::size_t i = column.size() - 1; i > 0; --i) column[i]->SetTop(column[i - 1]->Top());
  column.front()->Hide();
}

}  // namespace

forms::TLabel& TFormSetup::AddWelcomeLabel(int left, int top, const std::string& text) {
  auto& label = Add<forms::TLabel>("LabelWelcome" + std::to_string(Controls().size()));
  label.SetTransparent(true);
  label.SetShowAccelChar(false);
  label.SetBounds(left, top, 0, 0);
  label.SetCaption(text);
  return label;
}

forms::TLabel& TFormSetup::AddWelcomeLink(int left, int top, const std::string& text, const std::string& address) {
  auto& link = Add<TURLLabel>("LinkWelcome" + std::to_string(Controls().size()));
  link.SetTransparent(true);
  link.SetShowAccelChar(false);
  link.SetBounds(left, top, 0, 0);
  link.SetCaption(text);
  link.SetURL(address);
  link.SetHint(text + "\r" + address);
  forms::TFont font = Font();
  font.Color = forms::clBlue;
  font.Style |= forms::fsUnderline;
  link.SetFont(font);
  return link;
}

forms::TLabel& TFormSetup::AddTitlePart(int left, const std::string& text, const std::string& address) {
  return address.empty() ? AddWelcomeLabel(left, kTitleTop, text) : AddWelcomeLink(left, kTitleTop, text, address);
}

void TFormSetup::ReadProductTokens() {
  TSettingsTokens& tokens = header_.settings;
  product_.company = tokens.NextSettingsToken();
  product_.companyWebAddress = tokens.NextSettingsToken();
  product_.productName = tokens.NextSettingsToken();
  product_.productWebAddress = tokens.NextSettingsToken();
  product_.version = tokens.NextSettingsToken();
  product_.releaseDate = ParseReleaseDate(tokens.NextSettingsToken());
  product_.texts =
      DeriveProductTexts(product_.company, product_.companyWebAddress, product_.productName, product_.version);
}

void TFormSetup::BuildWelcomeScreen() {
  SetFont(ToFont(header_.windowFont));
  header_.settings.Restart();
  ReadProductTokens();
  const TMessageTable& messages = header_.messages;

  forms::TLabel& before = AddWelcomeLabel(kWelcomeLeft, kTitleTop, messages.Message(1) + " ");
  int x = RightOf(before);
  if (!product_.company.empty())
    x = RightOf(AddTitlePart(x, product_.company, product_.companyWebAddress)) + forms::TextExtent(" ", Font()).cx;
  forms::TLabel& title = AddTitlePart(x, product_.texts.productTitle, product_.productWebAddress);
  forms::TLabel& after = AddWelcomeLabel(RightOf(title), kTitleTop, " " + messages.Message(2));

  const std::string caption = messages.Format(0, {product_.texts.fullProductTitle});
  SetCaption(caption);
  forms::Application().SetTitle(caption);

  forms::TLabel& dateLine = AddWelcomeLabel(
      kWelcomeLeft, BottomOf(after), FormatText(messages.Message(3) + " ", {platform::LongDateString(product_.releaseDate)}));
  extraLine_ = header_.settings.NextSettingsToken();
  forms::TLabel& extraLine = AddWelcomeLabel(kWelcomeLeft, BottomOf(dateLine), extraLine_);

  SetWelcomeButtonTexts();
  ExtractWelcomeFiles();
  TestRightsOnWelcomeScreen(BottomOf(extraLine) + kNoticeGap);
}

void TFormSetup::SetWelcomeButtonTexts() {
  const TMessageTable& messages = header_.messages;
  BtnInstall.SetCaption(messages.Message(4));
  BtnInstall.SetHint(messages.Format(5, {product_.texts.fullProductTitle}));
  BtnReadme.SetCaption(messages.Message(6));
  BtnReadme.SetHint(messages.Message(7));
  BtnComponents.SetCaption(messages.Message(8));
  BtnComponents.SetHint(messages.Message(9));
  BtnAdvanced.SetCaption(messages.Message(10));
  BtnAdvanced.SetHint(messages.Message(11));
  BtnExit.SetCaption(messages.Message(12));
  BtnExit.SetHint(messages.Message(13));
  BtnAbort.SetHint(messages.Message(13));
}

// Tokens 8 to 11: icon, readme, licence and support DLL.
void TFormSetup::ExtractWelcomeFiles() {
  TSettingsTokens& tokens = header_.settings;
  supportFiles_->ExtractForRole(package_, sfrIcon, tokens.NextSettingsToken());
  if (const int icon = supportFiles_->RoleIndex(sfrIcon); icon != -1) {
    const auto picture = forms::TIcon::LoadFromFile(supportFiles_->TemporaryPaths()[icon]);
    ImageIconTop.SetPicture(picture);
    ImageIconBottom.SetPicture(picture);
    SetIcon(picture);
  }
  supportFiles_->ExtractForRole(package_, sfrReadme, tokens.NextSettingsToken());
  readmePresent_ = supportFiles_->RoleIndex(sfrReadme) != -1;
  if (!readmePresent_) CloseUpColumn({&BtnReadme, &BtnComponents, &BtnAdvanced, &BtnExit});
  supportFiles_->ExtractForRole(package_, sfrLicense, tokens.NextSettingsToken());
  supportFiles_->ExtractForRole(package_, sfrSupportDll, tokens.NextSettingsToken());
}

void TFormSetup::TestRightsOnWelcomeScreen(int noticeTop) {
  if (header_.removableDriveMode == rdmRemovableOnly || TestAdministratorRights(platform::OwnExecutablePath())) {
    installationAllowed_ = true;
    return;
  }
  const TMessageTable& messages = header_.messages;
  BtnComponents.SetEnabled(false);
  BtnAdvanced.SetEnabled(false);
  forms::TLabel& first = AddWelcomeLabel(kWelcomeLeft, noticeTop, messages.Message(14));
  noRightsNotices_ = {&first};
  if (header_.removableDriveMode == rdmNormalOrRemovable) {
    header_.removableDriveMode = rdmRemovableOnly;
    installationAllowed_ = true;
    noRightsNotices_.push_back(&AddWelcomeLabel(kWelcomeLeft, BottomOf(first), messages.Message(90)));
  } else {
    noRightsNotices_.push_back(&AddWelcomeLabel(kWelcomeLeft, BottomOf(first), messages.Message(15)));
    BtnInstall.SetEnabled(false);
  }
}

// The column after startup: by the removable-drive mode and the package's options. The column
// always closes upwards, so the exit button stays last.
void TFormSetup::ApplyWelcomeColumnRules() {
  const TMessageTable& messages = header_.messages;
  const std::uint8_t mode = header_.removableDriveMode;
  if (mode == rdmRemovableOnly) {
    BtnInstall.SetCaption(messages.Message(77));
    BtnInstall.SetHint(messages.Message(78));
    BtnExit.SetTop(BtnComponents.Top());
    BtnComponents.Hide();
    BtnAdvanced.Hide();
    return;
  }
  if (mode == rdmNormalOrRemovable) {
    BtnComponents.SetCaption(messages.Message(77));
    BtnComponents.SetHint(messages.Message(78));
  } else if (!sections_.anySelectableComponent) {
    CloseUpColumn({&BtnComponents, &BtnAdvanced, &BtnExit});
  }
  if (!header_.advancedOptions) CloseUpColumn({&BtnAdvanced, &BtnExit});
}

}  // namespace corvane
