#pragma once
// What the engine and the package reader ask of the user. They are handed an implementation (the
// main form's boxes, in the wizard and in silent mode alike) and never show anything themselves.

#include <cstdint>
#include <string>

namespace corvane {

class TUserQuestions {
 public:
  virtual ~TUserQuestions() = default;
  // The error question, a box with Yes and No: true when the user chose to go on.
  virtual bool AskContinueAfterError(const std::string& text) = 0;
  // An error that ends the installation, in a box with OK.
  virtual void ShowFatalError(const std::string& text) = 0;
  // The file of this volume is missing; the package stream looks for it again afterwards.
  virtual void PromptForVolume(std::int64_t volume) = 0;
};

}  // namespace corvane
