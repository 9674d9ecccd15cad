// wine-probe: finds and drives the windows of programs in the same Wine prefix.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "Commands.h"
#include "Text.h"

namespace {

using namespace probe;

constexpr const char* kUsage =
    "usage: wine-probe list   [--class C] [--title T]\n"
    "       wine-probe wait   [--class C] [--title T] [--timeout SECONDS]\n"
    "       wine-probe click  (--name N | --text T) [--class C] [--title T] [--timeout SECONDS]\n"
    "       wine-probe key    KEY [--class C] [--title T] [--timeout SECONDS]\n"
    "       wine-probe centre (--name N | --text T) [--class C] [--title T] [--timeout SECONDS]\n"
    "       wine-probe msgbox [--timeout SECONDS]\n"
    "       wine-probe answer OK|Cancel|Yes|No [--timeout SECONDS]\n"
    "       wine-probe shortpath PATH\n"
    "Prints JSON. Exit code 0: found (and done); 1: not found within the timeout (default 10 s);\n"
    "2: bad command line.\n";

using Command = int (*)(const Request&);

// ParseRequest accepts only words from this table, so the lookup in main cannot fail. A new
// command needs its entry here and, if it takes a bare argument, a place in ParseRequest's list.
const std::map<std::string, Command> kCommands{
    {"list", ListWindows},       {"wait", WaitForWindow},      {"click", ClickControl},
    {"msgbox", ReadMessageBox}, {"answer", AnswerMessageBox}, {"shortpath", ShowShortPath},
    {"key", PressKey},           {"centre", ShowControlCentre},
};

// An unknown option gives false, which ends in the usage text; a repeated option overwrites its
// earlier value. Seconds may have fractions: "2.5" becomes 2500 ms, "abc" becomes 0 and so a
// single look, and 5000 is cut to 3600 s.
bool ApplyOption(Request& request, const std::string& option, const std::string& value) {
  if (option == "--class") {
    request.windows.className = value;
  } else if (option == "--title") {
    request.windows.title = value;
  } else if (option == "--name") {
    request.controlName = value;
  } else if (option == "--text") {
    request.controlText = value;
  } else if (option == "--timeout") {
    // Bounded, so that no argument can make the conversion overflow.
    request.timeoutMs = static_cast<unsigned>(std::clamp(std::strtod(value.c_str(), nullptr), 0.0, 3600.0) * 1000);
  } else {
    return false;
  }
  return true;
}

std::optional<Request> ParseRequest(int argc, char** argv) {
  if (argc < 2 || !kCommands.count(argv[1])) return std::nullopt;
  Request request;
  request.command = argv[1];
  int next = 2;
  // These commands take a bare argument ahead of the options. It stays in the ANSI code page,
  // while option values are converted to UTF-8 to compare with window texts.
  if (request.command == "answer" || request.command == "shortpath" || request.command == "key") {
    if (argc < 3) return std::nullopt;
    request.argument = argv[next++];
  }
  for (; next + 1 < argc; next += 2)
    if (!ApplyOption(request, argv[next], Utf8FromAnsi(argv[next + 1]))) return std::nullopt;
  // Options are read in pairs, so a lone one at the end is left over: in "list --class" next stays
  // 2 while argc is 3, and the line is rejected.
  if (next != argc) return std::nullopt;
  // Without a name or a text, the first clickable control of any window would match.
  if ((request.command == "click" || request.command == "centre") && !request.controlName && !request.controlText)
    return std::nullopt;
  return request;
}

}  // namespace

int main(int argc, char** argv) {
  std::optional<Request> request = ParseRequest(argc, argv);
  if (!request) {
    std::fputs(kUsage, stderr);
    return kBadCommandLine;
  }
  return kCommands.at(request->command)(*request);
}
