#pragma once
// A file read mostly in small pieces at increasing positions, as the package is: its records a
// few bytes at a time, and its small files one after the other. Reads are served from a piece
// read ahead, so that most of them cost no call into the system.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/Files.h"

namespace corvane {

class TReadAheadFile {
 public:
  // Opens the file for reading, as File::Open does.
  void Open(const std::string& path);
  void Close();

  // As File's: up to `count` bytes, 0 only at the end of the file; ReadExact raises File's error
  // for a file that ends first.
  std::size_t Read(void* buffer, std::size_t count);
  void ReadExact(void* buffer, std::size_t count);
  void Seek(std::int64_t position) { position_ = position; }
  std::int64_t Position() const { return position_; }
  std::int64_t Size() const { return file_.Size(); }

 private:
  static constexpr std::size_t kPiece = 65536;

  bool Holds(std::int64_t position) const {
    return position >= pieceStart_ && position < pieceStart_ + static_cast<std::int64_t>(pieceLength_);
  }

  platform::File file_;
  std::int64_t position_ = 0;
  std::unique_ptr<char[]> piece_;  // the file's bytes from pieceStart_, pieceLength_ of them
  std::int64_t pieceStart_ = 0;
  std::size_t pieceLength_ = 0;
};

}  // namespace corvane
