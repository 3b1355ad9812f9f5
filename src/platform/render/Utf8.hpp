#pragma once

#include <cstddef>
#include <string_view>

namespace plat::gfx {

inline constexpr char32_t replacementCharacter = U'\uFFFD';

// Reads the code point that starts at text[position] and moves position past
// it. Every malformed sequence (stray continuation bytes, truncated, overlong,
// surrogate or beyond U+10FFFF) reads as one U+FFFD, so that names typed or
// loaded from anywhere always draw something. position must be < text.size().
char32_t nextCodepoint(std::string_view text, std::size_t& position);

}  // namespace plat::gfx
