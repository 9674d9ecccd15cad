#pragma once
// A bounded reader over the package stream: delivers the next bytes of the package, across volume
// boundaries, but never more than its creator allowed.

#include <cstdint>

#include "package/PackageStream.h"
#include "package/Stream.h"

namespace corvane {

class TSetupDataFileStream : public TStream {
 public:
  // A negative `bytesRemaining` delivers nothing, as 0 does.
  TSetupDataFileStream(TPackageStream& package, std::int64_t bytesRemaining);

  // Delivers min(count, bytes remaining) bytes; an end of data before that is an I/O error.
  std::size_t Read(void* buffer, std::size_t count) override;
  // Only Seek(0, soCurrent) is allowed; it returns the bytes read so far.
  std::int64_t Seek(std::int64_t offset, TSeekOrigin origin) override;

  std::int64_t BytesRead() const { return bytesRead_; }
  std::int64_t BytesRemaining() const { return bytesRemaining_; }

 private:
  TPackageStream& package_;
  std::int64_t bytesRead_ = 0;
  std::int64_t bytesRemaining_;
};

}  // namespace corvane
