#pragma once
// The user's answers as the main form asks for them: message boxes with the form's caption.
// Silent mode asks the same way, through the form that it never shows.

#include "engine/UserQuestions.h"
#include "package/MessageTable.h"
#include "platform/forms/Forms.h"

namespace corvane {

class TFormQuestions : public TUserQuestions {
 public:
  // `messages` is read when a question is asked, so it may be filled after construction.
  TFormQuestions(const forms::TForm& form, const TMessageTable& messages) : form_(form), messages_(messages) {}

  bool AskContinueAfterError(const std::string& text) override;
  void ShowFatalError(const std::string& text) override;
  void PromptForVolume(std::int64_t volume) override;

 private:
  const forms::TForm& form_;
  const TMessageTable& messages_;
};

}  // namespace corvane
