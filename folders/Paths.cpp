#include "folders/Paths.h"

#include "folders/AsciiCase.h"
#include "platform/Files.h"
#include "platform/System.h"

namespace corvane {
namespace {

bool IsLeadByteAt(const std::string& text, std::size_t index) {
  return platform::IsLeadByte(static_cast<unsigned char>(text[index]));
}

// The 0-based index where the name part begins: after the last backslash or colon that is a
// character of its own.
std::size_t NameStart(const std::string& path) {
  std::size_t start = 0;
  for (std::size_t i = 0; i < path.size(); ++i) {
    if (IsLeadByteAt(path, i)) {
      ++i;
      continue;
    }
    if (path[i] == '\\' || path[i] == ':') start = i + 1;
  }
  return start;
}

// The 0-based index of the first backslash at or after `from` that is a character of its own;
// the text's length when there is none.
std::size_t NextBackslash(const std::string& path, std::size_t from) {
  for (std::size_t i = from; i < path.size(); ++i) {
    if (IsLeadByteAt(path, i)) {
      ++i;
      continue;
    }
    if (path[i] == '\\') return i;
  }
  return path.size();
}

}  // namespace

bool IsBackslashAt(const std::string& text, std::size_t position) {
  if (position < 1 || position > text.size()) return false;
  std::size_t i = 0;
  while (i < position - 1) i += IsLeadByteAt(text, i) ? 2 : 1;
  return i == position - 1 && text[i] == '\\';
}

std::string AddTrailingBackslash(const std::string& path) {
  return IsBackslashAt(path, path.size()) ? path : path + '\\';
}

std::string RemoveTrailingBackslash(const std::string& path) {
  return IsBackslashAt(path, path.size()) ? path.substr(0, path.size() - 1) : path;
}

std::string ExtractFilePath(const std::string& path) { return path.substr(0, NameStart(path)); }

std::string ExtractFileName(const std::string& path) { return path.substr(NameStart(path)); }

std::string ExtractFileDrive(const std::string& path) {
  if (path.size() >= 2 && path[1] == ':') return path.substr(0, 2);
  if (path.size() < 2 || path[0] != '\\' || path[1] != '\\') return "";
  const std::size_t shareStart = NextBackslash(path, 2);
  if (shareStart == path.size()) return path;
  return path.substr(0, NextBackslash(path, shareStart + 1));
}

bool IsAbsolutePath(const std::string& path) {
  if (path.size() >= 3 && IsAsciiLetter(path[0]) && path[1] == ':' && path[2] == '\\') return true;
  const std::string unc = ExtractFileDrive(path);
  if (unc.size() < 2 || unc[0] != '\\') return false;
  const std::size_t shareStart = NextBackslash(unc, 2);
  return shareStart > 2 && shareStart + 1 < unc.size();
}

std::string ChangeFileExt(const std::string& path, const std::string& extension) {
  // No trail byte of a double-byte character has the code of ".".
  const std::size_t nameStart = NameStart(path);
  const std::size_t dot = path.rfind('.');
  const std::size_t extensionStart = dot != std::string::npos && dot >= nameStart ? dot : path.size();
  return path.substr(0, extensionStart) + extension;
}

bool FolderExists(const std::string& path) { return platform::DirectoryExists(path); }

bool CreateFolderChain(const std::string& path) {
  const std::string folder = RemoveTrailingBackslash(path);
  if (folder.size() < 3 || FolderExists(folder)) return true;
  const std::string parent = ExtractFilePath(folder);
  if (parent == folder) return true;
  return CreateFolderChain(parent) && platform::MakeDirectory(folder);
}

}  // namespace corvane
