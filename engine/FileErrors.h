#pragma once
// The errors of the file engine: a first paragraph naming what failed, then message 70's advice.

#include <cstddef>
#include <string>

#include "package/MessageTable.h"

namespace corvane {

inline constexpr std::size_t kMessageFileAdvice = 70;
inline constexpr std::size_t kMessageUnreadableData = 72;  // %s file name, %s company contact
inline constexpr std::size_t kMessageUnwritableFile = 73;  // %s target path
inline constexpr std::size_t kMessageFolderNotCreated = 74;  // %s folder path

// `firstParagraph`, two carriage returns and message 70.
inline std::string FileErrorText(const TMessageTable& messages, const std::string& firstParagraph) {
  return firstParagraph + "\r\r" + messages.Message(kMessageFileAdvice);
}

// The target could not be written: messages 73 and 70.
inline std::string UnwritableFileText(const TMessageTable& messages, const std::string& target) {
  return FileErrorText(messages, messages.Format(kMessageUnwritableFile, {target}));
}

}  // namespace corvane
