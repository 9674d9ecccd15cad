#pragma once
// The inflating stream that packaged file data is read through, so that a file is never held
// whole in memory: compressed input is pulled from the source in 65,536-byte pieces.

#include <memory>

#include "package/Inflater.h"
#include "package/Stream.h"

namespace corvane {

class TDecompressionStream : public TStream {
 public:
  static constexpr std::size_t kInputPiece = 65536;

  explicit TDecompressionStream(TStream& source);

  // Fills the buffer with inflated bytes; fewer than `count` only once the zlib stream has ended.
  // A source that runs dry before that, or zlib failing, raises EDecompressionError; data left in
  // the source after the end of the stream raises ECorruptPackage.
  std::size_t Read(void* buffer, std::size_t count) override;
  // Reports the position with Seek(0, soCurrent) and skips forward; moving back is invalid.
  std::int64_t Seek(std::int64_t offset, TSeekOrigin origin) override;

 private:
  void RefillInput();
  void RequireSourceUsedUp();

  TStream& source_;
  TInflater inflater_;
  std::unique_ptr<unsigned char[]> input_;  // left uninitialised: a file of a few bytes reads few
  bool ended_ = false;
  std::int64_t position_ = 0;
};

}  // namespace corvane
