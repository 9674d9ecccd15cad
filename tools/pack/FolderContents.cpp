/*
 * Encodes a component's folder tree as bytes. EncodeSubfolder and EncodeLevel call each other: the
 * first writes a name and descends, the second writes the child folders, then an end marker and,
 * if the folder has items, a compressed block of them. Items refer to packaged files by index,
 * looked up in the FileIndexTable. `where` grows with each level, so an error names the whole path
 * to the bad entry.
 */
#include "tools/pack/FolderContents.h"

#include "package/FileNameRules.h"
#include "package/FolderItems.h"
#include "package/FolderLevels.h"
#include "package/FolderNameRules.h"
#include "platform/Errors.h"
#include "tools/pack/ByteWriter.h"
#include "tools/pack/Compression.h"
#include "tools/pack/TextChecks.h"

namespace corvane {

namespace {

std::uint8_t IconIndex(std::uint8_t index, const std::string& where) {
  if (index > kMaxIconIndex)
    throw Exception(where + ": icon index " + std::to_string(index) + " is not between 0 and " +
                    std::to_string(kMaxIconIndex));
  return index;
}

void EncodeFile(const FileItem& item, const FileIndexTable& files, const std::string& where, ByteWriter& out) {
  // One byte carries the item kind, the overwrite choice and two flags, so their bits must not
  // overlap.
  std::uint8_t type = ikFile | static_cast<std::uint8_t>(item.overwrite);
  if (item.keepAtUninstall) type |= kKeptAtUninstallBit;
  if (item.registerServer) type |= kRegisterBit;
  out.U8(type);
  out.U16(files.IndexOf(item.file, where));
}

void EncodeShortcut(const ShortcutItem& item, const FileIndexTable& files, const std::string& where,
                    ByteWriter& out) {
  std::string here = where + ", shortcut to \"" + item.target + "\"";
  if (!IsShortcutName(item.name))
    throw Exception(here + ": name \"" + item.name + "\" does not make a single file name with \".lnk\"");
  out.U8(ikShortcut);
  out.U16(files.IndexOf(item.target, here));
  out.CountedText(item.name, here + ": the name");
  out.CountedText(item.description, here + ": the description");
  out.CountedText(item.arguments, here + ": the arguments");
  out.U8(IconIndex(item.iconIndex, here));
  // Leaving the icon file out is allowed and writes kNoFileIndex, whereas the target above must
  // name a packaged file.
  out.U16(files.OptionalIndexOf(item.iconFile, here + ", icon file"));
}

void EncodeWebShortcut(const WebShortcutItem& item, const FileIndexTable& files, const std::string& where,
                       ByteWriter& out) {
  std::string here = where + ", web shortcut \"" + item.name + "\"";
  if (!IsWebShortcutName(item.name))
    throw Exception(here + ": the name does not make a single file name with \".url\"");
  RequireSingleLine(item.address, here + ": the address");
  out.U8(ikWebShortcut);
  out.CountedText(item.address, here + ": the address");
  out.CountedText(item.name, here + ": the name");
  out.U8(IconIndex(item.iconIndex, here));
  out.U16(files.OptionalIndexOf(item.iconFile, here + ", icon file"));
}

void EncodeLevel(const FolderSpec& folder, int depth, const FileIndexTable& files, const std::string& where,
                 ByteWriter& out);

// `depth` counts the first-level folders as 1.
void EncodeSubfolder(const FolderSpec& folder, int depth, const FileIndexTable& files, const std::string& where,
                     ByteWriter& out) {
  std::string here = where + ", folder \"" + folder.name + "\"";
  const bool firstLevel = depth == 1;
  // Tested before descending, so it also bounds the recursion between the two functions.
  if (depth > kMaxFolderDepth)
    throw Exception(here + ": folders are nested deeper than " + std::to_string(kMaxFolderDepth) + " levels");
  if (firstLevel ? !IsPlaceholderPath(folder.name) : !IsPlainFileName(folder.name))
    throw Exception(here + (firstLevel ? ": the name must begin with a placeholder such as %APPFOLDER% and "
                                         "continue with plain folder names"
                                       : ": the name is not a single folder name"));
  // The length goes out as a single byte below, so this limit must not exceed 255.
  if (folder.name.size() > kMaxFolderNameLength)
    throw Exception(here + ": the name is longer than " + std::to_string(kMaxFolderNameLength) + " bytes");
  out.U8(static_cast<std::uint8_t>(folder.name.size()));
  out.Bytes(folder.name);
  EncodeLevel(folder, depth, files, here, out);
}

void EncodeLevel(const FolderSpec& folder, int depth, const FileIndexTable& files, const std::string& where,
                 ByteWriter& out) {
  // Children come before the folder's own items, so the end marker of a nested level precedes the
  // one of this level.
  for (const FolderSpec& subfolder : folder.folders) EncodeSubfolder(subfolder, depth + 1, files, where, out);
  std::string contents = EncodeFolderContents(folder, files, where);
  // A folder without items gets the bare marker rather than an empty compressed block.
  if (contents.empty()) {
    out.U8(kLevelEnd);
    return;
  }
  out.U8(kLevelEndWithContents);
  out.Bytes(CompressedBlock(contents));
}

}  // namespace

// The three kinds follow one another without counts; each item starts with its type byte, which
// tells the kinds apart. A folder without items gives an empty string, which EncodeLevel relies
// on.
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
  for (const FolderSpec& folder : component.folders) EncodeSubfolder(folder, 1, files, where, out);
  // Closes the list of first-level folders. If %APPFOLDER% holds just a folder Docs with one file,
  // the bytes are 11 and the first name, 4 and the second, kLevelEndWithContents with its block,
  // kLevelEnd for %APPFOLDER%, and this kLevelEnd.
  out.U8(kLevelEnd);
  return out.Take();
}

}  // namespace corvane
