#pragma once

#include <cstddef>
#include <string_view>

namespace plat::utf8 {

// Text entry works on letters (code points), never on the bytes inside one, so
// that deleting "á" removes both of its bytes.

// Bytes of the well-formed code point starting at pos, or 0 when the bytes there
// are not one (a stray continuation byte, an overlong form, a surrogate, a cut-off end).
std::size_t codePointLengthAt(std::string_view s, std::size_t pos);

// The start of the letter that ends at pos (pos itself when at the start).
std::size_t previousBoundary(std::string_view s, std::size_t pos);
// The end of the letter that starts at pos (pos itself when at the end).
std::size_t nextBoundary(std::string_view s, std::size_t pos);

std::size_t letterCount(std::string_view s);

// Whether one well-formed letter is a control character (C0, DEL or C1), which no
// entry takes and no label can show.
bool isControl(std::string_view letter);

}  // namespace plat::utf8
