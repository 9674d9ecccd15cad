// corvane-bench-reference: the work of a silent installation without the installer's logic. The
// package's readers find the packaged files; each is then inflated in zlib's plain streaming loop
// (zpipe's shape, one 64 KiB input and one 64 KiB output buffer) straight from the package into
// its file. The package is opened through the simulated machine that CORVANE_MACHINE names.
//
//   corvane-bench-reference file PACKAGE OUTPUT    the package's largest file into OUTPUT
//   corvane-bench-reference files PACKAGE FOLDER   every installed file below FOLDER, in its folder
//                                                  below the leading placeholder, with its time stamp

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>

#include "package/FolderContents.h"
#include "package/PackageContents.h"
#include "platform/DosDateTimeFields.h"
#include "platform/NativePaths.h"

namespace {

using namespace corvane;
namespace fs = std::filesystem;

constexpr std::size_t kChunk = 65536;

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what); }

class Descriptor {
 public:
  Descriptor(const std::string& path, int flags) : fd_(open(path.c_str(), flags | O_CLOEXEC, 0644)) {
    if (fd_ < 0) Fail("cannot open " + path);
  }
  ~Descriptor() { close(fd_); }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int fd() const { return fd_; }

 private:
  int fd_;
};

class Inflater {
 public:
  Inflater() {
    if (inflateInit(&stream_) != Z_OK) Fail("zlib cannot start inflating");
  }
  ~Inflater() { inflateEnd(&stream_); }
  Inflater(const Inflater&) = delete;
  Inflater& operator=(const Inflater&) = delete;
  z_stream& stream() { return stream_; }

 private:
  z_stream stream_{};
};

void WriteAll(int fd, const unsigned char* data, std::size_t count) {
  while (count > 0) {
    const ssize_t written = write(fd, data, count);
    if (written <= 0) Fail("cannot write an output file");
    data += written;
    count -= static_cast<std::size_t>(written);
  }
}

// zpipe's inf(): the zlib stream of `length` bytes at `offset` of `in`, inflated into `out`.
void InflateRegion(int in, off_t offset, std::uint32_t length, int out) {
  static std::array<unsigned char, kChunk> input, output;
  Inflater inflater;
  z_stream& stream = inflater.stream();
  int result = Z_OK;
  while (result != Z_STREAM_END) {
    const ssize_t got = length == 0 ? 0 : pread(in, input.data(), std::min<std::size_t>(kChunk, length), offset);
    if (got <= 0) Fail("a zlib stream ends early");
    offset += got;
    length -= static_cast<std::uint32_t>(got);
    stream.next_in = input.data();
    stream.avail_in = static_cast<uInt>(got);
    do {
      stream.next_out = output.data();
      stream.avail_out = kChunk;
      result = inflate(&stream, Z_NO_FLUSH);
      if (result == Z_NEED_DICT || result == Z_DATA_ERROR || result == Z_MEM_ERROR) Fail("corrupt zlib stream");
      WriteAll(out, output.data(), kChunk - stream.avail_out);
    } while (stream.avail_out == 0);
  }
}

// A data block: its 4-byte little-endian length, then the zlib stream (none for length 0).
void InflateBlock(int package, std::int32_t offset, int out) {
  unsigned char field[4];
  if (pread(package, field, sizeof field, offset) != sizeof field) Fail("a data block lies beyond the package");
  const std::uint32_t length = field[0] | field[1] << 8 | field[2] << 16 | static_cast<std::uint32_t>(field[3]) << 24;
  if (length > 0) InflateRegion(package, offset + 4, length, out);
}

TPackageContents ReadContents(const std::string& packagePath) {
  TPackageStream package;
  package.OpenPackage(platform::WindowsPathOfNative(packagePath));
  return ReadPackageContents(package);
}

void InflateLargestFile(const std::string& packagePath, const std::string& outputPath) {
  const TPackagedFiles files = ReadContents(packagePath).sections.files;
  std::uint16_t largest = 0;
  for (std::uint16_t index = 1; index < files.Count(); ++index) {
    if (files.At(index).size > files.At(largest).size) largest = index;
  }
  const Descriptor package(packagePath, O_RDONLY);
  const Descriptor out(outputPath, O_WRONLY | O_CREAT | O_TRUNC);
  InflateBlock(package.fd(), files.At(largest).offset, out.fd());
}

// "%APPFOLDER%\sub\name" becomes FOLDER/sub/name.
fs::path OutputPathOf(const fs::path& folder, const std::string& targetPath) {
  fs::path path = folder;
  std::size_t start = targetPath.find('\\');
  while (start != std::string::npos) {
    const std::size_t end = targetPath.find('\\', start + 1);
    path /= targetPath.substr(start + 1, end == std::string::npos ? end : end - start - 1);
    start = end;
  }
  return path;
}

// Local time taken back to UTC with the zone's offset of now, as LocalFileTimeToFileTime does;
// that also spares mktime's look at the zone file for every file.
timespec ModificationTime(std::uint32_t dosDateTime) {
  static const long utcOffset = [] {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_gmtoff;
  }();
  std::tm fields = platform::ToCalendarTime(platform::DecodeDosDateTime(dosDateTime));
  return {timegm(&fields) - utcOffset, 0};
}

void InflateEveryFile(const std::string& packagePath, const fs::path& folder) {
  TPackageContents contents = ReadContents(packagePath);
  TPackagedFiles& files = contents.sections.files;
  TFolderContentsLists lists;
  for (const TComponentData& component : contents.sections.components) {
    DecodeFolderContents(component.rootFolder, "", files, lists);
  }
  const Descriptor package(packagePath, O_RDONLY);
  fs::path createdFolder;
  for (const TCopyData& copy : lists.copyList) {
    const TPackagedFile& file = files.At(copy.fileIndex);
    const fs::path target = OutputPathOf(folder, copy.targetPath);
    // Files come folder by folder, so each folder is made once.
    if (target.parent_path() != createdFolder) {
      createdFolder = target.parent_path();
      fs::create_directories(createdFolder);
    }
    const Descriptor out(target, O_WRONLY | O_CREAT | O_TRUNC);
    InflateBlock(package.fd(), file.offset, out.fd());
    const timespec times[2] = {{0, UTIME_OMIT}, ModificationTime(file.dosDateTime)};
    if (futimens(out.fd(), times) != 0) Fail("cannot set the time stamp of " + target.string());
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc == 4 ? argv[1] : "";
  if (mode != "file" && mode != "files") {
    std::cerr << "usage: corvane-bench-reference file PACKAGE OUTPUT\n"
                 "       corvane-bench-reference files PACKAGE FOLDER\n";
    return 2;
  }
  try {
    if (mode == "file") {
      InflateLargestFile(argv[2], argv[3]);
    } else {
      InflateEveryFile(argv[2], argv[3]);
    }
  } catch (const std::exception& error) {
    std::cerr << "corvane-bench-reference: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
