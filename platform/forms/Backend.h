#pragma once
// What each realisation of the widget layer provides (forms/win32, forms/host).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/forms/Edit.h"
#include "platform/forms/Forms.h"
#include "platform/forms/ListView.h"
#include "platform/forms/RichEdit.h"
#include "platform/forms/ShellFolderTree.h"
#include "platform/forms/TreeView.h"
#include "platform/forms/Timer.h"

namespace corvane::forms::backend {

// Creates the form's window and a peer for each control; called once when a form is first shown.
void Realize(TForm& form);
// Creates the peer of a control added to a form that is shown already.
void RealizeControl(TForm& form, TControl& control);
// Destroys the form's window, if it has one; called when the form closes or is destroyed.
void Unrealize(TForm& form);
// Gives the keyboard focus to the form's active control, when it has a visible, enabled window.
void FocusActiveControl(TForm& form);
void SetFormCaption(TForm& form);
// Both are called only for a form that has a window; Realize applies them to a new one.
void SetFormIcon(TForm& form);
void AppendSystemMenuItem(TForm& form, const TSystemMenuItem& item);
void RepaintForm(TForm& form);
// Activates the shown form's window and brings it in front; the activation reaches
// TForm::Activate as any other does.
void ActivateForm(TForm& form);
// The outer size of the form's window (of the one it would get, before it has one).
TSize WindowSize(const TForm& form);
void SetApplicationTitle(const std::string& title);

// The realisation of each kind of control, one file each.
std::unique_ptr<ControlPeer> CreatePeer(TLabel& label);
std::unique_ptr<ControlPeer> CreatePeer(TButton& button);
std::unique_ptr<ControlPeer> CreatePeer(TCheckBox& checkBox);
std::unique_ptr<ControlPeer> CreatePeer(TImage& image);
std::unique_ptr<ControlPeer> CreatePeer(TGauge& gauge);
std::unique_ptr<ControlPeer> CreatePeer(TEdit& edit);
std::unique_ptr<ControlPeer> CreatePeer(TMemo& memo);
std::unique_ptr<ControlPeer> CreatePeer(TRichEdit& richEdit);
std::unique_ptr<ControlPeer> CreatePeer(TTreeView& tree);
std::unique_ptr<ControlPeer> CreatePeer(TShellFolderTree& tree);
std::unique_ptr<ControlPeer> CreatePeer(TListView& list);

// The timer's interval starts counting now; Elapsed runs each time it has passed.
void StartTimer(TTimer& timer);
void StopTimer(TTimer& timer);

// Shows the form (realised already) and runs the message loop until it has a modal result; its
// owner takes no input meanwhile.
void RunModalLoop(TForm& form);

// Nothing when the file is missing or not an icon file.
std::optional<IconHandles> LoadIconHandles(const std::string& path);
void DestroyIconHandles(const IconHandles& handles);

struct LoadedPicture {
  PictureHandle handle;
  int width = 0;
  int height = 0;
};
// Nothing when the file is missing or no picture this backend reads.
std::optional<LoadedPicture> LoadPicture(const std::string& path);
PictureHandle CreateBitmap(int width, int height, const std::vector<TColor>& pixels);
void DestroyPicture(const PictureHandle& handle);

void PostFormMessage(TForm& form, std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam);
// Waits for and dispatches messages until QuitMessageLoop or until no input can arrive.
void RunMessageLoop(TApplication& application);
void ProcessPendingMessages();
void QuitMessageLoop();

}  // namespace corvane::forms::backend
