#pragma once
// printf-style formatting of message texts. The texts come from the package, so they are never
// handed to printf: only %s, %d and %% are understood, everything else is copied as it stands.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <variant>

namespace corvane {

using TFormatArg = std::variant<std::string, std::int64_t>;

// Each %s or %d takes the next argument, in whichever form it was given; a missing argument gives
// "" for %s and "0" for %d.
std::string FormatText(const std::string& pattern, std::initializer_list<TFormatArg> args);

}  // namespace corvane
