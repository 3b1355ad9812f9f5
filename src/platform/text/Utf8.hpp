#pragma once

#include <cstddef>
#include <string_view>

// The one UTF-8 decoder: text entry, text drawing and the save codec all read
// through it, so that they agree on what is well formed (no stray continuation
// bytes, overlong forms, surrogates, values beyond U+10FFFF or cut-off ends).
namespace plat::utf8 {

inline constexpr char32_t replacementCharacter = U'\uFFFD';

// Bytes of the well-formed code point starting at pos, or 0 when the bytes there
// are not one; out gets the code point when there is one.
std::size_t decodeAt(std::string_view s, std::size_t pos, char32_t& out);
std::size_t codePointLengthAt(std::string_view s, std::size_t pos);
bool isWellFormed(std::string_view s);

// Reads the code point that starts at text[position] and moves position past it.
// Every malformed sequence (a lead byte and the continuation bytes it claims that
// follow it) reads as one U+FFFD, so that names typed or loaded from anywhere always
// draw something. position must be < text.size().
char32_t nextCodepoint(std::string_view text, std::size_t& position);

// Text entry works on letters (code points), never on the bytes inside one, so
// that deleting "á" removes both of its bytes.
// The start of the letter that ends at pos (pos itself when at the start).
std::size_t previousBoundary(std::string_view s, std::size_t pos);
// The end of the letter that starts at pos (pos itself when at the end).
std::size_t nextBoundary(std::string_view s, std::size_t pos);

std::size_t letterCount(std::string_view s);

// Whether one well-formed letter is a control character (C0, DEL or C1), which no
// entry takes and no label can show.
bool isControl(std::string_view letter);

}  // namespace plat::utf8
