/*
 * Makes a uniquely named folder in the host's temporary folder, lets a test write files into it,
 * and deletes the whole tree in the destructor.
 */
#pragma once
// A fresh host folder, removed again with the object.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace corvane::test {

class TempFolder {
 public:
  TempFolder() {
    // mkdtemp writes the unique name over the X's in place, so it needs a string it may change.
    std::string pattern = (std::filesystem::temp_directory_path() / "corvane-pack-XXXXXX").string();
    path_ = mkdtemp(pattern.data());
  }
  ~TempFolder() { std::filesystem::remove_all(path_); }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }

  std::filesystem::path Write(const std::string& name, std::string_view content) const {
    std::filesystem::path file = path_ / name;
    std::filesystem::create_directories(file.parent_path());
    // The unnamed stream closes with this statement, so the file is complete on return.
    std::ofstream(file, std::ios::binary) << content;
    return file;
  }

 private:
  std::filesystem::path path_;
};

}  // namespace corvane::test
