#pragma once
// The report of an error that ends the program: its message in an error box.

#include <exception>

namespace corvane {

// Exit code of a run that an error ended.
inline constexpr int kExitCodeError = 1;

void ReportFatalError(const std::exception& error);

}  // namespace corvane
