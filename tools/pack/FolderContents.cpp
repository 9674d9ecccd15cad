#include "tools/pack/FolderContents.h"

#include <cctype>

#include "package/FileNameRules.h"
#include "platform/Errors.h"
#include "tools/pack/ByteWriter.h"
#include "tools/pack/Compression.h"

namespace corvane {

namespace {

constexpr std::uint8_t kFileItem = 0x80;
constexpr std::uint8_t kShortcutItem = 0x40;
constexpr std::uint8_t kWebShortcutItem = 0x20;
constexpr std::uint8_t kLevelEndWithContents = 254;
constexpr std::uint8_t kLevelEnd = 255;
constexpr std::size_t kMaxFolderName = 253;

std::uint8_t IconIndex(std::uint8_t index, const std::string& where) {
  if (index > 15) throw Exception(where + ": icon index " + std::to_string(index) + " is not between 0 and 15");
  return index;
}

void EncodeFile(const FileItem& item, const FileIndexTable& files, const std::string& where, ByteWriter& out) {
  std::uint8_t type = kFileItem | static_cast<std::uint8_t>(item.overwrite);
  if (item.keepAtUninstall) type |= 0x04;
  if (item.registerServer) type |= 0x08;
  out.U8(type);
  out.U16(files.IndexOf(item.file, where));
}

void EncodeShortcut(const ShortcutItem& item, const FileIndexTable& files, const std::string& where,
                    ByteWriter& out) {
  std::string here = where + ", shortcut to \"" + item.target + "\"";
  if (!item.name.empty() && !IsPlainFileName(item.name))
    throw Exception(here + ": name \"" + item.name + "\" is not a single file name");
  out.U8(kShortcutItem);
  out.U16(files.IndexOf(item.target, here));
  out.CountedText(item.name, here + ": the name");
  out.CountedText(item.description, here + ": the description");
  out.CountedText(item.arguments, here + ": the arguments");
  out.U8(IconIndex(item.iconIndex, here));
  out.U16(files.OptionalIndexOf(item.iconFile, here + ", icon file"));
}

void EncodeWebShortcut(const WebShortcutItem& item, const FileIndexTable& files, const std::string& where,
                       ByteWriter& out) {
  std::string here = where + ", web shortcut \"" + item.name + "\"";
  if (!IsPlainFileName(item.name)) throw Exception(here + ": the name is not a single file name");
  out.U8(kWebShortcutItem);
  out.CountedText(item.address, here + ": the address");
  out.CountedText(item.name, here + ": the name");
  out.U8(IconIndex(item.iconIndex, here));
  out.U16(files.OptionalIndexOf(item.iconFile, here + ", icon file"));
}

// "%TOKEN%" alone or followed by a backslash and a relative path of plain names.
bool IsPlaceholderPath(const std::string& name) {
  if (name.size() < 3 || name[0] != '%') return false;
  std::size_t close = 1;
  while (close < name.size() && std::isalnum(static_cast<unsigned char>(name[close]))) ++close;
  if (close == 1 || close == name.size() || name[close] != '%') return false;
  std::string rest = name.substr(close + 1);
  if (rest.empty()) return true;
  if (rest[0] != '\\') return false;
  for (std::size_t start = 1;;) {
    std::size_t end = rest.find('\\', start);
    if (!IsPlainFileName(rest.substr(start, end == std::string::npos ? std::string::npos : end - start)))
      return false;
    if (end == std::string::npos) return true;
    start = end + 1;
  }
}

void EncodeLevel(const FolderSpec& folder, const FileIndexTable& files, const std::string& where, ByteWriter& out);

void EncodeSubfolder(const FolderSpec& folder, bool firstLevel, const FileIndexTable& files,
                     const std::string& where, ByteWriter& out) {
  std::string here = where + ", folder \"" + folder.name + "\"";
  if (firstLevel ? !IsPlaceholderPath(folder.name) : !IsPlainFileName(folder.name))
    throw Exception(here + (firstLevel ? ": the name must begin with a placeholder such as %APPFOLDER% and "
                                         "continue with plain folder names"
                                       : ": the name is not a single folder name"));
  if (folder.name.size() > kMaxFolderName) throw Exception(here + ": the name is longer than 253 bytes");
  out.U8(static_cast<std::uint8_t>(folder.name.size()));
  out.Bytes(folder.name);
  EncodeLevel(folder, files, here, out);
}

void EncodeLevel(const FolderSpec& folder, const FileIndexTable& files, const std::string& where, ByteWriter& out) {
  for (const FolderSpec& subfolder : folder.folders) EncodeSubfolder(subfolder, false, files, where, out);
  std::string contents = EncodeFolderContents(folder, files, where);
  if (contents.empty()) {
    out.U8(kLevelEnd);
    return;
  }
  out.U8(kLevelEndWithContents);
  out.Bytes(CompressedBlock(contents));
}

}  // namespace

std::string EncodeFolderContents(const FolderSpec& folder, const FileIndexTable& files, const std::string& where) {
  ByteWriter out;
  for (const FileItem& item : folder.files) EncodeFile(item, files, where, out);
  for (const ShortcutItem& item : folder.shortcuts) EncodeShortcut(item, files, where, out);
  for (const WebShortcutItem& item : folder.webShortcuts) EncodeWebShortcut(item, files, where, out);
  return out.Take();
}

std::string EncodeComponentFolders(const ComponentSpec& component, const FileIndexTable& files) {
  std::string where = "component \"" + component.name + "\"";
  ByteWriter out;
  for (const FolderSpec& folder : component.folders) EncodeSubfolder(folder, true, files, where, out);
  out.U8(kLevelEnd);
  return out.Take();
}

}  // namespace corvane
