#pragma once
// The package as one stream of bytes, cut into volume files of a fixed size. Every volume is
// written to a temporary file beside its final name; Commit renames them all, and a writer
// destroyed before that removes them, so a failed run leaves no partial package behind.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <vector>

namespace corvane {

class VolumeWriter {
 public:
  // A volume size of 0 writes one file.
  VolumeWriter(std::filesystem::path packagePath, std::uint32_t volumeSize);
  ~VolumeWriter();
  VolumeWriter(const VolumeWriter&) = delete;
  VolumeWriter& operator=(const VolumeWriter&) = delete;

  // The runtime's VolumeFileName: volume 1 is the package path, volume n that path with the
  // extension ".00n" (at least 3 digits).
  static std::filesystem::path PathOfVolume(const std::filesystem::path& packagePath, std::uint32_t volume);

  void Write(std::string_view bytes);
  void WriteZeros(std::uint64_t count);
  // The package offset of the next byte written.
  std::uint64_t Position() const { return position_; }
  // Pads with zeros so that a 4-byte length field written next lies inside one volume; returns
  // the number of bytes padded.
  std::uint32_t KeepLengthFieldTogether();
  // Overwrites bytes written earlier, at a package offset.
  void Patch(std::uint64_t offset, std::string_view bytes);

  // Renames the volumes to their final names and returns those names in volume order.
  std::vector<std::filesystem::path> Commit();

 private:
  struct Volume {
    std::filesystem::path finalPath;
    std::filesystem::path tempPath;
  };

  std::uint64_t VolumeEnd() const;
  void OpenNextVolume();
  void WriteAt(std::uint32_t volume, std::uint64_t position, std::string_view bytes);
  void RemoveTemporaryFiles();

  std::filesystem::path packagePath_;
  std::uint64_t volumeSize_;
  std::uint64_t position_ = 0;
  std::vector<Volume> volumes_;
  std::fstream current_;
  bool committed_ = false;
};

}  // namespace corvane
