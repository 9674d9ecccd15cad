#pragma once
// A folder of files that appears in its place only when complete. It is written beside the
// target, as ".NAME-XXXXXXXX.part", and renamed to the target at the end, or, when the target is
// an empty folder already, its entries are moved into it. A run that fails removes what it wrote
// and leaves the target as it was; a killed one leaves at most the staging folder.

#include <filesystem>
#include <string>

namespace corvane {

class TStagingFolder {
 public:
  // Raises Exception when the target is there and no empty folder. Makes the folders above it.
  explicit TStagingFolder(const std::filesystem::path& target);
  ~TStagingFolder();
  TStagingFolder(const TStagingFolder&) = delete;
  TStagingFolder& operator=(const TStagingFolder&) = delete;

  const std::filesystem::path& Path() const { return staging_; }

  // Renames the staging folder to the target, or moves its entries into the target in the order
  // `first`, the others, `last`. A target or an entry that is there already (another run's) ends
  // the move with Exception, so of two runs at once only the one that moves first goes on; `last`
  // is the entry whose presence says that all of them are there.
  void MoveIntoPlace(const std::string& first, const std::string& last);

 private:
  std::filesystem::path target_;
  std::filesystem::path staging_;
};

}  // namespace corvane
