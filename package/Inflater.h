#pragma once
// zlib's inflate state for one zlib stream, released with its owner.

#include <zlib.h>

namespace corvane {

class TInflater {
 public:
  TInflater();
  ~TInflater();
  TInflater(const TInflater&) = delete;
  TInflater& operator=(const TInflater&) = delete;

  // The caller points next_in/next_out at its buffers before each Step.
  z_stream& Stream() { return stream_; }

  // One inflate call, with room for output. Returns true when the zlib stream has ended; any zlib
  // failure, including input that runs out before the end, raises EDecompressionError.
  bool Step();

 private:
  z_stream stream_{};
};

}  // namespace corvane
