#pragma once
// The names of one folder as a case-insensitive lookup sees them: by folded name, each with the
// spellings the folder holds (several only where Linux keeps names that differ in case).

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace corvane::platform::host {

class FolderNames {
 public:
  void Add(const std::string& name);
  void Remove(const std::string& name);
  // Whether the folder holds `name` spelled so.
  bool HasExactly(const std::string& name) const;
  // The stored name that matches `name`: the name itself, else the smallest that differs from
  // it only in case.
  std::optional<std::string> Find(const std::string& name) const;

 private:
  std::unordered_map<std::string, std::vector<std::string>> spellings_;  // sorted
};

}  // namespace corvane::platform::host
