/*
 * Captions the closing line and its button from the message table, then shows both.
 */
#include "wizard/AbortedScreen.h"

namespace corvane {

void TAbortedScreen::Show() {
  controls_.LabelDone.SetCaption(messages_.Message(68));
  controls_.LabelDone.Show();
  controls_.BtnDone.SetCaption(messages_.Message(35));
  controls_.BtnDone.Show();
}

}  // namespace corvane
