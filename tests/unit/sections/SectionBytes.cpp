#include "SectionBytes.h"

#include <zlib.h>

#include <stdexcept>

#include "package/FolderItems.h"

namespace corvane::test {

std::string U8(std::uint8_t value) { return std::string(1, static_cast<char>(value)); }

std::string U16(std::uint16_t value) { return U8(value & 0xFF) + U8(value >> 8); }

std::string U32(std::uint32_t value) { return U16(value & 0xFFFF) + U16(value >> 16); }

std::string Block(std::string_view content) {
  if (content.empty()) return U32(0);
  uLongf size = compressBound(content.size());
  std::string compressed(size, '\0');
  if (compress(reinterpret_cast<Bytef*>(compressed.data()), &size, reinterpret_cast<const Bytef*>(content.data()),
               content.size()) != Z_OK) {
    throw std::runtime_error("compress failed");
  }
  compressed.resize(size);
  return U32(static_cast<std::uint32_t>(size)) + compressed;
}

std::string Counted(std::string_view text) { return U8(static_cast<std::uint8_t>(text.size())) + std::string(text); }

std::string UpToFormFeed(std::string_view text) { return std::string(text) + '\f'; }

std::string FileItem(std::uint8_t flags, std::uint16_t index) { return U8(ikFile | flags) + U16(index); }

std::string ShortcutItem(std::uint16_t target, std::string_view name, std::uint8_t iconByte, std::uint16_t iconFile) {
  return U8(ikShortcut) + U16(target) + Counted(name) + Counted("Starts " + std::string(name)) + Counted("--go") +
         U8(iconByte) + U16(iconFile);
}

std::string WebItem(std::string_view address, std::string_view name, std::uint8_t iconByte, std::uint16_t iconFile) {
  return U8(ikWebShortcut) + Counted(address) + Counted(name) + U8(iconByte) + U16(iconFile);
}

}  // namespace corvane::test
