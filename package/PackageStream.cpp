/*
 * Reads a setup package that may be split over several volume files, one of them open at a time.
 * OpenPackage must come first, since it reads the data start and the volume size, which
 * SeekPackage uses to turn a package offset into a volume and a position in it. The typed reads go
 * through ReadBytes and stay in the open volume, while ReadAcrossVolumes moves on to the next
 * volume through SeekPackage and SwitchToVolume.
 */
#include "package/PackageStream.h"

#include <algorithm>

#include "package/DecompressBlock.h"
#include "package/LittleEndian.h"
#include "package/PackageErrors.h"
#include "package/Volumes.h"
#include "platform/Errors.h"
#include "platform/SystemErrors.h"

namespace corvane {
namespace {

[[noreturn]] void RaiseEndOfFile() {
  throw EInOutError(platform::ErrorText(platform::errHandleEof), platform::errHandleEof);
}

}  // namespace

TPackageStream::TPackageStream(TMissingVolumeHandler onMissingVolume) : onMissingVolume_(std::move(onMissingVolume)) {}

void TPackageStream::OpenPackage(const std::string& packagePath) {
  packagePath_ = packagePath;
  file_.Open(packagePath);
  currentVolume_ = 1;
  volumeFileSize_ = file_.Size();
  // The field takes bytes 144 to 147, so a file of 147 bytes is refused and one of 148 passes.
  if (volumeFileSize_ < kDataStartField + 4) throw ECorruptPackage("the file is too short");
  file_.Seek(kDataStartField);
  dataStart_ = ReadInt32();
  // The volume size is read from the 4 bytes at the data start, so in a file of 1000 bytes the
  // last accepted start is 996.
  if (dataStart_ < 0 || dataStart_ > volumeFileSize_ - 4)
    throw ECorruptPackage("the data start at byte 144 points outside the file");
  file_.Seek(dataStart_);
  volumeSize_ = ReadInt32();
}

void TPackageStream::Close() {
  file_.Close();
  currentVolume_ = 0;
}

void TPackageStream::SeekPackage(std::int64_t offset) {
  if (offset < 0) throw ECorruptPackage("a package offset is negative");
  const TVolumePosition target = LocateOffset(offset, volumeSize_);
  if (target.volume != currentVolume_) SwitchToVolume(target.volume);
  file_.Seek(target.position);
}

void TPackageStream::SwitchToVolume(std::int64_t volume) {
  // Closing sets the current volume to 0 until the new file is open. If the handler or the opening
  // raises, a later seek does not take the old volume for an open one.
  Close();
  const std::string name = VolumeFileName(packagePath_, volume);
  // The number of attempts has no limit: a handler that gives up has to throw to end the loop.
  while (!platform::FileExists(name)) {
    if (!onMissingVolume_) throw Exception("The volume file " + name + " of the setup package is missing");
    onMissingVolume_(volume);
  }
  file_.Open(name);
  currentVolume_ = volume;
  volumeFileSize_ = file_.Size();
}

std::int64_t TPackageStream::BytesLeftInFile() const { return volumeFileSize_ - file_.Position(); }

std::string TPackageStream::ReadBytes(std::size_t count) {
  // A seek may leave the position past the end, which makes the bytes left negative. Without the
  // clamp to 0 the cast would turn that into a huge count and let the read through.
  if (count > static_cast<std::uint64_t>(std::max<std::int64_t>(BytesLeftInFile(), 0))) RaiseEndOfFile();
  std::string bytes(count, '\0');
  file_.ReadExact(bytes.data(), count);
  return bytes;
}

std::uint8_t TPackageStream::ReadByte() { return static_cast<std::uint8_t>(ReadBytes(1)[0]); }

std::uint16_t TPackageStream::ReadUInt16() { return LittleEndian16(ReadBytes(2), 0); }

std::int32_t TPackageStream::ReadInt32() { return static_cast<std::int32_t>(LittleEndian32(ReadBytes(4), 0)); }

std::string TPackageStream::ReadCompressedBlock(std::size_t estimate) {
  const std::int32_t length = ReadInt32();
  if (length < 1) return {};
  if (static_cast<std::size_t>(length) > kMaxBlockSize || length > BytesLeftInFile()) {
    throw ECorruptPackage("a compressed block is longer than the rest of the file");
  }
  return DecompressBlock(ReadBytes(static_cast<std::size_t>(length)), estimate);
}

void TPackageStream::ReadAcrossVolumes(void* buffer, std::size_t count) {
  // Without a positive volume size there is no boundary to work out, so the open file has to hold
  // all the bytes.
  if (volumeSize_ <= 0) {
    file_.ReadExact(buffer, count);
    return;
  }
  auto* out = static_cast<char*>(buffer);
  while (count > 0) {
    const std::int64_t roomInVolume = volumeSize_ - file_.Position();
    if (roomInVolume <= 0) {
      // Volumes count from 1, so the product is the package offset just past the open volume:
      // volume 2 with a size of 1000 gives 2000.
      SeekPackage(currentVolume_ * volumeSize_);
      continue;
    }
    const auto piece =
        static_cast<std::size_t>(std::min<std::uint64_t>(count, static_cast<std::uint64_t>(roomInVolume)));
    const std::size_t got = file_.Read(out, piece);
    // Only the last volume may be shorter than the volume size, and nothing lies beyond it.
    if (got == 0) RaiseEndOfFile();
    out += got;
    count -= got;
  }
}

}  // namespace corvane
