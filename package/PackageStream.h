#pragma once
// The one open volume of the setup package, and the reads the other readers build on.

#include <cstdint>
#include <functional>
#include <string>

#include "package/ReadAheadFile.h"

namespace corvane {

// Bytes 0 to 143 belong to the first stage; the 4 bytes here hold the data start.
inline constexpr std::int64_t kDataStartField = 144;

class TPackageStream {
 public:
  // Called while the file of a needed volume does not exist; the file is then looked for again.
  // The runtime asks the user to provide it (PromptForVolume). Without a handler a missing volume
  // raises an error naming its file.
  using TMissingVolumeHandler = std::function<void(std::int64_t volume)>;

  explicit TPackageStream(TMissingVolumeHandler onMissingVolume = {});

  // Opens the package file for reading and reads the data start (byte 144) and the volume size;
  // the sequential position is then right after the volume size.
  void OpenPackage(const std::string& packagePath);
  void Close();

  // Positions the stream at a package offset, opening the volume that holds it.
  void SeekPackage(std::int64_t offset);

  // Direct reads from the open volume, never crossing into the next one. Fewer bytes than asked
  // for is an I/O error, raised before any buffer for them is made.
  std::string ReadBytes(std::size_t count);
  std::uint8_t ReadByte();
  std::uint16_t ReadUInt16();
  std::int32_t ReadInt32();

  // One compressed block at the current position, inflated; empty for a stored length below 1.
  // `estimate` is the expected inflated size (see DecompressBlock).
  std::string ReadCompressedBlock(std::size_t estimate = 0);

  // Reads exactly `count` bytes at the current position, going on at the start of the following
  // volumes of a split package as needed.
  void ReadAcrossVolumes(void* buffer, std::size_t count);

  // What a direct read could still get from the open volume: a count of records that cannot fit
  // in it is malformed before any record is read.
  std::int64_t BytesLeftInFile() const;

  const std::string& PackagePath() const { return packagePath_; }
  std::int32_t DataStart() const { return dataStart_; }
  std::int32_t VolumeSize() const { return volumeSize_; }
  std::int64_t CurrentVolume() const { return currentVolume_; }

 private:
  void SwitchToVolume(std::int64_t volume);

  TMissingVolumeHandler onMissingVolume_;
  TReadAheadFile file_;
  std::string packagePath_;
  std::int32_t dataStart_ = 0;
  std::int32_t volumeSize_ = 0;
  std::int64_t currentVolume_ = 0;  // 0 while no volume is open
  // Of the open volume, taken when it is opened: a package does not change while it is read, and
  // a volume cut short meanwhile still ends a read as the end of the file does.
  std::int64_t volumeFileSize_ = 0;
};

}  // namespace corvane
