/*
 * Lists the drives and answers questions about one of them by its root, such as "C:\". Failures
 * come back as an empty list or as nothing, without the Windows error code. The volume query
 * suppresses error boxes while it runs.
 */
#include "platform/Drives.h"

#include <windows.h>
#include <winnetwk.h>

namespace corvane::platform {
namespace {

// An empty floppy or card reader must fail the query, not ask the user to insert a medium.
class NoCriticalErrorBoxes {
 public:
  // The error mode belongs to the whole process, so the previous one is kept for the destructor to
  // restore.
  NoCriticalErrorBoxes() : previous_(SetErrorMode(SEM_FAILCRITICALERRORS)) {}
  ~NoCriticalErrorBoxes() { SetErrorMode(previous_); }
  NoCriticalErrorBoxes(const NoCriticalErrorBoxes&) = delete;
  NoCriticalErrorBoxes& operator=(const NoCriticalErrorBoxes&) = delete;

 private:
  UINT previous_;
};

}  // namespace

std::vector<std::string> LogicalDriveRoots() {
  // 26 roots of four characters each, and the closing zero.
  char buffer[26 * 4 + 1];
  const DWORD length = GetLogicalDriveStringsA(sizeof buffer, buffer);
  std::vector<std::string> roots;
  // A length of the buffer size or more means that the list did not fit.
  if (length == 0 || length >= sizeof buffer) return roots;
  // Each step skips a root and its zero; an empty string ends the list.
  for (const char* root = buffer; *root; root += std::char_traits<char>::length(root) + 1) roots.emplace_back(root);
  return roots;
}

std::uint32_t DriveTypeOf(const std::string& root) { return GetDriveTypeA(root.c_str()); }

// A volume without a label gives an empty text, while a failed query gives nothing.
std::optional<std::string> VolumeLabel(const std::string& root) {
  const NoCriticalErrorBoxes noBoxes;
  char label[MAX_PATH + 1];
  if (!GetVolumeInformationA(root.c_str(), label, sizeof label, nullptr, nullptr, nullptr, nullptr, 0))
    return std::nullopt;
  return std::string(label);
}

std::optional<std::string> UniversalName(const std::string& root) {
  // The call puts the structure first and the text it points to behind it, in the same buffer.
  union {
    UNIVERSAL_NAME_INFOA info;
    char bytes[1000];
  } buffer{};
  DWORD size = sizeof buffer;
  if (WNetGetUniversalNameA(root.c_str(), UNIVERSAL_NAME_INFO_LEVEL, &buffer, &size) != NO_ERROR ||
      !buffer.info.lpUniversalName)
    return std::nullopt;
  return std::string(buffer.info.lpUniversalName);
}

}  // namespace corvane::platform
