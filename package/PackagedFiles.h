#pragma once
// The packaged file table: one entry per file index, the support files first (their names from
// the extraction), then the packaged names, with the run's installed path of each.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace corvane {

// Bytes per file index in the five arrays of the table: offset, date, version (8), size, CRC.
inline constexpr std::size_t kFileTableBytesPerFile = 24;
// The offset of a support file, whose content comes from its extracted copy.
inline constexpr std::int32_t kSupportFileOffset = -1;

// A file version as a version resource holds it.
struct TFileVersion {
  // The least significant half that marks a file without version information.
  static constexpr std::uint32_t kNoVersionMarker = 0xB669FD2E;

  std::uint32_t leastSignificant = kNoVersionMarker;  // third and fourth version numbers
  std::uint32_t mostSignificant = 0;                  // first and second version numbers

  bool HasVersionInfo() const { return leastSignificant != kNoVersionMarker; }
};

struct TPackagedFile {
  std::string name;                          // without folder
  std::int32_t offset = kSupportFileOffset;  // package offset of the data block
  std::uint32_t dosDateTime = 0;             // last write, local time; date in the high 16 bits
  TFileVersion version;
  std::uint32_t size = 0;     // uncompressed
  std::uint32_t crc = 0;      // of the uncompressed content
  std::string installedPath;  // the target path in this run; empty until the file is decoded for installing
};

class TPackagedFiles {
 public:
  TPackagedFiles() = default;
  TPackagedFiles(std::vector<TPackagedFile> files, std::size_t supportCount);

  std::size_t Count() const { return files_.size(); }
  std::size_t SupportCount() const { return supportCount_; }
  bool IsSupportFile(std::uint16_t index) const { return index < supportCount_; }

  // An index at or beyond Count() raises ECorruptPackage.
  const TPackagedFile& At(std::uint16_t index) const;
  TPackagedFile& At(std::uint16_t index);
  const std::string& FileName(std::uint16_t index) const { return At(index).name; }

 private:
  std::vector<TPackagedFile> files_;
  std::size_t supportCount_ = 0;
};

}  // namespace corvane
