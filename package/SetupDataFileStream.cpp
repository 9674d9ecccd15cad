/*
 * Limits reads on a borrowed package stream to a byte budget, which each successful read uses up.
 */
#include "package/SetupDataFileStream.h"

#include <algorithm>

namespace corvane {

TSetupDataFileStream::TSetupDataFileStream(TPackageStream& package, std::int64_t bytesRemaining)
    : package_(package), bytesRemaining_(std::max<std::int64_t>(bytesRemaining, 0)) {}

std::size_t TSetupDataFileStream::Read(void* buffer, std::size_t count) {
  // With 100 bytes remaining, a request for 65536 becomes 100. The unsigned cast relies on the
  // constructor's clamp to 0.
  count = static_cast<std::size_t>(std::min<std::uint64_t>(count, static_cast<std::uint64_t>(bytesRemaining_)));
  if (count == 0) return 0;
  package_.ReadAcrossVolumes(buffer, count);
  // Counted only after the read returned, so one that throws leaves both counters unchanged.
  bytesRead_ += static_cast<std::int64_t>(count);
  bytesRemaining_ -= static_cast<std::int64_t>(count);
  return count;
}

std::int64_t TSetupDataFileStream::Seek(std::int64_t offset, TSeekOrigin origin) {
  if (offset != 0 || origin != soCurrent) RaiseInvalidStreamOperation();
  return bytesRead_;
}

}  // namespace corvane
