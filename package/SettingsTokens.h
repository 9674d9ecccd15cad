#pragma once
// The header's settings string: form-feed terminated tokens read strictly in sequence, then one
// final character.

#include <cstddef>
#include <string>

namespace corvane {

// Ends every settings token.
inline constexpr char kSettingsTokenEnd = '\f';

class TSettingsTokens {
 public:
  TSettingsTokens() = default;
  explicit TSettingsTokens(std::string text) : text_(std::move(text)) {}

  // The characters from the cursor up to the next form feed, after which the cursor moves on.
  // Past the last token (no form feed left) every call gives "".
  std::string NextSettingsToken();
  // Back before token 1: the welcome screen reads the tokens again from the start.
  void Restart() { cursor_ = 0; }

  // The character after the last token's form feed; 0 for an empty string.
  char FinalCharacter() const { return text_.empty() ? '\0' : text_.back(); }
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
  std::size_t cursor_ = 0;  // first character of the next token
};

}  // namespace corvane
