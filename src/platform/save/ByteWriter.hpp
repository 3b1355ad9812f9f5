#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace plat::nrbf {

// Little-endian appends to a growing byte buffer.
class ByteWriter {
 public:
  void u8(std::uint8_t v) { bytes_.push_back(v); }
  void u16(std::uint16_t v);
  void u32(std::uint32_t v);
  void u64(std::uint64_t v);
  void i32(std::int32_t v) { u32(static_cast<std::uint32_t>(v)); }
  // The format's LengthPrefixedString: a 7-bit encoded length, then the UTF-8 bytes.
  void lengthPrefixedString(std::string_view utf8);
  // One character in UTF-8; the caller has checked that it is a Unicode scalar value.
  void utf8Char(char32_t cp);

  std::vector<std::uint8_t>& bytes() { return bytes_; }

 private:
  std::vector<std::uint8_t> bytes_;
};

}  // namespace plat::nrbf
