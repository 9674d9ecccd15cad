#pragma once
// How many bytes the files below a folder hold, the measure of a drive's used space.

#include <cstdint>
#include <string>

namespace corvane::platform::host {

// The sizes of the regular files in the folder and its subfolders, without following links; 0
// for a folder that does not exist.
std::uint64_t BytesOfFiles(const std::string& linuxFolder);

}  // namespace corvane::platform::host
