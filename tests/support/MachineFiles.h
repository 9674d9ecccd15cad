#pragma once
// Whole files of the machine in use, by Windows path.

#include <string>
#include <string_view>

namespace corvane::test {

void WriteMachineFile(const std::string& path, std::string_view bytes);
std::string ReadMachineFile(const std::string& path);

}  // namespace corvane::test
