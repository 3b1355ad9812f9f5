#pragma once

#include <bit>
#include <cstddef>
#include <cstring>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace plat::nrbf {

// Little-endian reads over a byte span that never go past its end. The first
// failure sticks: later reads return zeros, so callers may check once per step.
class ByteReader {
 public:
  explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  std::size_t offset() const { return pos_; }
  std::size_t remaining() const { return bytes_.size() - pos_; }
  bool failed() const { return failed_; }
  std::size_t errorOffset() const { return errorOffset_; }
  const std::string& errorReason() const { return errorReason_; }

  // Records the first failure, at the given offset of the input.
  void fail(std::size_t at, std::string reason);

  std::uint8_t u8() { return need(1) ? bytes_[pos_++] : 0; }
  std::uint16_t u16() { return little<std::uint16_t>(); }
  std::uint32_t u32() { return little<std::uint32_t>(); }
  std::uint64_t u64() { return little<std::uint64_t>(); }
  std::int32_t i32() { return static_cast<std::int32_t>(u32()); }
  // Takes n bytes, or fails when fewer remain.
  std::span<const std::uint8_t> take(std::size_t n);

  // The format's LengthPrefixedString: a 7-bit encoded length, then UTF-8.
  std::string lengthPrefixedString();
  // The same, as a view into the input: empty once reading has failed.
  std::string_view lengthPrefixedView();
  // One character in UTF-8, as the format writes a Char.
  char32_t utf8Char();

 private:
  bool need(std::size_t n) {
    if (!failed_ && n <= remaining()) return true;
    runShort(n);
    return false;
  }
  void runShort(std::size_t n);
  std::uint32_t longLength(std::size_t at);

  template <typename T>
  T little() {
    if (!need(sizeof(T))) return 0;
    T v = 0;
    if constexpr (std::endian::native == std::endian::little) {
      std::memcpy(&v, bytes_.data() + pos_, sizeof(T));
    } else {
      for (std::size_t i = sizeof(T); i-- > 0;) v = static_cast<T>((v << 8) | bytes_[pos_ + i]);
    }
    pos_ += sizeof(T);
    return v;
  }

  std::span<const std::uint8_t> bytes_;
  std::size_t pos_ = 0;
  bool failed_ = false;
  std::size_t errorOffset_ = 0;
  std::string errorReason_;
};

// True when the bytes are well-formed UTF-8 (no overlong forms, surrogates or
// code points above U+10FFFF).
bool isValidUtf8(std::span<const std::uint8_t> bytes);

}  // namespace plat::nrbf
