#pragma once
// Where an earlier installation of the product left its log, as every completed installation
// records it below the installer's key.

#include <string>

namespace corvane {

// Empty when the key or the value cannot be read, or when the file it names does not exist.
std::string FindPreviousLogPath(const std::string& productName);

}  // namespace corvane
