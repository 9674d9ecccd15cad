/*
 * Feeds message boxes and forms from one answers file, which is rewritten after a line is taken,
 * so progress is kept in the file and not in memory. NextQueuedLine finds the next line and lets
 * its caller's predicate decide whether to consume it: TakeUserAction accepts whatever comes,
 * ChooseAnswer just box answers. A box without a queued answer goes to the terminal or to its
 * default, and a process-wide counter ends the program when the same box keeps coming back
 * unanswered.
 */
#include "platform/host/DialogAnswers.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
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

// The first non-blank line of the answers file, without its line end; it is taken (the file
// rewritten without it) when `take` accepts it.
std::optional<std::string> NextQueuedLine(const std::string& answersPath,
                                          const std::function<bool(const std::string&)>& take) {
  const auto content = ReadWholeFile(answersPath);
  if (!content) return std::nullopt;
  std::size_t start = 0;
  while (start < content->size()) {
    auto end = content->find('\n', start);
    // From here `end` is one past the line feed, so the text kept after a take starts at the next
    // line; a last line without a line feed ends at the end of the file.
    end = end == std::string::npos ? content->size() : end + 1;
    std::string line = content->substr(start, end - start);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    if (!Trimmed(line).empty()) {
      // Blank lines before the taken one disappear with it, since the kept text starts after this
      // line. A refused line leaves the file untouched but is still returned, so the caller can
      // tell it from an empty file.
      if (take(line)) ReplaceWholeFile(answersPath, content->substr(end));
      return line;
    }
    start = end;
  }
  return std::nullopt;
}

// Nothing when the terminal has no more input.
std::optional<std::string> AskTerminal(const MessageBoxQuestion& question) {
  std::string text = AnsiToUtf8(question.text);
  // Box text may break its lines with a carriage return, which alone would send the terminal back
  // over the line it just wrote.
  std::replace(text.begin(), text.end(), '\r', '\n');
  std::cerr << "--- " << AnsiToUtf8(question.caption) << " ---\n" << text << "\n";
  for (;;) {
    std::cerr << "Answer " << ButtonList(question) << " [" << question.DefaultAnswer() << "]: " << std::flush;
    std::string line;
    if (!std::getline(std::cin, line)) return std::nullopt;
    line = AnsiLowerCase(Trimmed(line));
    if (line.empty()) return question.DefaultAnswer();
    // A word that is not one of the buttons asks again; an empty line has already taken the
    // default above.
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
    // The null character keeps the two parts distinct: caption "a" with text "bc" is not the same
    // box as "ab" with "c".
    const std::string box = question.caption + '\0' + question.text;
    repeats_ = box == lastBox_ ? repeats_ + 1 : 1;
    lastBox_ = box;
    // The first 100 showings in a row return the default; the 101st ends the process. A different
    // box in between starts the count at 1 again.
    if (repeats_ > kMostUnansweredRepeats) {
      std::string text = AnsiToUtf8(question.text);
      std::replace(text.begin(), text.end(), '\r', ' ');
      std::cerr << "corvane: nobody answers the box \"" << AnsiToUtf8(question.caption) << "\" (" << text
                << "), which came back " << kMostUnansweredRepeats << " times; ending the program\n";
      std::exit(kExitGivenUp);
    }
    return question.DefaultAnswer();
  }
  void Answered() { repeats_ = 0; }

 private:
  std::string lastBox_;
  int repeats_ = 0;
};

// One counter for the whole process, because repeats are counted across separate calls of
// ChooseAnswer.
TUnansweredBoxes& UnansweredBoxes() {
  static TUnansweredBoxes boxes;
  return boxes;
}

}  // namespace

bool IsBoxAnswer(const std::string& line) {
  const std::string word = AnsiLowerCase(Trimmed(line));
  return word == "ok" || word == "yes" || word == "no" || word == "cancel";
}

std::optional<UserAction> TakeUserAction(const std::string& answersPath) {
  std::optional<std::string> line = NextQueuedLine(answersPath, [](const std::string&) { return true; });
  if (!line) return std::nullopt;
  // A box answer comes out as a lower-case verb without a target; other verbs keep their case.
  if (IsBoxAnswer(*line)) return UserAction{AnsiLowerCase(Trimmed(*line)), "", "", *line};
  // The line is never blank here, so there is a first character to find.
  const std::string text = line->substr(line->find_first_not_of(" \t"));
  const std::size_t verbEnd = text.find(' ');
  UserAction action{text.substr(0, verbEnd), "", "", *line};
  if (verbEnd == std::string::npos) return action;
  // "set EditDir C:\My Files" gives the verb "set", the target "EditDir" and the argument "C:\My
  // Files": just the first two blanks split, later ones belong to the argument.
  const std::size_t targetEnd = text.find(' ', verbEnd + 1);
  action.target = text.substr(verbEnd + 1, targetEnd == std::string::npos ? std::string::npos : targetEnd - verbEnd - 1);
  if (targetEnd != std::string::npos) action.argument = text.substr(targetEnd + 1);
  return action;
}

std::string ChooseAnswer(const std::string& answersPath, const MessageBoxQuestion& question) {
  std::optional<std::string> queued = NextQueuedLine(answersPath, IsBoxAnswer);
  // NextQueuedLine also returns a line that the predicate refused, so the test is repeated to tell
  // a consumed answer from an action still waiting in the file.
  if (queued && IsBoxAnswer(*queued)) {
    UnansweredBoxes().Answered();
    queued = Trimmed(*queued);
    const std::string answer = AnsiLowerCase(*queued);
    // The line is already consumed and the repeat count reset, even when the box has no such
    // button.
    if (IsButton(question, answer)) return answer;
    std::cerr << "corvane: answers file: \"" << *queued << "\" is not a button of the box \""
              << AnsiToUtf8(question.caption) << "\" (" << ButtonList(question) << "); taking \""
              << question.DefaultAnswer() << "\"\n";
    return question.DefaultAnswer();
  }
  // A queued action is for a form: the box takes its default, as a user who presses Enter.
  if (!queued && ::isatty(STDIN_FILENO)) {
    if (std::optional<std::string> answer = AskTerminal(question)) {
      UnansweredBoxes().Answered();
      return *answer;
    }
  }
  return UnansweredBoxes().DefaultAnswer(question);
}

}  // namespace corvane::platform::host
