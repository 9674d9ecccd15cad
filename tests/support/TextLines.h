#pragma once
// Text files the tests read back line by line.

#include <string>
#include <vector>

namespace corvane::test {

// The lines of `text`, each ended by `lineEnd`; fails the test unless the last one is ended too.
std::vector<std::string> EndedLines(const std::string& text, const std::string& lineEnd);

}  // namespace corvane::test
