/*
 * Encodes folder items for the tests by joining a kind byte, little fields and counted strings in
 * the order the folder contents use.
 */
#include "SectionBytes.h"

#include "package/FolderItems.h"

namespace corvane::test {

std::string FileItem(std::uint8_t flags, std::uint16_t index) { return U8(ikFile | flags) + U16(index); }

std::string ShortcutItem(std::uint16_t target, std::string_view name, std::uint8_t iconByte, std::uint16_t iconFile) {
  // The description is derived from the name, so "Tool" is stored with "Starts Tool"; tests can
  // expect both texts from one argument.
  return U8(ikShortcut) + U16(target) + Counted(name) + Counted("Starts " + std::string(name)) + Counted("--go") +
         U8(iconByte) + U16(iconFile);
}

std::string WebItem(std::string_view address, std::string_view name, std::uint8_t iconByte, std::uint16_t iconFile) {
  return U8(ikWebShortcut) + Counted(address) + Counted(name) + U8(iconByte) + U16(iconFile);
}

}  // namespace corvane::test
