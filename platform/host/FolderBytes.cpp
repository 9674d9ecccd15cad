#include "platform/host/FolderBytes.h"

#include <filesystem>

namespace corvane::platform::host {

namespace fs = std::filesystem;

std::uint64_t BytesOfFiles(const std::string& linuxFolder) {
  std::uint64_t total = 0;
  std::error_code error;
  fs::recursive_directory_iterator entry(linuxFolder, fs::directory_options::skip_permission_denied, error);
  // A file that goes while the walk runs is not counted; a folder that cannot be listed ends it.
  for (; !error && entry != fs::recursive_directory_iterator(); entry.increment(error)) {
    std::error_code status;
    if (entry->symlink_status(status).type() != fs::file_type::regular) continue;
    const auto size = entry->file_size(status);
    if (!status) total += size;
  }
  return total;
}

}  // namespace corvane::platform::host
