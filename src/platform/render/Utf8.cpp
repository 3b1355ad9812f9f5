#include "platform/render/Utf8.hpp"

namespace plat::gfx {

namespace {

bool isContinuation(unsigned char byte) { return (byte & 0xC0u) == 0x80u; }

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    int length = 0;
    char32_t code = 0;
    char32_t lowest = 0;
    if (lead < 0x80u) {
      out.push_back(lead);
      ++i;
      continue;
    }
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
      out.push_back(replacementCharacter);
      ++i;
      continue;
    }
    int taken = 1;
    while (taken < length && i + static_cast<std::size_t>(taken) < text.size() &&
           isContinuation(static_cast<unsigned char>(text[i + static_cast<std::size_t>(taken)]))) {
      code = (code << 6) | (static_cast<unsigned char>(text[i + static_cast<std::size_t>(taken)]) & 0x3Fu);
      ++taken;
    }
    i += static_cast<std::size_t>(taken);
    const bool complete = taken == length;
    const bool valid = complete && code >= lowest && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
    out.push_back(valid ? code : replacementCharacter);
  }
  return out;
}

}  // namespace plat::gfx
