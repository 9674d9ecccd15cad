/*
 * Writes the completion line for the outcome, then shows either the restart notice with its two
 * buttons or the done button.
 */
#include "wizard/CompletionScreen.h"

namespace corvane {

void TCompletionScreen::Show(const TCompletionOutcome& outcome, const std::string& productAndVersion) {
  // The outcome carries the number of the message, whose text takes the product and version.
  controls_.LabelDone.SetCaption(messages_.Format(outcome.doneMessage, {productAndVersion}));
  controls_.LabelDone.Show();
  if (outcome.restartOffered) {
    controls_.LabelReboot.SetCaption(messages_.Message(47));
    controls_.BtnRebootNow.SetCaption(messages_.Message(48));
    controls_.BtnRebootLater.SetCaption(messages_.Message(49));
    controls_.LabelReboot.Show();
    controls_.BtnRebootNow.Show();
    controls_.BtnRebootLater.Show();
  } else {
    controls_.BtnDone.SetCaption(messages_.Message(46));
    controls_.BtnDone.Show();
  }
}

}  // namespace corvane
