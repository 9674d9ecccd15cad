/*
 * Hands out successive pieces of a byte block while keeping the position at or before its end. The
 * number and text reads go through ReadBytes, which checks the length before it moves; single
 * bytes are checked by PeekByte. A read that fails throws and leaves the position where it was.
 */
#include "package/ByteCursor.h"

#include "package/LittleEndian.h"
#include "package/PackageErrors.h"

namespace corvane {

TByteCursor::TByteCursor(std::string_view bytes, std::string what) : bytes_(bytes), what_(std::move(what)) {}

std::uint8_t TByteCursor::PeekByte() const {
  if (AtEnd()) FailCutShort();
  return static_cast<std::uint8_t>(bytes_[position_]);
}

std::uint8_t TByteCursor::ReadByte() {
  const std::uint8_t byte = PeekByte();
  ++position_;
  return byte;
}

std::uint16_t TByteCursor::ReadUInt16() { return LittleEndian16(ReadBytes(2), 0); }

std::uint32_t TByteCursor::ReadUInt32() { return LittleEndian32(ReadBytes(4), 0); }

std::string_view TByteCursor::ReadBytes(std::size_t count) {
  // Comparing with what remains, instead of adding count to the position, cannot overflow however
  // large count is.
  if (count > Remaining()) FailCutShort();
  const std::string_view bytes = bytes_.substr(position_, count);
  position_ += count;
  return bytes;
}

std::string_view TByteCursor::ReadUntil(char terminator) {
  const std::size_t end = bytes_.find(terminator, position_);
  if (end == std::string_view::npos) FailCutShort();
  const std::string_view text = ReadBytes(end - position_);
  // Steps over the terminator, which the search has already found: in "ab;cd" the call returns
  // "ab" and leaves the position at 3.
  ++position_;
  return text;
}

void TByteCursor::Fail(const std::string& problem) const { throw ECorruptPackage(what_ + ": " + problem); }

void TByteCursor::FailCutShort() const { throw ECorruptPackage(what_ + " is cut short"); }

}  // namespace corvane
