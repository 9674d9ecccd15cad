#pragma once
// What each realisation of the widget layer provides (forms/win32, forms/host).

#include <cstdint>
#include <memory>

#include "platform/forms/Forms.h"

namespace corvane::forms::backend {

// Creates the form's window and a peer for each control; called once when a form is first shown.
void Realize(TForm& form);
// Creates the peer of a control added to a form that is shown already.
void RealizeControl(TForm& form, TControl& control);
// Destroys the form's window, if it has one; called when the form closes or is destroyed.
void Unrealize(TForm& form);
void SetFormCaption(TForm& form);
void RepaintForm(TForm& form);
void SetApplicationTitle(const std::string& title);

void PostFormMessage(TForm& form, std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam);
// Waits for and dispatches messages until QuitMessageLoop or until no input can arrive.
void RunMessageLoop(TApplication& application);
void ProcessPendingMessages();
void QuitMessageLoop();

}  // namespace corvane::forms::backend
