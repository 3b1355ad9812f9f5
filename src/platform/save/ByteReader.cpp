/*
 * Reads numbers, strings and characters from a byte span, checking the remaining length before
 * taking bytes. A failure is recorded with the offset where the item began or ran short, and the
 * reads after it return zero or empty without moving the position.
 */
#include "platform/save/ByteReader.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/text/Utf8.hpp"

namespace plat::nrbf {

namespace {
std::string_view asText(std::span<const std::uint8_t> bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}
}  // namespace

bool isValidUtf8(std::span<const std::uint8_t> bytes) { return utf8::isWellFormed(asText(bytes)); }

// Later calls are dropped, so the offset and reason describe the first cause and not its
// consequences.
void ByteReader::fail(std::size_t at, std::string reason) {
  if (failed_) return;
  failed_ = true;
  errorOffset_ = at;
  errorReason_ = std::move(reason);
}

// need() also comes here after an earlier failure; the check spares formatting a message that
// fail() would drop.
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
  // This path skips need() and so repeats its checks. Empty input goes to longLength(), whose u8()
  // records the failure.
  if (!failed_ && pos_ < bytes_.size() && bytes_[pos_] < 0x80)
    length = bytes_[pos_++];  // the usual case: a short string, its length in one byte
  else
    length = longLength(at);
  if (failed_) return {};
  // Checked before take() so that the error points at the string's start, not past its length.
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

// Seven bits per byte, lowest group first: AC 02 gives 44 + (2 << 7) = 300.
std::uint32_t ByteReader::longLength(std::size_t at) {
  std::uint32_t length = 0;
  for (int i = 0; i < 5; ++i) {
    std::uint8_t b = u8();
    if (failed_) return 0;
    // The fifth byte supplies bits 28 to 30, so 0x07 is the most it may hold.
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
  // Offers at most four bytes, the longest UTF-8 form; the position moves only after a valid
  // character.
  const std::size_t n = utf8::decodeAt(asText(bytes_.subspan(pos_, std::min<std::size_t>(4, remaining()))), 0, cp);
  if (n == 0) {
    fail(at, "Char is not a valid UTF-8 character");
    return 0;
  }
  pos_ += n;
  return cp;
}

}  // namespace plat::nrbf
