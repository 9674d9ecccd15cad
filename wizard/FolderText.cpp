/*
 * Turns folder text into something the folder screen can keep. Typed text is cleaned first, with a
 * flag that tells whether characters were taken out, and that result is then judged for
 * acceptance. A picker's choice takes a separate path that looks only at its form and asks nothing
 * of the disk.
 */
#include "wizard/FolderText.h"

#include <cstring>

#include "folders/AsciiCase.h"
#include "folders/Paths.h"

namespace corvane {
namespace {

bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }

std::string Trimmed(const std::string& text) {
  std::size_t first = 0;
  std::size_t last = text.size();
  while (first < last && IsBlank(text[first])) ++first;
  while (last > first && IsBlank(text[last - 1])) --last;
  return text.substr(first, last - first);
}

// The colon of "C:" is the only one a path may hold.
bool NotInAFolderName(const std::string& text, std::size_t index) {
  const char c = text[index];
  if (c == ':') return index != 1;
  // strchr also finds the terminating null, so a null character has to be ruled out first.
  return c != '\0' && std::strchr("\"*<>?|", c) != nullptr;
}

bool StartsWithDriveLetter(const std::string& text) {
  return text.size() >= 2 && IsAsciiLetter(text[0]) && text[1] == ':';
}

// "\\", a server name of letters only, "\" and the share's first letter.
bool NamesShareOfLetterServer(const std::string& text) {
  if (text.rfind("\\\\", 0) != 0) return false;
  std::size_t i = 2;
  while (i < text.size() && IsAsciiLetter(text[i])) ++i;
  return i > 2 && i + 1 < text.size() && text[i] == '\\' && IsAsciiLetter(text[i + 1]);
}

}  // namespace

TCleanedFolder CleanFolderText(const std::string& typed) {
  TCleanedFolder cleaned{Trimmed(typed)};
  std::string& text = cleaned.text;
  // Runs from the end so that an erase shifts only characters already checked, and the colon test
  // sees each index as it was: in "C:\a:b" the colon at 4 goes and the one at 1 stays.
  for (std::size_t index = text.size(); index-- > 0;) {
    if (!NotInAFolderName(text, index)) continue;
    text.erase(index, 1);
    cleaned.removed = true;
  }
  text = RemoveTrailingBackslash(text);
  return cleaned;
}

bool FolderAccepted(const TCleanedFolder& folder) {
  if (folder.removed || folder.text.empty()) return false;
  const std::string drive = ExtractFileDrive(folder.text);
  // With the backslash the test asks for the drive's root; "C:" alone would mean the current
  // folder on that drive.
  if (drive.empty() || !FolderExists(AddTrailingBackslash(drive))) return false;
  const std::string below = folder.text.substr(drive.size());
  // For "C:\Tools" position 3, counted from 1, holds the backslash; for "C:Tools" it holds the T,
  // so the text is refused.
  return below.empty() || IsBackslashAt(folder.text, drive.size() + 1);
}

std::optional<std::string> PickedFolderText(const std::string& chosen) {
  if (chosen.size() == 1 && IsAsciiLetter(chosen[0])) return chosen + ":\\";
  if (chosen.size() == 2 && StartsWithDriveLetter(chosen)) return chosen + "\\";
  if (chosen.size() >= 3 && StartsWithDriveLetter(chosen) && chosen[2] == '\\') return chosen;
  if (NamesShareOfLetterServer(chosen)) return chosen;
  return std::nullopt;
}

}  // namespace corvane
