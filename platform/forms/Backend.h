#pragma once
// What each realisation of the widget layer provides (forms/win32, forms/host).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/forms/Forms.h"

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
void SetApplicationTitle(const std::string& title);

// Nothing when the file is missing or not an icon file.
std::optional<IconHandles> LoadIconHandles(const std::string& path);
void DestroyIconHandles(const IconHandles& handles);

void PostFormMessage(TForm& form, std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam);
// Waits for and dispatches messages until QuitMessageLoop or until no input can arrive.
void RunMessageLoop(TApplication& application);
void ProcessPendingMessages();
void QuitMessageLoop();

}  // namespace corvane::forms::backend
