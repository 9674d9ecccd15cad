#include "wizard/SetupMain.h"

#include "engine/ReplaceAtRestart.h"
#include "folders/Paths.h"
#include "platform/Files.h"
#include "platform/System.h"

namespace corvane {
namespace {

constexpr int kClientWidth = 511;
constexpr int kClientHeight = 302;
constexpr int kLabelHeight = 13;

template <class T>
T& Place(T& control, int left, int top, int width, int height, bool visible) {
  control.SetBounds(left, top, width, height);
  control.SetVisible(visible);
  return control;
}

template <class T>
T& AddAt(forms::TForm& form, const char* name, int left, int top, int width, int height, bool visible) {
  return Place(form.Add<T>(name), left, top, width, height, visible);
}

forms::TButton& AddButton(forms::TForm& form, const char* name, int left, int top, int width, bool visible) {
  return AddAt<forms::TButton>(form, name, left, top, width, 29, visible);
}

forms::TLabel& AddLabel(forms::TForm& form, const char* name, int left, int top, int width = 0) {
  return AddAt<forms::TLabel>(form, name, left, top, width, kLabelHeight, false);
}

}  // namespace

// Controls are created in tab order; all but the welcome column, the icons and the hint label
// start hidden.
TFormSetup::TFormSetup(std::vector<std::string> arguments)
    : forms::TForm("TFormSetup"),
      ImageIconTop(AddAt<forms::TImage>(*this, "ImageIconTop", 473, 7, 32, 32, true)),
      ImageIconBottom(AddAt<forms::TImage>(*this, "ImageIconBottom", 7, 265, 32, 32, true)),
      BtnInstall(AddButton(*this, "BtnInstall", 49, 126, 200, true)),
      BtnReadme(AddButton(*this, "BtnReadme", 49, 161, 200, true)),
      BtnComponents(AddButton(*this, "BtnComponents", 49, 196, 200, true)),
      BtnAdvanced(AddButton(*this, "BtnAdvanced", 49, 231, 200, true)),
      BtnExit(AddButton(*this, "BtnExit", 49, 266, 200, true)),
      BtnBack(AddButton(*this, "BtnBack", 49, 266, 106, false)),
      BtnPrint(AddButton(*this, "BtnPrint", 182, 266, 43, false)),
      BtnLicenseYes(AddButton(*this, "BtnLicenseYes", 252, 266, 120, false)),
      BtnProceed(AddButton(*this, "BtnProceed", 287, 266, 106, false)),
      BtnLicenseNo(AddButton(*this, "BtnLicenseNo", 385, 266, 120, false)),
      BtnAbort(AddButton(*this, "BtnAbort", 399, 266, 106, false)),
      BtnDone(AddButton(*this, "BtnDone", 196, 140, 120, false)),
      BtnRebootNow(AddButton(*this, "BtnRebootNow", 129, 175, 120, false)),
      BtnRebootLater(AddButton(*this, "BtnRebootLater", 262, 175, 120, false)),
      LabelHint(AddAt<forms::TLabel>(*this, "LabelHint", 259, 126, 246, 134, true)),
      LabelIdentity(AddLabel(*this, "LabelIdentity", 7, 70)),
      LabelLicense(AddLabel(*this, "LabelLicense", 7, 247)),
      LabelDone(AddLabel(*this, "LabelDone", 7, 112, 498)),
      LabelReboot(AddLabel(*this, "LabelReboot", 7, 147, 498)),
      LabelDrive(AddLabel(*this, "LabelDrive", 7, 63)),
      LabelFolder(AddLabel(*this, "LabelFolder", 7, 215)),
      CheckAllDrives(AddAt<forms::TCheckBox>(*this, "CheckAllDrives", 7, 193, 498, 15, false)),
      CheckComponentsDetail(AddAt<forms::TCheckBox>(*this, "CheckComponentsDetail", 161, 273, 120, 17, false)),
      arguments_(std::move(arguments)),
      package_([this](std::int64_t volume) { questions_.PromptForVolume(volume); }),
      expander_(systemFolders_, specialFolders_, systemFolderList_, package_.PackagePath(), removableDrivePath_,
                header_.removableDriveFolder),
      progressLines_(*this, LabelIdentity) {
  SetClientSize(kClientWidth, kClientHeight);
  for (forms::TButton* button : {&BtnInstall, &BtnProceed, &BtnDone, &BtnRebootNow}) button->SetDefault(true);
  BtnRebootLater.SetCancel(true);
  LabelHint.SetTransparent(true);
  LabelHint.SetWordWrap(true);
  for (forms::TLabel* centred : {&LabelDone, &LabelReboot}) {
    centred->SetAutoSize(false);
    centred->SetAlignment(forms::taCenter);
  }
  for (forms::TButton* exit : {&BtnExit, &BtnLicenseNo, &BtnAbort, &BtnRebootLater})
    exit->OnClick = [this] { BtnExitClick(); };
  BtnDone.OnClick = [this] { BtnDoneClick(); };
  BtnRebootNow.OnClick = [this] { BtnRebootNowClick(); };
}

TFormSetup::~TFormSetup() { FormDestroy(); }

// The first stage placed this program in a temporary location for one run. Its folder stays: it
// may be the system's temporary folder.
void TFormSetup::DeleteOwnExecutable() const {
  const std::string self = platform::OwnExecutablePath();
  if (!platform::FileExists(self)) return;
  DeleteNowOrAtRestart(systemFolders_.windows.empty() ? ResolveSystemFolders() : systemFolders_, self);
}

std::string TFormSetup::ChooseTempFolder() const {
  std::string folder = platform::TempPath();
  if (folder.empty()) folder = ExtractFilePath(platform::OwnExecutablePath());
  return AddTrailingBackslash(folder);
}

void TFormSetup::FormCreate() {
  forms::Application().OnHint = [this](const std::string& hint) { LabelHint.SetCaption(hint); };
  tempFolder_ = ChooseTempFolder();
  supportFiles_.emplace(tempFolder_);
  package_.OpenPackage(arguments_[1]);
  header_ = ReadHeader(package_);
  BtnBack.SetCaption(header_.messages.Message(28));
  BtnProceed.SetCaption(header_.messages.Message(29));
  BtnAbort.SetCaption(header_.messages.Message(30));
  CheckComponentsDetail.SetCaption(header_.messages.Message(38));
}

void TFormSetup::FormDestroy() {
  forms::Application().OnHint = nullptr;
  // The library must be gone before its file can be deleted.
  supportDll_.Unload();
  package_.Close();
  if (supportFiles_) supportFiles_->DeleteExtractedFiles();
  DeleteOwnExecutable();
}

}  // namespace corvane
