/*
 * Checks that UTF-8 bytes decode to the right code points and that each malformed sequence gives
 * one replacement character, with decoding going on after it.
 */
#include "platform/text/Utf8.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

// Ends only because nextCodepoint moves position forward on every call, malformed bytes included.
std::u32string decode(std::string_view bytes) {
  std::u32string out;
  std::size_t position = 0;
  while (position < bytes.size()) out.push_back(plat::utf8::nextCodepoint(bytes, position));
  return out;
}

TEST(Utf8, DecodesEveryLengthAndReplacesEachMalformedSequenceOnce) {
  constexpr char32_t bad = plat::utf8::replacementCharacter;
  struct Case {
    const char* what;
    std::string_view bytes;
    std::u32string expected;
  };
  // Some literals are split, as in "\xAD" "a", because a hex escape would otherwise swallow the
  // letter after it as another digit.
  const Case cases[] = {
      {"ascii", "Final 4", U"Final 4"},
      {"two-byte letters", "Nov\xC3\xA1k Garc\xC3\xAD" "a \xC3\xA7\xC3\xA3\xC3\xA9", U"Nov\u00E1k Garc\u00EDa \u00E7\u00E3\u00E9"},
      {"three bytes", "\xE2\x82\xAC", U"\u20AC"},
      {"four bytes", "\xF0\x9F\x98\x80", U"\U0001F600"},
      {"stray continuation byte", "a\x80" "b", {U'a', bad, U'b'}},
      {"invalid lead byte", "\xFF", {bad}},
      {"truncated at the end", "a\xC3", {U'a', bad}},
      {"truncated before ascii", "\xE2\x82" "A", {bad, U'A'}},
      {"overlong encoding of '/'", "\xC0\xAF", {bad}},
      {"surrogate half", "\xED\xA0\x80", {bad}},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", {bad}},
      {"empty", "", U""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(decode(c.bytes), c.expected) << c.what;
  }
}

}  // namespace
