/*
 * Decodes UTF-8 one code point at a time. The lead byte fixes the length, its own payload bits and
 * the lowest value that length may carry; the result is judged once at the end.
 */
#include "platform/render/Utf8.hpp"

namespace plat::gfx {

namespace {

bool isContinuation(unsigned char byte) { return (byte & 0xC0u) == 0x80u; }

}  // namespace

char32_t nextCodepoint(std::string_view text, std::size_t& position) {
  const auto lead = static_cast<unsigned char>(text[position]);
  ++position;
  if (lead < 0x80u) return lead;
  int length = 0;
  char32_t code = 0;
  char32_t lowest = 0;
  if ((lead & 0xE0u) == 0xC0u) {
    length = 2;
    code = lead & 0x1Fu;
    lowest = 0x80;
  } else if ((lead & 0xF0u) == 0xE0u) {
    length = 3;
    code = lead & 0x0Fu;
    lowest = 0x800;
  } else if ((lead & 0xF8u) == 0xF0u) {
    length = 4;
    code = lead & 0x07u;
    lowest = 0x10000;
  } else {
    return replacementCharacter;
  }
  int taken = 1;
  // Stops in front of a byte that is no continuation, leaving it for the next call: E2 41 gives
  // U+FFFD, then 'A'.
  while (taken < length && position < text.size() && isContinuation(static_cast<unsigned char>(text[position]))) {
    code = (code << 6) | (static_cast<unsigned char>(text[position]) & 0x3Fu);
    ++position;
    ++taken;
  }
  // C0 80 decodes to 0, below the 0x80 a two-byte form needs, so it is refused.
  const bool valid = taken == length && code >= lowest && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
  return valid ? code : replacementCharacter;
}

}  // namespace plat::gfx
