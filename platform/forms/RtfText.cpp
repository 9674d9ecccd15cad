#include "platform/forms/RtfText.h"

#include <cctype>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace corvane::forms {
namespace {

// Destinations whose content is no part of the text.
bool IsHiddenDestination(std::string_view word) {
  for (std::string_view hidden : {"fonttbl", "colortbl", "stylesheet", "info", "pict", "object", "header",
                                  "footer", "headerl", "headerr", "footerl", "footerr", "listtable",
                                  "listoverridetable", "revtbl", "rsidtbl", "generator", "xmlnstbl", "themedata",
                                  "datastore", "latentstyles", "colorschememapping", "fldinst"})
    if (word == hidden) return true;
  return false;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  // The cast to unsigned char matters: std::tolower is undefined for negative values, which bytes
  // above 127 can be.
  c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

// A Unicode escape shown in code page 1252: ASCII and Latin-1 as they are, others as "?".
char FromUnicode(long code) {
  // RTF writes the code as a signed 16-bit number, so -3913 means 61623, which then shows as "?".
  if (code < 0) code += 65536;
  return code < 256 ? static_cast<char>(code) : '?';
}

class Reader {
 public:
  explicit Reader(const std::string& rtf) : rtf_(rtf) {}

  std::string Text() {
    while (at_ < rtf_.size()) {
      const char c = rtf_[at_++];
      switch (c) {
        case '{':
          // A new group inherits the hidden flag and the skip count of the group around it;
          // popping at the closing brace brings the outer values back.
          groups_.push_back(groups_.empty() ? Group{} : groups_.back());
          groups_.back().first = true;
          break;
        case '}':
          if (!groups_.empty()) groups_.pop_back();
          break;
        case '\\':
          ControlWord();
          break;
        // Raw line breaks only wrap the RTF source; breaks in the text come from words such as
        // \par.
        case '\r':
        case '\n':
          break;
        default:
          Emit(c);
      }
    }
    return text_;
  }

 private:
  struct Group {
    bool hidden = false;
    bool first = true;  // nothing read in the group yet: a destination may follow
    int unicodeSkip = 1;
  };

  bool Hidden() const { return !groups_.empty() && groups_.back().hidden; }

  void Emit(char c) {
    if (!groups_.empty()) groups_.back().first = false;
    if (skip_ > 0) {
      --skip_;
      return;
    }
    if (!Hidden()) text_ += c;
  }

  void Hide() {
    if (!groups_.empty()) groups_.back().hidden = true;
  }

  void ControlWord() {
    if (at_ >= rtf_.size()) return;
    const char first = rtf_[at_];
    if (!std::isalpha(static_cast<unsigned char>(first))) return ControlSymbol();
    const std::size_t start = at_;
    while (at_ < rtf_.size() && std::isalpha(static_cast<unsigned char>(rtf_[at_]))) ++at_;
    const std::string word = rtf_.substr(start, at_ - start);
    const std::size_t numberStart = at_;
    if (at_ < rtf_.size() && rtf_[at_] == '-') ++at_;
    while (at_ < rtf_.size() && std::isdigit(static_cast<unsigned char>(rtf_[at_]))) ++at_;
    const bool hasNumber = at_ > numberStart;
    const long number = hasNumber ? std::strtol(rtf_.c_str() + numberStart, nullptr, 10) : 0;
    // One space ends the control word and belongs to it; a second one is text.
    if (at_ < rtf_.size() && rtf_[at_] == ' ') ++at_;
    Apply(word, hasNumber, number);
  }

  void Apply(const std::string& word, bool hasNumber, long number) {
    const bool startsGroup = !groups_.empty() && groups_.back().first;
    // A destination word hides its group only when it is the first thing in it. Groups nested
    // inside inherit the flag, so the whole destination stays silent.
    if (startsGroup && IsHiddenDestination(word)) return Hide();
    if (!groups_.empty()) groups_.back().first = false;
    if (word == "par" || word == "line" || word == "sect" || word == "page") return Text("\r\n");
    if (word == "tab") return Text("\t");
    if (word == "emdash") return Text("\x97");
    if (word == "endash") return Text("\x96");
    if (word == "bullet") return Text("\x95");
    if (word == "lquote") return Text("\x91");
    if (word == "rquote") return Text("\x92");
    if (word == "ldblquote") return Text("\x93");
    if (word == "rdblquote") return Text("\x94");
    if (word == "uc" && hasNumber && !groups_.empty()) groups_.back().unicodeSkip = static_cast<int>(number);
    if (word == "u" && hasNumber) {
      Emit(FromUnicode(number));
      skip_ = groups_.empty() ? 1 : groups_.back().unicodeSkip;
    }
  }

  void Text(std::string_view text) {
    for (char c : text) Emit(c);
  }

  void ControlSymbol() {
    const char symbol = rtf_[at_++];
    switch (symbol) {
      case '*':
        // The star hides the group whatever word follows it, known or not.
        if (!groups_.empty() && groups_.back().first) Hide();
        return;
      case '\'': {
        const int high = at_ < rtf_.size() ? HexDigit(rtf_[at_]) : -1;
        const int low = at_ + 1 < rtf_.size() ? HexDigit(rtf_[at_ + 1]) : -1;
        // A broken escape shows nothing, not its digits.
        if (high < 0) return;
        ++at_;
        if (low < 0) return;
        ++at_;
        // For \'e9 this is 14 * 16 + 9 = 233, the byte E9.
        return Emit(static_cast<char>(high * 16 + low));
      }
      case '~':
        return Emit('\xA0');
      case '_':
        return Emit('-');
      case '\r':
      case '\n':
        return Text("\r\n");
      default:
        // \\, \{, \} and other symbols stand for themselves.
        return Emit(symbol);
    }
  }

  // Only a reference, so the string must outlive the Reader.
  const std::string& rtf_;
  std::size_t at_ = 0;
  std::vector<Group> groups_;
  int skip_ = 0;  // characters that stand in for the last Unicode escape
  std::string text_;
};

}  // namespace

std::string RtfToPlainText(const std::string& rtf) { return Reader(rtf).Text(); }

}  // namespace corvane::forms
