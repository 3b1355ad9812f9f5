/*
 * Checks composite formatting, the {index,width:format} templates known from .NET, in two ways. A
 * table pairs the result of each formatComposite call with the text it must give, from clocks and
 * negative numbers to alignment and malformed templates, and one loop compares them. A second test
 * writes twice through formatCompositeInto into the same string, to pin down that old contents
 * vanish and the storage stays.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "platform/app/Format.hpp"

namespace {

using plat::formatComposite;

// The views point at string literals, which outlive the table, while the result is an owned
// string, so it survives the initializer that made it.
struct Case {
  std::string_view what;
  std::string actual;
  std::string_view expected;
};

// All the formatting happens while the table is built, before the first comparison. A wrong result
// does not hide later ones, because the loop uses EXPECT and carries on.
TEST(FormatTest, CompositeFormatsMatchDotNet) {
  // A typed pointer, so that the argument is taken as text; a bare nullptr has a type of its own.
  const char* const nullText = nullptr;
  const std::string owned = "Ayrton";
  // Some results need working out. "{0:00-00}" with 12345 fills its four places from the right
  // with 2345, and the spare 1 goes before the first place: 123-45. "{0:00:00}" ends its index at
  // the first colon only, so 125 gives 01:25. "[{0,6}]" with a four-letter name of five bytes pads
  // by two, not one. In "{0 {0}" the first brace opens no valid item and is copied, and scanning
  // goes on to find the good item behind it.
  const std::vector<Case> cases = {
      // The race clock, the results' time text and the game-over score.
      {"clock", formatComposite("{0:00}:{1:00}.{2:000}", {0, 27, 345}), "00:27.345"},
      {"clock pads every field", formatComposite("{0:00}:{1:00}.{2:000}", {1, 5, 42}), "01:05.042"},
      {"clock full milliseconds", formatComposite("{0:00}:{1:00}.{2:000}", {0, 0, 999}), "00:00.999"},
      {"minutes past two digits print in full", formatComposite("{0:00}:{1:00}.{2:000}", {100, 0, 0}), "100:00.000"},
      {"time text", formatComposite("{0:00}:{1:00}.{2:000}ms", {0, 27, 45}), "00:27.045ms"},

      // Negatives: the sign goes in front, digits still pad.
      {"-1 under 00", formatComposite("{0:00}", {-1}), "-01"},
      {"-5 under 000", formatComposite("{0:000}", {-5}), "-005"},
      {"negative wider than format string", formatComposite("{0:00}", {-123}), "-123"},
      {"sign before literals", formatComposite("{0:(000)}", {-7}), "-(007)"},
      {"most negative", formatComposite("{0}", {std::numeric_limits<std::int64_t>::min()}), "-9223372036854775808"},
      {"largest unsigned", formatComposite("{0}", {std::numeric_limits<std::uint64_t>::max()}),
       "18446744073709551615"},

      // Plain items, ints and text.
      {"zero", formatComposite("{0}", {0}), "0"},
      {"text literal", formatComposite("{0}", {"Ayrton"}), "Ayrton"},
      {"std::string", formatComposite("Pilot {0}!", {owned}), "Pilot Ayrton!"},
      {"null text is empty", formatComposite("[{0}]", {nullText}), "[]"},
      {"text ignores format string", formatComposite("{0:000}", {"ab"}), "ab"},
      {"mixed", formatComposite("{0} {1}", {"Lap", 7}), "Lap 7"},

      // Custom placeholders and literals.
      {"# shows nothing for zero", formatComposite("[{0:#}]", {0}), "[]"},
      {"zeros start at the first 0", formatComposite("{0:#0#}", {5}), "05"},
      {"# only where a digit is", formatComposite("{0:##}", {7}), "7"},
      {"extra digits at the first placeholder", formatComposite("{0:00-00}", {12345}), "123-45"},
      {"colon inside the specifier", formatComposite("{0:00:00}", {125}), "01:25"},
      {"quoted literal", formatComposite("{0:'#'0\" ms\"}", {3}), "#3 ms"},
      {"escaped literal", formatComposite("{0:\\#0}", {3}), "#3"},
      {"no placeholders", formatComposite("{0:abc}", {-9}), "-abc"},

      // Standard and empty format strings.
      {"D pads", formatComposite("{0:D4}", {42}), "0042"},
      {"d pads negatives", formatComposite("{0:d2}", {-3}), "-03"},
      {"other standard letters print plainly", formatComposite("{0:G}", {42}), "42"},
      {"empty format string", formatComposite("{0:}", {42}), "42"},

      // Braces, indexes, alignment.
      {"doubled braces", formatComposite("{{0}}", {5}), "{0}"},
      {"item inside braces", formatComposite("{{{0}}}", {5}), "{5}"},
      {"closing before opening", formatComposite("}}{{", {}), "}{"},
      {"repeated and out of order", formatComposite("{1}-{0}-{1}", {"a", "b"}), "b-a-b"},
      {"right-aligned", formatComposite("[{0,5}]", {42}), "[   42]"},
      {"left-aligned", formatComposite("[{0,-5}]", {42}), "[42   ]"},
      {"aligned with format string", formatComposite("[{0,5:000}]", {7}), "[  007]"},
      {"too long to pad", formatComposite("[{0,2}]", {12345}), "[12345]"},
      {"aligned by characters, not bytes", formatComposite("[{0,6}]", {"Jos\xC3\xA9"}), "[  Jos\xC3\xA9]"},
      {"spaces around alignment", formatComposite("[{0 , -3 }]", {1}), "[1  ]"},

      // Malformed formats are copied as they stand.
      {"empty format", formatComposite("", {1}), ""},
      {"index past the arguments", formatComposite("{0}{3}", {1}), "1{3}"},
      {"no arguments", formatComposite("{0}", {}), "{0}"},
      {"unclosed item", formatComposite("a{0", {1}), "a{0"},
      {"unclosed format string", formatComposite("{0:00", {1}), "{0:00"},
      {"non-numeric index", formatComposite("{x}{0}", {1}), "{x}1"},
      {"unclosed before a good item", formatComposite("{0 {0}", {1}), "{0 1"},
      {"empty item", formatComposite("{}", {1}), "{}"},
      {"negative index", formatComposite("{-1}", {1}), "{-1}"},
      {"missing width", formatComposite("{0,}", {1}), "{0,}"},
      {"index of a million", formatComposite("{1000000}", {1}), "{1000000}"},
      {"width of a million", formatComposite("{0,1000000}", {1}), "{0,1000000}"},
      {"brace inside format string", formatComposite("{0:{0}}", {1}), "{0:1}"},
      {"lone braces", formatComposite("a}b{", {1}), "a}b{"},
      {"lone closing brace is no item", formatComposite("}0}", {1}), "}0}"},
  };
  // The case's label goes into the message, since each failure here is reported at this same
  // place.
  for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected) << c.what;
}

// Both results are nine characters long and the string has room for 64, so neither write has a
// reason to grow it.
TEST(FormatTest, WritingIntoReplacesContentsAndKeepsTheBuffer) {
  // Longer than the results, so a write that only replaced the front would leave a visible tail.
  std::string clock = "left over from before";
  clock.reserve(64);
  // Taken after the reserve, which may itself move the storage.
  const char* buffer = clock.data();
  plat::formatCompositeInto(clock, "{0:00}:{1:00}.{2:000}", {0, 27, 345});
  EXPECT_EQ(clock, "00:27.345");
  plat::formatCompositeInto(clock, "{0:00}:{1:00}.{2:000}", {1, 5, 42});
  EXPECT_EQ(clock, "01:05.042");
  // The same address after two writes shows that the reserved storage was refilled rather than
  // replaced.
  EXPECT_EQ(clock.data(), buffer);
}

}  // namespace
