/*
 * Builds the quoted text in one pass, escaping byte by byte but counting whole UTF-8 characters
 * towards the limit.
 */
#include "platform/save/MessageText.hpp"

#include <fmt/format.h>

namespace plat::nrbf {

std::string quotedForMessage(std::string_view text) {
  constexpr std::size_t kLongest = 80;
  std::string out = "\"";
  std::size_t taken = 0;
  for (char c : text) {
    const auto u = static_cast<unsigned char>(c);
    const bool startsCharacter = (u & 0xC0) != 0x80;  // never cut a UTF-8 sequence apart
    // Exactly 80 characters pass uncut; the first byte of the 81st ends the loop.
    if (startsCharacter && taken++ == kLongest) {
      out += "...";
      break;
    }
    if (u < 0x20 || u == 0x7F)
      out += fmt::format("\\x{:02X}", u);
    else if (c == '"' || c == '\\')
      out += std::string("\\") + c;
    else
      out += c;
  }
  return out + "\"";
}

}  // namespace plat::nrbf
