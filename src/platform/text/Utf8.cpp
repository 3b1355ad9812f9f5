#include "platform/text/Utf8.hpp"

#include <cstdint>
#include <cstring>

namespace plat::utf8 {

namespace {

bool isContinuation(unsigned char b) { return (b & 0xC0u) == 0x80u; }

// Length of the sequence a byte starts, the smallest code point it may carry and
// the lead's own bits; length 0 for a byte that cannot start one.
struct Lead {
  std::size_t length;
  char32_t minimum;
  char32_t bits;
};

Lead leadOf(unsigned char b) {
  if (b < 0x80u) return {1, 0, b};
  if ((b & 0xE0u) == 0xC0u) return {2, 0x80, static_cast<char32_t>(b & 0x1Fu)};
  if ((b & 0xF0u) == 0xE0u) return {3, 0x800, static_cast<char32_t>(b & 0x0Fu)};
  if ((b & 0xF8u) == 0xF0u) return {4, 0x10000, static_cast<char32_t>(b & 0x07u)};
  return {0, 0, 0};
}

}  // namespace

std::size_t decodeAt(std::string_view s, std::size_t pos, char32_t& out) {
  if (pos >= s.size()) return 0;
  const Lead lead = leadOf(static_cast<unsigned char>(s[pos]));
  if (lead.length == 0 || s.size() - pos < lead.length) return 0;
  char32_t value = lead.bits;
  for (std::size_t i = 1; i < lead.length; ++i) {
    const auto b = static_cast<unsigned char>(s[pos + i]);
    if (!isContinuation(b)) return 0;
    value = (value << 6) | (b & 0x3Fu);
  }
  if (value < lead.minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
  out = value;
  return lead.length;
}

std::size_t codePointLengthAt(std::string_view s, std::size_t pos) {
  char32_t ignored = 0;
  return decodeAt(s, pos, ignored);
}

bool isWellFormed(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    // Names and type names are mostly ASCII: skip it eight bytes at a time.
    if (i + 8 <= s.size()) {
      std::uint64_t word = 0;
      std::memcpy(&word, s.data() + i, sizeof word);
      if ((word & 0x8080808080808080ull) == 0) {
        i += 8;
        continue;
      }
    }
    const std::size_t n = codePointLengthAt(s, i);
    if (n == 0) return false;
    i += n;
  }
  return true;
}

char32_t nextCodepoint(std::string_view text, std::size_t& position) {
  char32_t code = 0;
  if (const std::size_t n = decodeAt(text, position, code); n > 0) {
    position += n;
    return code;
  }
  // The whole malformed sequence is one replacement: its lead and as many of the
  // continuation bytes it claims as follow it.
  const std::size_t claimed = leadOf(static_cast<unsigned char>(text[position])).length;
  ++position;
  for (std::size_t taken = 1; taken < claimed && position < text.size() &&
                              isContinuation(static_cast<unsigned char>(text[position]));
       ++taken)
    ++position;
  return replacementCharacter;
}

std::size_t previousBoundary(std::string_view s, std::size_t pos) {
  if (pos > s.size()) pos = s.size();
  if (pos == 0) return 0;
  std::size_t start = pos - 1;
  while (start > 0 && pos - start < 4 && isContinuation(static_cast<unsigned char>(s[start]))) --start;
  // Text that is not well formed is stepped over a byte at a time.
  return codePointLengthAt(s, start) == pos - start ? start : pos - 1;
}

std::size_t nextBoundary(std::string_view s, std::size_t pos) {
  if (pos >= s.size()) return s.size();
  const std::size_t length = codePointLengthAt(s, pos);
  return pos + (length == 0 ? 1 : length);
}

std::size_t letterCount(std::string_view s) {
  std::size_t count = 0;
  for (std::size_t pos = 0; pos < s.size(); pos = nextBoundary(s, pos)) ++count;
  return count;
}

bool isControl(std::string_view letter) {
  if (letter.empty()) return false;
  const auto first = static_cast<unsigned char>(letter[0]);
  if (letter.size() == 1) return first < 0x20u || first == 0x7Fu;
  // U+0080 to U+009F: 0xC2 followed by 0x80 to 0x9F.
  return letter.size() == 2 && first == 0xC2u && static_cast<unsigned char>(letter[1]) < 0xA0u;
}

}  // namespace plat::utf8
