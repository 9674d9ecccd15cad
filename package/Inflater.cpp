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
  const int code = inflate(&stream_, Z_NO_FLUSH);
  if (code == Z_STREAM_END) return true;
  // Callers always leave room for output, so zlib lacking room to progress means it lacks input.
  if (code == Z_BUF_ERROR) throw EDecompressionError("the zlib stream is cut short");
  if (code != Z_OK) RaiseZlibError(stream_, code);
  return false;
}

}  // namespace corvane
