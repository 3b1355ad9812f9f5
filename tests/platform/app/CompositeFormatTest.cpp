/*
 * Holds two ways of formatting against each other: a format parsed once and then printed, and one
 * parsed and printed in a single call. Each format is combined with each argument list, and the
 * two results must be the same text. There are no expected strings, so a change in behaviour
 * shared by both ways goes unnoticed here.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/app/CompositeFormat.hpp"
#include "platform/app/Format.hpp"

namespace {

// A format read beforehand prints what formatting at once prints, item kinds,
// malformed items and missing arguments included, numbers that fit their digits and
// numbers that outgrow them, and reuses its output.
TEST(CompositeFormatTest, PrintsWhatFormatCompositePrints) {
  const std::string_view formats[] = {
      "Time : {0:00}:{1:00}.{2:000} ms",
      "{0:D19}|{1:00}{2:D1}",
      "Time Penalty: {0}s",
      "{0,5}|{1,-4}|{0:D4}|{1:x}",
      "{0:D31}|{1:D32}|{0:d40}|{1:0}|{0:000}",
      "{0:D31}{1:D31}{0}{1:x}{2:D31}",
      "{{literal}} and }} and {{{0}}}",
      "{0:'quoted'#0\\#}",
      "missing {3} argument and {1}",
      "unclosed {0",
      "bad {a} index, lone } brace, {0:sp{ec}",
      "{1000000} too big",
      "",
      "no items at all",
  };
  // Starts with text in it, so output that was appended instead of replaced would show at once,
  // even for the empty format.
  std::string reused = "previous contents";
  for (std::string_view format : formats) {
    // One parsed format prints the whole run of argument lists, so nothing from an earlier print
    // may linger in it.
    const plat::CompositeFormat read(format);
    // Values sit on both sides of a digit limit: 99 fits "{0:00}" and 100 does not, and
    // 9999999999999999999 fills "D19" while UINT64_MAX needs 20 digits. INT64_MIN has no positive
    // counterpart in its own type. Short and empty lists leave items without an argument.
    for (std::initializer_list<plat::FormatArg> args : {std::initializer_list<plat::FormatArg>{7, -42},
                                                         std::initializer_list<plat::FormatArg>{"Zé", 1234567},
                                                         std::initializer_list<plat::FormatArg>{0, INT64_MIN},
                                                         std::initializer_list<plat::FormatArg>{UINT64_MAX, -9},
                                                         std::initializer_list<plat::FormatArg>{7, 42, 5},
                                                         std::initializer_list<plat::FormatArg>{99, 59, 999},
                                                         std::initializer_list<plat::FormatArg>{100, 0, 0},
                                                         std::initializer_list<plat::FormatArg>{10, 1, 100},
                                                         std::initializer_list<plat::FormatArg>{1, 10, 101},
                                                         std::initializer_list<plat::FormatArg>{9999999999999999999u, 9, 10},
                                                         std::initializer_list<plat::FormatArg>{7, 42},
                                                         std::initializer_list<plat::FormatArg>{}}) {
      read.formatInto(reused, args);
      EXPECT_EQ(reused, plat::formatComposite(format, args)) << format;
    }
  }
}

}  // namespace
