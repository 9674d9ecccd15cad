/*
 * Decodes the file types from one compressed block of back-to-back records, each followed by its
 * verbs. Texts end in a form feed and are checked as they are read, and file indices are checked
 * against the file count, so the file table must be known beforehand. Every record is paired with
 * a display line, and every verb with its lower-case name.
 */
#include "package/ByteCursor.h"
#include "package/FileIndex.h"
#include "package/FileTypeRules.h"
#include "package/SectionBlocks.h"
#include "package/SectionGuard.h"
#include "package/TextLineRules.h"
#include "package/Sections.h"
#include "platform/Text.h"

namespace corvane {
namespace {

// Copies the text, because the cursor's result only points into the block.
std::string TextUpToFormFeed(TByteCursor& cursor) { return std::string(cursor.ReadUntil(kFileTypeTextEnd)); }

// A text the installation log keeps on a line of its own; `lineBreak` says what is wrong otherwise.
std::string LogLineUpToFormFeed(TByteCursor& cursor, const std::string& lineBreak) {
  std::string text = TextUpToFormFeed(cursor);
  if (!IsSingleLine(text)) cursor.Fail(lineBreak);
  return text;
}

TFileTypeAction ReadVerb(TByteCursor& cursor, std::size_t fileCount) {
  TFileTypeAction action;
  action.verb = TextUpToFormFeed(cursor);
  if (!IsVerbName(action.verb)) cursor.Fail("the verb \"" + action.verb + "\" is not a single key name");
  action.programFile = ReadOptionalFileIndex(cursor, fileCount);
  action.parameters = LogLineUpToFormFeed(cursor, "the parameters of verb \"" + action.verb + "\" hold a line break");
  return action;
}

// Gives, for example, ".abc -> Sample (open, print)", with the verbs in lower case; without verbs
// the brackets are left out.
std::string DisplayLine(const TFileType& fileType) {
  std::string line = fileType.extension + " -> " + fileType.description;
  if (fileType.verbs.empty()) return line;
  const char* separator = " (";
  for (const auto& verb : fileType.verbs) {
    line += separator + verb.text;
    separator = ", ";
  }
  return line + ")";
}

TFileType ReadFileType(TByteCursor& cursor, std::size_t fileCount) {
  TFileType fileType;
  // The fields must be read in stored order: this flag, description, extension, icon file, icon
  // index, verb count, then for each verb its name, program file and parameters.
  fileType.associate = cursor.ReadByte() != 0;
  fileType.description = LogLineUpToFormFeed(cursor, "a file type's description holds a line break");
  fileType.extension = TextUpToFormFeed(cursor);
  if (!IsFileTypeExtension(fileType.extension)) {
    cursor.Fail("the extension \"" + fileType.extension + "\" is not a dot followed by a name");
  }
  fileType.iconFile = ReadOptionalFileIndex(cursor, fileCount);
  fileType.iconIndex = cursor.ReadByte();
  const std::size_t verbCount = cursor.ReadByte();
  for (std::size_t verb = 0; verb < verbCount; ++verb) {
    TFileTypeAction action = ReadVerb(cursor, fileCount);
    // The lower-case text is made before the action is moved from; the verb inside the action
    // keeps its own case.
    fileType.verbs.push_back({platform::AnsiLowerCase(action.verb), std::move(action)});
  }
  return fileType;
}

}  // namespace

std::vector<TListEntry<TFileType>> DecodeFileTypes(std::string_view block, std::size_t fileCount) {
  TByteCursor cursor(block, "the file types");
  std::vector<TListEntry<TFileType>> fileTypes;
  // No record count is stored: records are read until the block is used up, so an empty block
  // gives an empty list and a partial last record fails as cut short.
  while (!cursor.AtEnd()) {
    TFileType fileType = ReadFileType(cursor, fileCount);
    fileTypes.push_back({DisplayLine(fileType), std::move(fileType)});
  }
  return fileTypes;
}

std::vector<TListEntry<TFileType>> ReadFileTypes(TPackageStream& package, const TPackagedFiles& files) {
  return ReadSection("file types", [&] { return DecodeFileTypes(package.ReadCompressedBlock(), files.Count()); });
}

}  // namespace corvane
