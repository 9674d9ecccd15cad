#pragma once
// Runs a test's work from a current directory, as a user would start the program there.

#include <filesystem>
#include <string>

namespace corvane::test {

class InDirectory {
 public:
  explicit InDirectory(const std::filesystem::path& folder) : previous_(std::filesystem::current_path()) {
    std::filesystem::current_path(folder);
  }
  ~InDirectory() { std::filesystem::current_path(previous_); }
  InDirectory(const InDirectory&) = delete;
  InDirectory& operator=(const InDirectory&) = delete;

 private:
  std::filesystem::path previous_;
};

}  // namespace corvane::test
