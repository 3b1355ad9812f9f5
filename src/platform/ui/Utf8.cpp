/*
 * Steps through UTF-8 text by whole code points, using byte offsets. codePointLengthAt decodes and
 * validates; the two boundary functions build on it, and letterCount repeats nextBoundary. A
 * malformed byte counts as one letter, so a step before the end moves at least one byte and the
 * count terminates.
 */
#include "platform/ui/Utf8.hpp"

namespace plat::utf8 {

namespace {
bool isContinuation(unsigned char b) { return (b & 0xC0u) == 0x80u; }
}  // namespace

std::size_t codePointLengthAt(std::string_view s, std::size_t pos) {
  if (pos >= s.size()) return 0;
  const auto lead = static_cast<unsigned char>(s[pos]);
  std::size_t length = 0;
  char32_t value = 0;
  if (lead < 0x80u) return 1;
  if ((lead & 0xE0u) == 0xC0u) {
    length = 2;
    value = lead & 0x1Fu;
  } else if ((lead & 0xF0u) == 0xE0u) {
    length = 3;
    value = lead & 0x0Fu;
  } else if ((lead & 0xF8u) == 0xF0u) {
    length = 4;
    value = lead & 0x07u;
  } else {
    return 0;
  }
  // pos is below the size here, so the subtraction cannot wrap.
  if (s.size() - pos < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    const auto b = static_cast<unsigned char>(s[pos + i]);
    if (!isContinuation(b)) return 0;
    // For C3 A1 (á), 3 shifted by 6 gives 0xC0, and adding 0x21 gives 0xE1.
    value = (value << 6) | (b & 0x3Fu);
  }
  // Indexed by length, the smallest value that needs that many bytes. C0 80 decodes to 0, below
  // 0x80, so it is refused as overlong.
  constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (value < kSmallest[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
  return length;
}

std::size_t previousBoundary(std::string_view s, std::size_t pos) {
  if (pos > s.size()) pos = s.size();
  if (pos == 0) return 0;
  // Backs up over continuation bytes, at most four bytes from pos. In "aá" from 3, start goes from
  // 2 to 1, where the length 2 reaches pos exactly, so 1 is returned.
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
