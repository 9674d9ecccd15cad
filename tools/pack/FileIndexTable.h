#pragma once
// The package's file index space: the support files first, in the order their settings tokens
// are read, then the packaged names, the two uninstallers last.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "package/FileIndex.h"
#include "tools/pack/PackageSpec.h"

namespace corvane {

class FileIndexTable {
 public:
  explicit FileIndexTable(const PackageSpec& spec);

  struct Entry {
    std::string name;  // the packaged name
    const PackagedFile* file;
    bool support;
  };
  const std::vector<Entry>& Entries() const { return entries_; }
  std::size_t SupportCount() const { return supportCount_; }

  // The index of a packaged name; `what` names the reference in the error when there is none.
  std::uint16_t IndexOf(std::string_view name, std::string_view what) const;
  // As IndexOf, but an empty name is kNoFileIndex.
  std::uint16_t OptionalIndexOf(std::string_view name, std::string_view what) const;

 private:
  void Add(const PackagedFile& file, std::string name, bool support);

  std::vector<Entry> entries_;
  std::size_t supportCount_ = 0;
};

}  // namespace corvane
