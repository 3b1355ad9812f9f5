#include "platform/save/ByteReader.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <utility>

namespace plat::nrbf {

namespace {
// Length of the UTF-8 sequence starting with this byte and the smallest code point
// it may carry, or 0 for a byte that cannot start one.
struct Utf8Lead {
  std::size_t length;
  char32_t minimum;
  char32_t bits;
};
Utf8Lead utf8Lead(std::uint8_t b) {
  if (b < 0x80) return {1, 0, b};
  if ((b & 0xE0) == 0xC0) return {2, 0x80, static_cast<char32_t>(b & 0x1F)};
  if ((b & 0xF0) == 0xE0) return {3, 0x800, static_cast<char32_t>(b & 0x0F)};
  if ((b & 0xF8) == 0xF0) return {4, 0x10000, static_cast<char32_t>(b & 0x07)};
  return {0, 0, 0};
}

// Decodes one sequence at the front of bytes; returns its length, or 0 when it is malformed.
std::size_t decodeUtf8(std::span<const std::uint8_t> bytes, char32_t& out) {
  if (bytes.empty()) return 0;
  Utf8Lead lead = utf8Lead(bytes[0]);
  if (lead.length == 0 || lead.length > bytes.size()) return 0;
  char32_t cp = lead.bits;
  for (std::size_t i = 1; i < lead.length; ++i) {
    if ((bytes[i] & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (bytes[i] & 0x3F);
  }
  if (cp < lead.minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  out = cp;
  return lead.length;
}
}  // namespace

bool isValidUtf8(std::span<const std::uint8_t> bytes) {
  const std::uint8_t* data = bytes.data();
  const std::size_t size = bytes.size();
  std::size_t i = 0;
  while (i < size) {
    // Names and type names are mostly ASCII: skip it eight bytes at a time.
    if (i + 8 <= size) {
      std::uint64_t word = 0;
      std::memcpy(&word, data + i, sizeof word);
      if ((word & 0x8080808080808080ull) == 0) {
        i += 8;
        continue;
      }
    }
    if (data[i] < 0x80) {
      ++i;
      continue;
    }
    char32_t cp = 0;
    std::size_t n = decodeUtf8(bytes.subspan(i), cp);
    if (n == 0) return false;
    i += n;
  }
  return true;
}

void ByteReader::fail(std::size_t at, std::string reason) {
  if (failed_) return;
  failed_ = true;
  errorOffset_ = at;
  errorReason_ = std::move(reason);
}

void ByteReader::runShort(std::size_t n) {
  if (!failed_) fail(pos_, fmt::format("input ends early: {} more bytes needed, {} left", n, remaining()));
}

std::span<const std::uint8_t> ByteReader::take(std::size_t n) {
  if (!need(n)) return {};
  auto out = bytes_.subspan(pos_, n);
  pos_ += n;
  return out;
}

std::string ByteReader::lengthPrefixedString() { return std::string(lengthPrefixedView()); }

std::string_view ByteReader::lengthPrefixedView() {
  const std::size_t at = pos_;
  std::uint32_t length = 0;
  if (!failed_ && pos_ < bytes_.size() && bytes_[pos_] < 0x80)
    length = bytes_[pos_++];  // the usual case: a short string, its length in one byte
  else
    length = longLength(at);
  if (failed_) return {};
  if (length > remaining()) {
    fail(at, fmt::format("string of {} bytes but only {} left", length, remaining()));
    return {};
  }
  auto bytes = take(length);
  if (!isValidUtf8(bytes)) {
    fail(at, "string is not valid UTF-8");
    return {};
  }
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

std::uint32_t ByteReader::longLength(std::size_t at) {
  std::uint32_t length = 0;
  for (int i = 0; i < 5; ++i) {
    std::uint8_t b = u8();
    if (failed_) return 0;
    if (i == 4 && b > 0x07) {
      fail(at, "string length does not fit in 31 bits");
      return 0;
    }
    length |= static_cast<std::uint32_t>(b & 0x7F) << (7 * i);
    if ((b & 0x80) == 0) break;
    if (i == 4) {
      fail(at, "string length runs over 5 bytes");
      return 0;
    }
  }
  return length;
}

char32_t ByteReader::utf8Char() {
  const std::size_t at = pos_;
  if (!need(1)) return 0;
  char32_t cp = 0;
  std::size_t n = decodeUtf8(bytes_.subspan(pos_, std::min<std::size_t>(4, remaining())), cp);
  if (n == 0) {
    fail(at, "Char is not a valid UTF-8 character");
    return 0;
  }
  pos_ += n;
  return cp;
}

}  // namespace plat::nrbf
