#pragma once
// The major and minor numbers of a free-form version text, as the list of installed programs
// shows them: "2.5.1" gives 2 and 5.

#include <optional>
#include <string>

namespace corvane {

struct TVersionParts {
  std::string major;
  std::string minor;
};

// Nothing unless the text, blanks trimmed, has a "." after its first character and before its
// last one. The minor part runs to the next "." unless that one comes first: "1..2" gives 1 and ".2".
std::optional<TVersionParts> SplitVersionParts(const std::string& version);

}  // namespace corvane
