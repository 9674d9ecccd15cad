#pragma once
// Hand-made package bytes for the section tests: little-endian integers and compressed blocks,
// joined with +.

#include <cstdint>
#include <string>
#include <string_view>

#include "package/FileIndex.h"

namespace corvane::test {

std::string U8(std::uint8_t value);
std::string U16(std::uint16_t value);
std::string U32(std::uint32_t value);
// A compressed block of `content`; an empty content is a block of length 0.
std::string Block(std::string_view content);
// A length byte and the text.
std::string Counted(std::string_view text);
// The text and a form feed.
std::string UpToFormFeed(std::string_view text);

// Folder contents items. A shortcut's description is "Starts " and its name, its arguments "--go".
std::string FileItem(std::uint8_t flags, std::uint16_t index);
std::string ShortcutItem(std::uint16_t target, std::string_view name, std::uint8_t iconByte = 0,
                         std::uint16_t iconFile = kNoFileIndex);
std::string WebItem(std::string_view address, std::string_view name, std::uint8_t iconByte = 0,
                    std::uint16_t iconFile = kNoFileIndex);

}  // namespace corvane::test
