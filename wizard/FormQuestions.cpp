/*
 * Shows the engine's questions and errors as message boxes under the main form's caption, and
 * passes volume prompts on to a shared function.
 */
#include "wizard/FormQuestions.h"

#include "wizard/VolumePrompt.h"

namespace corvane {

bool TFormQuestions::AskContinueAfterError(const std::string& text) {
  return forms::Application().MessageBox(text, form_.Caption(), platform::mbYesNo | platform::mbIconError) !=
         platform::idNo;
}

void TFormQuestions::ShowFatalError(const std::string& text) {
  forms::Application().MessageBox(text, form_.Caption(), platform::mbOk | platform::mbIconError);
}

void TFormQuestions::PromptForVolume(std::int64_t volume) {
  // The qualified name reaches the free function; the bare one would find this method.
  corvane::PromptForVolume(messages_, volume, form_.Handle(), form_.Caption());
}

}  // namespace corvane
