// The end of every run: the completion or aborted screen, the after-installation actions, the
// restart, and the one way the main window closes.

#include "wizard/SetupMain.h"
#include "folders/Paths.h"
#include "platform/Restart.h"
#include "platform/Shell.h"

namespace corvane {

void TFormSetup::FinishInstallation() {
  if (supportDll_.HasFinishDeployment()) supportDll_.FinishDeployment(logPath_);
  if (silent_) return;
  const TMessageTable& messages = header_.messages;
  const std::uint8_t flags = sections_.finishOptions.flags;
  LabelDone.SetCaption(messages.Format(errorsOccurred_ ? 69 : 45, {product_.productName + " " + product_.version}));
  LabelDone.Show();
  if (flags & ffRestartRequired) {
    LabelReboot.SetCaption(messages.Message(47));
    BtnRebootNow.SetCaption(messages.Message(48));
    BtnRebootLater.SetCaption(messages.Message(49));
    LabelReboot.Show();
    BtnRebootNow.Show();
    BtnRebootLater.Show();
  } else {
    BtnDone.SetCaption(messages.Message(46));
    BtnDone.Show();
  }
  if (!(flags & (ffWaitForUser | ffRestartRequired))) BtnDoneClick();
}

void TFormSetup::ShowAbortedScreen() {
  LabelDone.SetCaption(header_.messages.Message(68));
  LabelDone.Show();
  BtnDone.SetCaption(header_.messages.Message(35));
  BtnDone.OnClick = [this] { BtnExitClick(); };
  BtnDone.Show();
}

void TFormSetup::BtnDoneClick() {
  TFinishOptions& finish = sections_.finishOptions;
  if (finish.flags & ffOpenMenuFolder)
    if (const TSpecialFolder* menu = specialFolders_.Find("%APPMENU%")) platform::ShellOpen(menu->path, "", "", Handle());
  if (finish.flags & ffRunProgram) {
    const std::string& program = sections_.files.At(finish.runFile).installedPath;
    if (!program.empty())
      platform::ShellExecuteFile("", program, expander_.ExpandPlaceholders(finish.runParameters), ExtractFilePath(program),
                         Handle());
  }
  finish.flags = 0;
  BtnExitClick();
}

void TFormSetup::BtnExitClick() { forms::Application().PostMessage(*this, kCloseMessage); }

void TFormSetup::BtnRebootNowClick() {
  platform::RestartWindows();
  forms::Application().Terminate();
}

void TFormSetup::HandleMessage(std::uint32_t message, std::uintptr_t, std::intptr_t) {
  if (message == kCloseMessage) Close();
}

bool TFormSetup::CloseQuery() { return !installing_; }

}  // namespace corvane
