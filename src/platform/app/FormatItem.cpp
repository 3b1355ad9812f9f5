#include "platform/app/FormatItem.hpp"

#include <cstdint>

namespace plat::format_detail {

namespace {

// .NET refuses indexes and widths from a million up; the same bound here keeps
// a mistyped format from asking for megabytes of padding.
constexpr std::size_t kLimit = 1'000'000;

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

void skipSpaces(std::string_view format, std::size_t& pos) {
  while (pos < format.size() && format[pos] == ' ') ++pos;
}

// Reads the digits at pos; false when there are none or they reach kLimit.
bool readBoundedNumber(std::string_view format, std::size_t& pos, std::size_t& value) {
  if (pos >= format.size() || !isDigit(format[pos])) return false;
  value = 0;
  while (pos < format.size() && isDigit(format[pos])) {
    value = value * 10 + static_cast<std::size_t>(format[pos] - '0');
    if (value >= kLimit) return false;
    ++pos;
  }
  return true;
}



// The decimal digits of a magnitude, most significant first.
struct DecimalDigits {
  char digits[20] = {};  // enough for any 64-bit magnitude
  std::size_t count = 0;  // none for zero
};

DecimalDigits decimalDigits(std::uint64_t magnitude) {
  DecimalDigits d;
  for (std::uint64_t rest = magnitude; rest != 0; rest /= 10) ++d.count;
  for (std::size_t i = d.count; i > 0; --i, magnitude /= 10) d.digits[i - 1] = static_cast<char>('0' + magnitude % 10);
  return d;
}

// Calls onPlaceholder for each '0' or '#' and onLiteral for the literal text in
// between. Quoted text and backslash escapes are literal; an unclosed quote runs
// to the end and a trailing backslash stands for nothing.
template <class OnPlaceholder, class OnLiteral>
void walkCustomFormat(std::string_view formatString, OnPlaceholder onPlaceholder, OnLiteral onLiteral) {
  for (std::size_t i = 0; i < formatString.size(); ++i) {
    const char c = formatString[i];
    if (c == '0' || c == '#') {
      onPlaceholder(c);
    } else if (c == '\\') {
      if (i + 1 < formatString.size()) onLiteral(formatString.substr(++i, 1));
    } else if (c == '\'' || c == '"') {
      std::size_t close = formatString.find(c, i + 1);
      if (close == kNone) close = formatString.size();
      onLiteral(formatString.substr(i + 1, close - i - 1));
      i = close;
    } else {
      onLiteral(formatString.substr(i, 1));
    }
  }
}

void appendCustom(std::string& out, const FormatArg& arg, std::string_view formatString) {
  std::size_t placeholders = 0;
  std::size_t placeholdersBeforeFirstZero = kNone;
  walkCustomFormat(
      formatString,
      [&](char c) {
        if (c == '0' && placeholdersBeforeFirstZero == kNone) placeholdersBeforeFirstZero = placeholders;
        ++placeholders;
      },
      [](std::string_view) {});
  // Every placeholder from the first '0' on shows a digit, zero if need be.
  const std::size_t minDigits = placeholdersBeforeFirstZero == kNone ? 0 : placeholders - placeholdersBeforeFirstZero;

  const DecimalDigits d = decimalDigits(arg.magnitude());
  if (arg.negative()) out += '-';
  std::size_t remaining = placeholders;  // placeholders from this one to the last
  walkCustomFormat(
      formatString,
      [&](char) {
        // Digits that have no placeholder of their own all go at the first one.
        if (remaining == placeholders && d.count > placeholders) out.append(d.digits, d.count - placeholders);
        if (remaining <= d.count)
          out += d.digits[d.count - remaining];
        else if (remaining <= minDigits)
          out += '0';
        --remaining;
      },
      [&](std::string_view literal) { out.append(literal); });
}

bool isStandardFormat(std::string_view formatString) {
  // .NET reads a letter and up to nine digits as a standard format.
  if (formatString.empty() || formatString.size() > 10 || !isAsciiLetter(formatString[0])) return false;
  for (std::size_t i = 1; i < formatString.size(); ++i)
    if (!isDigit(formatString[i])) return false;
  return true;
}

std::size_t standardPrecision(std::string_view formatString) {
  std::size_t precision = 0;
  for (std::size_t i = 1; i < formatString.size(); ++i)
    precision = precision * 10 + static_cast<std::size_t>(formatString[i] - '0');
  return precision < kLimit ? precision : kLimit;
}

bool onlyZeros(std::string_view formatString) {
  for (char c : formatString)
    if (c != '0') return false;
  return true;
}

void appendInteger(std::string& out, const FormatArg& arg, std::string_view formatString) {
  if (const std::optional<std::size_t> digits = zeroPaddingOf(formatString))
    appendZeroPadded(out, arg, *digits);
  else
    appendCustom(out, arg, formatString);
}

std::size_t countCodePoints(std::string_view text) {
  std::size_t count = 0;
  for (const char c : text)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
  return count;
}

}  // namespace

std::optional<std::size_t> zeroPaddingOf(std::string_view formatString) {
  if (formatString.empty()) return 0;
  // The clock's "00" and "000": every placeholder a padding zero, which is plain zero padding.
  if (onlyZeros(formatString)) return formatString.size();
  if (isStandardFormat(formatString))
    return formatString[0] == 'D' || formatString[0] == 'd' ? standardPrecision(formatString) : 0;
  return std::nullopt;
}

void appendZeroPadded(std::string& out, const FormatArg& arg, std::size_t minDigits) {
  // Written backwards into one buffer, so that a short number is a single append.
  char buffer[32];
  char* const end = buffer + sizeof buffer;
  char* first = end;
  std::uint64_t rest = arg.magnitude();
  do {
    *--first = static_cast<char>('0' + rest % 10);
    rest /= 10;
  } while (rest != 0);
  const auto digits = static_cast<std::size_t>(end - first);
  if (minDigits >= sizeof buffer) {
    if (arg.negative()) out += '-';
    out.append(minDigits - digits, '0');
  } else {
    while (static_cast<std::size_t>(end - first) < minDigits) *--first = '0';
    if (arg.negative()) *--first = '-';
  }
  out.append(first, static_cast<std::size_t>(end - first));
}

std::optional<FormatItem> parseItem(std::string_view format, std::size_t open) {
  FormatItem item;
  std::size_t pos = open + 1;
  if (!readBoundedNumber(format, pos, item.index)) return std::nullopt;
  skipSpaces(format, pos);
  if (pos < format.size() && format[pos] == ',') {
    ++pos;
    skipSpaces(format, pos);
    item.leftAligned = pos < format.size() && format[pos] == '-';
    if (item.leftAligned) ++pos;
    if (!readBoundedNumber(format, pos, item.width)) return std::nullopt;
    skipSpaces(format, pos);
  }
  if (pos < format.size() && format[pos] == ':') {
    const std::size_t close = format.find_first_of("{}", pos + 1);
    if (close == kNone || format[close] == '{') return std::nullopt;
    item.formatString = format.substr(pos + 1, close - pos - 1);
    pos = close;
  }
  if (pos >= format.size() || format[pos] != '}') return std::nullopt;
  item.end = pos + 1;
  return item;
}

std::size_t malformedItemEnd(std::string_view format, std::size_t open) {
  const std::size_t next = format.find_first_of("{}", open + 1);
  if (next == kNone) return format.size();
  return format[next] == '}' ? next + 1 : next;
}

void appendItem(std::string& out, const FormatItem& item, const FormatArg& arg) {
  const std::size_t start = out.size();
  if (arg.isText())
    out.append(arg.text());
  else
    appendInteger(out, arg, item.formatString);
  if (item.width == 0) return;

  const std::size_t length = countCodePoints(std::string_view(out).substr(start));
  if (length >= item.width) return;
  const std::size_t fill = item.width - length;
  if (item.leftAligned)
    out.append(fill, ' ');
  else
    out.insert(start, fill, ' ');
}

}  // namespace plat::format_detail
