#pragma once
// The content of a packaged file as the runtime would install it, and how it compares with the
// size and CRC-32 of the file table.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "package/PackageContents.h"
#include "package/PackagedFileData.h"

namespace corvane {

// Hands on the content of file index `index` in pieces: a support file's from its block, any
// other file's inflated out of the package.
void ReadFileData(TPackageStream& package, const TPackageContents& contents, std::uint16_t index,
                  const TDataPieceSink& sink);

// Runs `read`; what kept it from reading the data, or empty. A missing volume is no fault of the
// file's: EMissingVolume goes on.
std::string ReadProblem(const std::function<void()>& read);

// Size and CRC-32 of the data that passes.
class TContentSum {
 public:
  void Add(std::string_view piece);
  std::uint64_t Size() const { return size_; }
  std::uint32_t Crc() const { return crc_; }

 private:
  std::uint64_t size_ = 0;
  std::uint32_t crc_ = 0;
};

// Empty when the sums are the table's, else what differs.
std::string DifferenceFromTable(const TPackagedFile& file, const TContentSum& sum);

}  // namespace corvane
