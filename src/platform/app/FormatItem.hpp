#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/app/FormatArg.hpp"

// The parts of composite formatting (see Format.hpp) that formatting at once and
// formatting from a format read beforehand (CompositeFormat) share.
namespace plat::format_detail {

inline constexpr std::size_t kNone = std::string_view::npos;

struct FormatItem {
  std::size_t index = 0;
  std::size_t width = 0;
  bool leftAligned = false;
  std::string_view formatString;
  std::size_t end = 0;  // just past the closing brace
};

// Reads "{index[,alignment][:formatString]}" from its opening brace.
std::optional<FormatItem> parseItem(std::string_view format, std::size_t open);
// Where the text of an unreadable item ends: after its closing brace, or before
// the next opening brace so that a following good item still prints.
std::size_t malformedItemEnd(std::string_view format, std::size_t open);
// Appends one argument as the item asks, padded to its alignment.
void appendItem(std::string& out, const FormatItem& item, const FormatArg& arg);
// The digits an integer format string pads to with zeros, when that is all it asks for ("",
// "000", "D4", "x"); nothing for a custom format string.
std::optional<std::size_t> zeroPaddingOf(std::string_view formatString);
// An integer argument with at least minDigits digits, zeros in front.
void appendZeroPadded(std::string& out, const FormatArg& arg, std::size_t minDigits);

// Splits a format into literal text (onText) and items (onItem, with the item when
// it can be read and its text as it stands, which is printed instead when it cannot
// or its index has no argument).
template <class OnText, class OnItem>
void walkComposite(std::string_view format, const OnText& onText, const OnItem& onItem) {
  std::size_t pos = 0;
  while (pos < format.size()) {
    const std::size_t brace = format.find_first_of("{}", pos);
    if (brace == kNone) {
      onText(format.substr(pos));
      break;
    }
    if (brace > pos) onText(format.substr(pos, brace - pos));
    pos = brace;
    const bool doubled = pos + 1 < format.size() && format[pos + 1] == format[pos];
    if (doubled || format[pos] == '}') {
      onText(format.substr(pos, 1));
      pos += doubled ? 2 : 1;
      continue;
    }
    const std::optional<FormatItem> item = parseItem(format, pos);
    const std::size_t end = item ? item->end : malformedItemEnd(format, pos);
    onItem(item, format.substr(pos, end - pos));
    pos = end;
  }
}

}  // namespace plat::format_detail
