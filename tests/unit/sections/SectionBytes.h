#pragma once
// Hand-made section bytes: the shared package bytes and the items of a folder's contents.

#include <cstdint>
#include <string>
#include <string_view>

#include "package/FileIndex.h"
#include "support/PackageBytes.h"

namespace corvane::test {

// Folder contents items. A shortcut's description is "Starts " and its name, its arguments "--go".
std::string FileItem(std::uint8_t flags, std::uint16_t index);
std::string ShortcutItem(std::uint16_t target, std::string_view name, std::uint8_t iconByte = 0,
                         std::uint16_t iconFile = kNoFileIndex);
std::string WebItem(std::string_view address, std::string_view name, std::uint8_t iconByte = 0,
                    std::uint16_t iconFile = kNoFileIndex);

}  // namespace corvane::test
