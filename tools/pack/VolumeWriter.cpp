/*
 * Spreads one stream of package bytes over volume files. Write appends and opens the next volume
 * when the current one is full, while Patch goes back to bytes already written, in whichever
 * volume they lie. Offsets count over the whole package and are turned into a volume and a place
 * inside it here. Commit comes last, after all writes and patches, because it closes the stream
 * and gives the temporary files their final names.
 */
#include "tools/pack/VolumeWriter.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "package/Volumes.h"
#include "platform/Errors.h"

namespace corvane {

namespace {

// Stands for a single volume without a limit; the position never reaches it, so Write opens no
// second volume.
constexpr std::uint64_t kUnlimited = UINT64_MAX;

// The finished volume is renamed over its name, which replaces whatever the name holds: only a
// regular file may be replaced, never a device, a FIFO or a symbolic link (as root "-o /dev/null"
// would otherwise swap the system's device for a package). The name itself is looked at, not
// what a link leads to.
void RefuseNonRegularTarget(const std::filesystem::path& target) {
  std::error_code unknown;  // an unreadable name is left to the rename to report
  const std::filesystem::file_status status = std::filesystem::symlink_status(target, unknown);
  if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
    throw Exception("cannot write " + target.string() + ": it exists and is not a regular file");
}

// mkstemp replaces the X's in the pattern with a unique ending and creates the file. Staying in
// the final name's folder lets Commit use a plain rename. The descriptor is closed because the
// file is opened again by name.
std::filesystem::path CreateTemporaryBeside(const std::filesystem::path& finalPath) {
  std::string pattern = finalPath.string() + ".XXXXXX";
  int fd = mkstemp(pattern.data());
  if (fd < 0)
    throw Exception("cannot create a temporary file beside " + finalPath.string() + ": " + std::strerror(errno));
  close(fd);
  // mkstemp makes the file private; a package is an ordinary file.
  using std::filesystem::perms;
  std::filesystem::permissions(pattern, perms::owner_read | perms::owner_write | perms::group_read | perms::others_read);
  return pattern;
}

std::fstream OpenForWriting(const std::filesystem::path& path) {
  // Opening for input as well as output keeps the existing content; output alone would empty the
  // file, and WriteAt reopens volumes that are already filled.
  std::fstream stream(path, std::ios::binary | std::ios::in | std::ios::out);
  if (!stream) throw Exception("cannot open " + path.string() + " for writing");
  return stream;
}

}  // namespace

VolumeWriter::VolumeWriter(std::filesystem::path packagePath, std::uint32_t volumeSize)
    : packagePath_(std::move(packagePath)), volumeSize_(volumeSize == 0 ? kUnlimited : volumeSize) {
  // Opened at once, so volumes_ is never empty afterwards and even a package without bytes gets a
  // file.
  OpenNextVolume();
}

VolumeWriter::~VolumeWriter() {
  if (!committed_) RemoveTemporaryFiles();
}

std::filesystem::path VolumeWriter::PathOfVolume(const std::filesystem::path& packagePath, std::uint32_t volume) {
  return VolumeFileName(packagePath.string(), volume);
}

// The package offset just behind the current volume: with a volume size of 1000 and two volumes
// begun it is 2000.
std::uint64_t VolumeWriter::VolumeEnd() const {
  return volumeSize_ == kUnlimited ? kUnlimited : volumes_.size() * volumeSize_;
}

void VolumeWriter::OpenNextVolume() {
  if (current_.is_open()) current_.close();
  auto number = static_cast<std::uint32_t>(volumes_.size() + 1);
  Volume volume{PathOfVolume(packagePath_, number), {}};
  RefuseNonRegularTarget(volume.finalPath);
  volume.tempPath = CreateTemporaryBeside(volume.finalPath);
  // Listed before the stream is opened, so the temporary file is also removed if opening it fails.
  volumes_.push_back(volume);
  current_ = OpenForWriting(volume.tempPath);
}

void VolumeWriter::Write(std::string_view bytes) {
  while (!bytes.empty()) {
    // The next volume is opened only when there are bytes for it, so a package that exactly fills
    // a volume leaves no empty one behind.
    if (position_ == VolumeEnd()) OpenNextVolume();
    auto room = static_cast<std::size_t>(std::min<std::uint64_t>(bytes.size(), VolumeEnd() - position_));
    current_.write(bytes.data(), static_cast<std::streamsize>(room));
    if (!current_) throw Exception("cannot write " + volumes_.back().finalPath.string());
    position_ += room;
    bytes.remove_prefix(room);
  }
}

void VolumeWriter::WriteZeros(std::uint64_t count) {
  static const std::string zeros(4096, '\0');
  while (count > 0) {
    auto piece = static_cast<std::size_t>(std::min<std::uint64_t>(count, zeros.size()));
    Write(std::string_view(zeros).substr(0, piece));
    count -= piece;
  }
}

// With a volume size of 1000 and position 998, room is 2: two zeros are written, 2 is returned and
// the field starts at 1000, in the next volume. At position 1000 nothing needs padding, as the
// next write opens a volume anyway.
std::uint32_t VolumeWriter::KeepLengthFieldTogether() {
  std::uint64_t room = VolumeEnd() - position_;
  if (room >= 4) return 0;
  WriteZeros(room);
  return static_cast<std::uint32_t>(room);
}

// Splits the bytes at volume borders. With a volume size of 1000, 4 bytes at offset 1998 become 2
// bytes at 998 of volume index 1 and 2 bytes at 0 of index 2. Indexes count from 0 here, while
// volume file names count from 1. Position() does not change.
void VolumeWriter::Patch(std::uint64_t offset, std::string_view bytes) {
  while (!bytes.empty()) {
    auto volume = static_cast<std::uint32_t>(volumeSize_ == kUnlimited ? 0 : offset / volumeSize_);
    std::uint64_t inVolume = volumeSize_ == kUnlimited ? offset : offset % volumeSize_;
    auto piece = static_cast<std::size_t>(std::min<std::uint64_t>(bytes.size(), volumeSize_ - inVolume));
    WriteAt(volume, inVolume, bytes.substr(0, piece));
    offset += piece;
    bytes.remove_prefix(piece);
  }
}

void VolumeWriter::WriteAt(std::uint32_t volume, std::uint64_t position, std::string_view bytes) {
  bool isCurrent = volume + 1 == volumes_.size();
  std::fstream other;
  std::fstream& stream = isCurrent ? current_ : (other = OpenForWriting(volumes_.at(volume).tempPath));
  auto end = stream.tellp();
  stream.seekp(static_cast<std::streamoff>(position));
  stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Write appends wherever the stream stands, so the current volume's stream must return to its
  // end.
  if (isCurrent) stream.seekp(end);
  if (!stream) throw Exception("cannot write " + volumes_.at(volume).finalPath.string());
}

std::vector<std::filesystem::path> VolumeWriter::Commit() {
  // Closing flushes what is still buffered, so a failure there shows before any file is renamed.
  current_.close();
  if (current_.fail()) throw Exception("cannot write " + volumes_.back().finalPath.string());
  std::vector<std::filesystem::path> written;
  for (Volume& volume : volumes_) {
    RefuseNonRegularTarget(volume.finalPath);  // it may have changed while the package was written
    std::error_code error;
    std::filesystem::rename(volume.tempPath, volume.finalPath, error);
    if (error) throw Exception("cannot create " + volume.finalPath.string() + ": " + error.message());
    // An empty temporary path marks the volume as renamed, and RemoveTemporaryFiles skips it if a
    // later rename throws.
    volume.tempPath.clear();
    written.push_back(volume.finalPath);
  }
  committed_ = true;
  return written;
}

void VolumeWriter::RemoveTemporaryFiles() {
  current_.close();
  for (const Volume& volume : volumes_) {
    // Runs from the destructor, so removal errors are dropped rather than thrown.
    std::error_code ignored;
    if (!volume.tempPath.empty()) std::filesystem::remove(volume.tempPath, ignored);
  }
}

}  // namespace corvane
