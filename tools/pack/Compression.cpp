/*
 * Produces zlib streams at the best compression level, either from a string in memory or from an
 * input stream read in pieces. Both paths go through Deflater::Feed, which runs deflate until the
 * given input is used up and passes the output to a callback. CompressedBlock collects that output
 * so that it can put the length in front; DeflateStream passes it straight on and keeps just the
 * size and CRC of what it read.
 */
#include "tools/pack/Compression.h"

#include <zlib.h>

#include <vector>

#include "platform/Errors.h"
#include "tools/pack/ByteWriter.h"

namespace corvane {

namespace {

constexpr std::size_t kPieceSize = 65536;

// Owns a deflate state for the length of one stream.
class Deflater {
 public:
  Deflater() {
    if (deflateInit(&stream_, Z_BEST_COMPRESSION) != Z_OK) throw Exception("zlib cannot start deflating");
  }
  ~Deflater() { deflateEnd(&stream_); }
  Deflater(const Deflater&) = delete;
  Deflater& operator=(const Deflater&) = delete;

  // Feeds one piece of input (`finish` for the last) and hands on all output it yields.
  void Feed(const char* data, std::size_t count, bool finish, const std::function<void(std::string_view)>& output) {
    stream_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data));
    stream_.avail_in = static_cast<uInt>(count);
    int result;
    // A full output buffer means that deflate may hold more, so it is called again. The last piece
    // also runs until Z_STREAM_END, since the stream is not complete before that.
    do {
      stream_.next_out = reinterpret_cast<Bytef*>(buffer_.data());
      stream_.avail_out = static_cast<uInt>(buffer_.size());
      result = deflate(&stream_, finish ? Z_FINISH : Z_NO_FLUSH);
      if (result == Z_STREAM_ERROR) throw Exception("zlib failed while deflating");
      std::size_t produced = buffer_.size() - stream_.avail_out;
      if (produced > 0) output(std::string_view(buffer_.data(), produced));
    } while (stream_.avail_out == 0 || (finish && result != Z_STREAM_END));
  }

 private:
  z_stream stream_{};
  std::vector<char> buffer_ = std::vector<char>(kPieceSize);
};

}  // namespace

std::string CompressedBlock(std::string_view content) {
  std::string stream;
  if (!content.empty()) {
    Deflater deflater;
    deflater.Feed(content.data(), content.size(), true, [&](std::string_view piece) { stream.append(piece); });
  }
  ByteWriter block;
  block.U32(static_cast<std::uint32_t>(stream.size()));
  block.Bytes(stream);
  return block.Take();
}

StreamedContent DeflateStream(std::istream& input, const std::function<void(std::string_view)>& output) {
  StreamedContent content;
  content.crc = static_cast<std::uint32_t>(crc32(0, nullptr, 0));
  Deflater deflater;
  std::vector<char> piece(kPieceSize);
  bool finished = false;
  while (!finished) {
    input.read(piece.data(), static_cast<std::streamsize>(piece.size()));
    auto count = static_cast<std::size_t>(input.gcount());
    // A short last read sets both failbit and eofbit, so only a failure without eofbit is an
    // error.
    if (!input && !input.eof()) throw Exception("cannot read the content of a packaged file");
    // Input of exactly 65536 bytes fills the first read without reaching the end; the second read
    // yields 0 bytes and finishes the stream. Empty input likewise still gives a complete stream.
    finished = input.eof();
    content.size += count;
    content.crc = static_cast<std::uint32_t>(crc32(content.crc, reinterpret_cast<const Bytef*>(piece.data()),
                                                   static_cast<uInt>(count)));
    deflater.Feed(piece.data(), count, finished, output);
  }
  return content;
}

}  // namespace corvane
