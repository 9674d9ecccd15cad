#pragma once
// The read-only stream that package data flows through: the volume-aware reader and the
// inflating stream on top of it. There is no Write: package data is never written back.

#include <cstddef>
#include <cstdint>

namespace corvane {

enum TSeekOrigin { soBeginning, soCurrent, soEnd };

class TStream {
 public:
  virtual ~TStream() = default;
  // Delivers up to `count` bytes; fewer only when the stream is used up.
  virtual std::size_t Read(void* buffer, std::size_t count) = 0;
  // Returns the new position; unsupported moves raise "Invalid stream operation".
  virtual std::int64_t Seek(std::int64_t offset, TSeekOrigin origin) = 0;
};

[[noreturn]] void RaiseInvalidStreamOperation();

}  // namespace corvane
