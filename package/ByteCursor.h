#pragma once
// A bounded reader over the bytes of one inflated block, shared by every block decoder: a read
// either lies inside the bytes or raises ECorruptPackage naming them, so no decoder can look past
// the end of what it was given.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace corvane {

class TByteCursor {
 public:
  // `what` names the bytes in errors, e.g. "the registry script". The bytes must outlive the
  // cursor: the texts it returns point into them.
  TByteCursor(std::string_view bytes, std::string what);

  bool AtEnd() const { return position_ == bytes_.size(); }
  std::size_t Position() const { return position_; }
  std::size_t Remaining() const { return bytes_.size() - position_; }
  const std::string& What() const { return what_; }

  std::uint8_t PeekByte() const;
  std::uint8_t ReadByte();
  std::uint16_t ReadUInt16();
  std::uint32_t ReadUInt32();
  std::string_view ReadBytes(std::size_t count);
  // The bytes up to the next `terminator`; the terminator is consumed and not returned.
  std::string_view ReadUntil(char terminator);
  // The bytes from the position on as long as `accepts` holds for them; possibly none.
  template <class Predicate>
  std::string_view ReadWhile(Predicate accepts) {
    std::size_t end = position_;
    while (end < bytes_.size() && accepts(static_cast<std::uint8_t>(bytes_[end]))) ++end;
    return ReadBytes(end - position_);
  }
  std::string_view ReadRest() { return ReadBytes(Remaining()); }

  // Raises ECorruptPackage with "<what>: <problem>".
  [[noreturn]] void Fail(const std::string& problem) const;

 private:
  [[noreturn]] void FailCutShort() const;

  std::string_view bytes_;
  std::string what_;
  std::size_t position_ = 0;
};

}  // namespace corvane
