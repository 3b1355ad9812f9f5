#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/app/FormatArg.hpp"

namespace plat {

// .NET-style composite formatting: "{index}", "{index,alignment}" and
// "{index,alignment:formatString}", with "{{" and "}}" for literal braces.
//
// Integers take a custom numeric format string made of '0' (a digit, or a padding zero),
// '#' (a digit only when the number has one there), quoted text ('...' or
// "..."), backslash escapes and any other character as a literal. A value with
// more digits than placeholders prints in full; a negative value gets its minus
// sign in front of everything, so -1 under "00" is "-01". A format string that is one
// letter followed by up to nine digits is a standard format string: "D" and "d" pad with
// zeros to the given precision (at most a million), every other letter prints
// the plain number. An empty format string prints the plain number. The numeric
// characters '.', ',', '%', the per mille sign, 'E' and the section separator
// ';' have no numeric meaning here and are copied as literals. Text arguments
// ignore the format specifier, as .NET's do.
//
// Alignment pads with spaces to at least that many characters (UTF-8 code
// points): right-aligned when positive, left-aligned when negative.
//
// Formats are never rejected. Whatever cannot be read as an item is copied as
// it stands: an item with an index past the last argument, a non-numeric
// index, an index or width of a million or more, or a missing closing brace is
// copied up to and including its closing brace (or up to the next opening brace
// or the end, when the brace is missing); a lone '}' is copied as it is.
std::string formatComposite(std::string_view format, std::initializer_list<FormatArg> args);

// The same, written into out (its previous contents replaced), so that text
// rebuilt every frame reuses out's capacity instead of allocating.
void formatCompositeInto(std::string& out, std::string_view format, std::initializer_list<FormatArg> args);

}  // namespace plat
