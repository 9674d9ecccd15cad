#pragma once
// The byte language of a folder's contents: items running to the end of the bytes, each a type
// byte whose high four bits select the kind, then its operands.
//   0x8_  file: 2 bytes file index; low bits: overwrite rule (bits 0-1), kept at uninstall (2), register (3)
//   0x4_  shortcut: 2 bytes target file, counted texts name, description, arguments,
//         1 byte icon index (low four bits), 2 bytes icon file (0xFFFF none)
//   0x2_  web shortcut: counted texts address, name, 1 byte icon index, 2 bytes icon file
// A counted text is a length byte and that many bytes. Any other kind is that one byte, skipped.

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "package/TesselTypes.h"

namespace corvane {

// The high four bits of an item's type byte.
enum TItemKind : std::uint8_t { ikFile = 0x80, ikShortcut = 0x40, ikWebShortcut = 0x20 };
// Flags in the low four bits of a file item's type byte.
inline constexpr std::uint8_t kOverwriteRuleBits = 0x03;
inline constexpr std::uint8_t kKeptAtUninstallBit = 0x04;
inline constexpr std::uint8_t kRegisterBit = 0x08;
// The icon index is the low four bits of its byte.
inline constexpr std::uint8_t kMaxIconIndex = 0x0F;

// A shortcut's name (empty: the link is named after its target) and a web shortcut's name become
// "<name>.lnk" and "<name>.url" in the folder: they must name nothing but that one file.
bool IsShortcutName(const std::string& name);
bool IsWebShortcutName(const std::string& name);

using TFolderItem = std::variant<TCopyData, TShortcutData, TURLData>;

// The folder's own items in stored order, as records for a folder at `folderPath`, which is empty
// or ends with a backslash. A file index beyond `files`, a shortcut or web-shortcut name that is
// not a plain file name, a web address holding a line break, or an item cut short raises
// ECorruptPackage.
std::vector<TFolderItem> DecodeFolderItems(const TComponentFolder& folder, const std::string& folderPath,
                                           const TPackagedFiles& files);

}  // namespace corvane
