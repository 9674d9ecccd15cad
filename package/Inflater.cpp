#include "package/Inflater.h"

#include "package/PackageErrors.h"

namespace corvane {
namespace {

[[noreturn]] void RaiseZlibError(const z_stream& stream, int code) {
  throw EDecompressionError(stream.msg != nullptr ? stream.msg : zError(code));
}

}  // namespace

TInflater::TInflater() {
  const int code = inflateInit(&stream_);
  if (code != Z_OK) RaiseZlibError(stream_, code);
}

TInflater::~TInflater() { inflateEnd(&stream_); }

bool TInflater::Step() {
  const uInt inputBefore = stream_.avail_in, roomBefore = stream_.avail_out;
  // With Z_FINISH a stream that ends within this call's room needs no sliding window, so its
  // output is not copied into one; a stream that goes on is inflated as with Z_NO_FLUSH and
  // reports Z_BUF_ERROR for the room or input it still wants.
  const int code = inflate(&stream_, Z_FINISH);
  if (code == Z_STREAM_END) return true;
  const bool progressed = stream_.avail_in != inputBefore || stream_.avail_out != roomBefore;
  // Callers always leave room for output, so zlib unable to progress means it lacks input.
  if (code == Z_BUF_ERROR && !progressed) throw EDecompressionError("the zlib stream is cut short");
  if (code != Z_OK && code != Z_BUF_ERROR) RaiseZlibError(stream_, code);
  return false;
}

}  // namespace corvane
