/*
 * Decodes the bytes of one folder into typed records. DecodeFolderItems reads a type byte, picks
 * the kind from its high bits and calls the matching TItemDecoder method, which takes the operands
 * from the same cursor. Nothing marks where an item ends, so each method must consume exactly its
 * operands, in stored order, or the following bytes are read as the wrong items. Names and file
 * indices are checked while decoding, before a record is handed out.
 */
#include "package/FolderItems.h"

#include "package/ByteCursor.h"
#include "package/FileIndex.h"
#include "package/FileNameRules.h"
#include "package/TextLineRules.h"

namespace corvane {
namespace {

constexpr std::uint8_t kKindBits = 0xF0;
constexpr std::uint8_t kLowBits = 0x0F;
constexpr const char* kLinkExtension = ".lnk";
constexpr const char* kWebShortcutExtension = ".url";

struct TItemDecoder {
  TByteCursor& cursor;
  const TComponentFolder& folder;
  const std::string& folderPath;
  const TPackagedFiles& files;

  // The inner ReadByte gives the length, so a text has 0 to 255 bytes and a zero length gives an
  // empty string.
  std::string CountedText() { return std::string(cursor.ReadBytes(cursor.ReadByte())); }

  [[noreturn]] void FailName(const std::string& fileName) {
    cursor.Fail("\"" + fileName + "\" is not a plain file name");
  }

  std::string LinkNameOf(std::uint16_t target) {
    const std::string& name = files.FileName(target);
    // Only the last extension is replaced: "a.b.exe" gives "a.b.lnk". Without a dot rfind returns
    // npos, substr keeps the whole name, and "readme" gives "readme.lnk".
    return name.substr(0, name.rfind('.')) + kLinkExtension;
  }

  TCopyData File(std::uint8_t flags) {
    TCopyData item;
    // The index is read against the file count first, because the next line uses it to look up the
    // name.
    item.fileIndex = ReadFileIndex(cursor, files.Count());
    item.targetPath = folderPath + files.FileName(item.fileIndex);
    item.shared = folder.shared;
    // For type byte 0x8D the flags are 0x0D: overwrite rule 1, kept at uninstall and registered.
    item.overwriteRule = flags & kOverwriteRuleBits;
    item.keptAtUninstall = (flags & kKeptAtUninstallBit) != 0;
    item.registerFile = (flags & kRegisterBit) != 0;
    return item;
  }

  TShortcutData Shortcut() {
    TShortcutData item;
    item.targetFile = ReadFileIndex(cursor, files.Count());
    // The path is built from the target's name whether or not a shortcut name follows; that name
    // is kept separately in shortcutName.
    item.linkPath = folderPath + LinkNameOf(item.targetFile);
    item.shortcutName = CountedText();
    if (!IsShortcutName(item.shortcutName)) FailName(item.shortcutName + kLinkExtension);
    item.description = CountedText();
    item.arguments = CountedText();
    // The high four bits are dropped, so a stored 0x23 gives icon index 3.
    item.iconIndex = cursor.ReadByte() & kLowBits;
    item.iconFile = ReadOptionalFileIndex(cursor, files.Count());
    return item;
  }

  TURLData WebShortcut() {
    TURLData item;
    item.webAddress = CountedText();
    // It becomes the "URL=" line of the .url file.
    if (!IsSingleLine(item.webAddress)) cursor.Fail("a web shortcut's address holds a line break");
    item.name = CountedText();
    // The name is checked before it becomes part of filePath.
    if (!IsWebShortcutName(item.name)) FailName(item.name + kWebShortcutExtension);
    item.filePath = folderPath + item.name + kWebShortcutExtension;
    item.iconIndex = cursor.ReadByte() & kLowBits;
    item.iconFile = ReadOptionalFileIndex(cursor, files.Count());
    return item;
  }
};

std::string ContentsName(const TComponentFolder& folder) {
  if (folder.sourceName.empty()) return "the contents of a component's root folder";
  return "the contents of folder \"" + folder.sourceName + "\"";
}

}  // namespace

// The name is tested with its extension, as the file would be called. An empty one passes untested
// because it stands for the target's name.
bool IsShortcutName(const std::string& name) { return name.empty() || IsPlainFileName(name + kLinkExtension); }

// An empty name is not exempt here: ".url" itself is put to the test.
bool IsWebShortcutName(const std::string& name) { return IsPlainFileName(name + kWebShortcutExtension); }

std::vector<TFolderItem> DecodeFolderItems(const TComponentFolder& folder, const std::string& folderPath,
                                           const TPackagedFiles& files) {
  TByteCursor cursor(folder.contents, ContentsName(folder));
  TItemDecoder decoder{cursor, folder, folderPath, files};
  std::vector<TFolderItem> items;
  while (!cursor.AtEnd()) {
    const std::uint8_t type = cursor.ReadByte();
    // The four bits are compared as a whole, so 0xC0 is neither a file nor a shortcut, although it
    // has the bits of both.
    switch (type & kKindBits) {
      case ikFile:
        items.emplace_back(decoder.File(type & kLowBits));
        break;
      case ikShortcut:
        items.emplace_back(decoder.Shortcut());
        break;
      case ikWebShortcut:
        items.emplace_back(decoder.WebShortcut());
        break;
      default:
        // Only the type byte has been consumed, so the next byte is taken as a new type byte.
        break;
    }
  }
  return items;
}

}  // namespace corvane
