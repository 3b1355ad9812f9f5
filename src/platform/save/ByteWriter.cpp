/*
 * Appends numbers, strings and characters to a byte buffer. Bytes are split off by shifting,
 * lowest first, so the output is the same whatever the host's byte order.
 */
#include "platform/save/ByteWriter.hpp"

namespace plat::nrbf {

void ByteWriter::u16(std::uint16_t v) {
  bytes_.push_back(static_cast<std::uint8_t>(v));
  bytes_.push_back(static_cast<std::uint8_t>(v >> 8));
}

void ByteWriter::u32(std::uint32_t v) {
  for (int i = 0; i < 4; ++i) bytes_.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

void ByteWriter::u64(std::uint64_t v) {
  for (int i = 0; i < 8; ++i) bytes_.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

void ByteWriter::lengthPrefixedString(std::string_view utf8) {
  auto length = static_cast<std::uint32_t>(utf8.size());
  // The cast keeps the low eight bits, with the top one set to say that more follow: 300 is
  // written as AC, then 300 >> 7 = 2 as 02. An empty string writes a single 0.
  while (length >= 0x80) {
    bytes_.push_back(static_cast<std::uint8_t>(length | 0x80));
    length >>= 7;
  }
  bytes_.push_back(static_cast<std::uint8_t>(length));
  bytes_.insert(bytes_.end(), utf8.begin(), utf8.end());
}

// Picks the shortest form that holds the value: U+20AC lies below 0x10000 and becomes E2 82 AC.
void ByteWriter::utf8Char(char32_t cp) {
  if (cp < 0x80) {
    u8(static_cast<std::uint8_t>(cp));
  } else if (cp < 0x800) {
    u8(static_cast<std::uint8_t>(0xC0 | (cp >> 6)));
    u8(static_cast<std::uint8_t>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    u8(static_cast<std::uint8_t>(0xE0 | (cp >> 12)));
    u8(static_cast<std::uint8_t>(0x80 | ((cp >> 6) & 0x3F)));
    u8(static_cast<std::uint8_t>(0x80 | (cp & 0x3F)));
  } else {
    u8(static_cast<std::uint8_t>(0xF0 | (cp >> 18)));
    u8(static_cast<std::uint8_t>(0x80 | ((cp >> 12) & 0x3F)));
    u8(static_cast<std::uint8_t>(0x80 | ((cp >> 6) & 0x3F)));
    u8(static_cast<std::uint8_t>(0x80 | (cp & 0x3F)));
  }
}

}  // namespace plat::nrbf
