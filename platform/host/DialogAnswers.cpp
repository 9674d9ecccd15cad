#include "platform/host/DialogAnswers.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <optional>

#include "platform/Text.h"
#include "platform/host/JsonLines.h"
#include "platform/host/WholeFile.h"

namespace corvane::platform::host {

namespace {

std::string Trimmed(const std::string& text) {
  constexpr const char* kBlanks = " \t\r\n";
  const auto first = text.find_first_not_of(kBlanks);
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string ButtonList(const MessageBoxQuestion& question) {
  std::string list;
  for (const auto& button : question.buttons) list += (list.empty() ? "" : "/") + button;
  return list;
}

bool IsButton(const MessageBoxQuestion& question, const std::string& answer) {
  return std::find(question.buttons.begin(), question.buttons.end(), answer) != question.buttons.end();
}

// The first non-blank line of the answers file, which is rewritten without it.
std::optional<std::string> TakeQueuedAnswer(const std::string& answersPath) {
  const auto content = ReadWholeFile(answersPath);
  if (!content) return std::nullopt;
  std::size_t start = 0;
  while (start < content->size()) {
    auto end = content->find('\n', start);
    end = end == std::string::npos ? content->size() : end + 1;
    const std::string line = Trimmed(content->substr(start, end - start));
    if (!line.empty()) {
      ReplaceWholeFile(answersPath, content->substr(end));
      return line;
    }
    start = end;
  }
  return std::nullopt;
}

// Nothing when the terminal has no more input.
std::optional<std::string> AskTerminal(const MessageBoxQuestion& question) {
  std::string text = AnsiToUtf8(question.text);
  std::replace(text.begin(), text.end(), '\r', '\n');
  std::cerr << "--- " << AnsiToUtf8(question.caption) << " ---\n" << text << "\n";
  for (;;) {
    std::cerr << "Answer " << ButtonList(question) << " [" << question.DefaultAnswer() << "]: " << std::flush;
    std::string line;
    if (!std::getline(std::cin, line)) return std::nullopt;
    line = AnsiLowerCase(Trimmed(line));
    if (line.empty()) return question.DefaultAnswer();
    if (IsButton(question, line)) return line;
  }
}

// A box that nobody answers and that keeps coming back (the volume prompt while the volume is
// missing) would otherwise be shown for ever: after this many in a row the simulated user gives up
// and ends the program, as a person would.
constexpr int kMostUnansweredRepeats = 100;
constexpr int kExitGivenUp = 1;

class TUnansweredBoxes {
 public:
  std::string DefaultAnswer(const MessageBoxQuestion& question) {
    const std::string box = question.caption + '\0' + question.text;
    repeats_ = box == lastBox_ ? repeats_ + 1 : 1;
    lastBox_ = box;
    if (repeats_ > kMostUnansweredRepeats) {
      std::cerr << "corvane: nobody answers the box \"" << AnsiToUtf8(question.caption) << "\", which came back "
                << kMostUnansweredRepeats << " times; ending the program\n";
      std::exit(kExitGivenUp);
    }
    return question.DefaultAnswer();
  }
  void Answered() { repeats_ = 0; }

 private:
  std::string lastBox_;
  int repeats_ = 0;
};

TUnansweredBoxes& UnansweredBoxes() {
  static TUnansweredBoxes boxes;
  return boxes;
}

}  // namespace

std::string ChooseAnswer(const std::string& answersPath, const MessageBoxQuestion& question) {
  if (auto queued = TakeQueuedAnswer(answersPath)) {
    UnansweredBoxes().Answered();
    const std::string answer = AnsiLowerCase(*queued);
    if (IsButton(question, answer)) return answer;
    std::cerr << "corvane: answers file: \"" << *queued << "\" is not a button of the box \""
              << AnsiToUtf8(question.caption) << "\" (" << ButtonList(question) << "); taking \""
              << question.DefaultAnswer() << "\"\n";
    return question.DefaultAnswer();
  }
  if (::isatty(STDIN_FILENO)) {
    if (std::optional<std::string> answer = AskTerminal(question)) {
      UnansweredBoxes().Answered();
      return *answer;
    }
  }
  return UnansweredBoxes().DefaultAnswer(question);
}

}  // namespace corvane::platform::host
