#pragma once

#include <string>
#include <string_view>

namespace plat::gfx {

inline constexpr char32_t replacementCharacter = U'\uFFFD';

// Decodes UTF-8 into code points. Every malformed sequence (stray continuation
// bytes, truncated, overlong, surrogate or beyond U+10FFFF) becomes one U+FFFD,
// so that names typed or loaded from anywhere always draw something.
std::u32string decodeUtf8(std::string_view text);

}  // namespace plat::gfx
