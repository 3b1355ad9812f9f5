#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <type_traits>
#include <variant>

namespace plat::nrbf {

// MS-NRBF's PrimitiveTypeEnumeration, restricted to the codes that carry a value.
enum class PrimitiveType : std::uint8_t {
  Boolean = 1,
  Byte = 2,
  Char = 3,
  Decimal = 5,
  Double = 6,
  Int16 = 7,
  Int32 = 8,
  Int64 = 9,
  SByte = 10,
  Single = 11,
  TimeSpan = 12,
  DateTime = 13,
  UInt16 = 14,
  UInt32 = 15,
  UInt64 = 16,
};

// The primitives whose type a plain C++ type cannot tell apart from another.
struct Char {
  char32_t codePoint = 0;
  bool operator==(const Char&) const = default;
};
// The format stores a decimal as its invariant-culture text, at most 31 characters
// ("-7.9228162514264337593543950335"). Kept inline so that values need no
// allocation and are trivially copied.
struct Decimal {
  static constexpr std::size_t kLongest = 31;
  std::array<char, kLongest> chars{};
  std::uint8_t length = 0;

  // Null when the text is longer than a decimal's can be.
  static std::optional<Decimal> fromText(std::string_view text);
  std::string_view text() const { return {chars.data(), length}; }
  bool operator==(const Decimal& o) const { return text() == o.text(); }
};
struct TimeSpan {
  std::int64_t ticks = 0;
  bool operator==(const TimeSpan&) const = default;
};
struct DateTime {
  std::uint64_t ticksAndKind = 0;
  bool operator==(const DateTime&) const = default;
};

// One primitive value; the alternatives follow the order of PrimitiveType.
using Primitive = std::variant<bool, std::uint8_t, Char, Decimal, double, std::int16_t, std::int32_t, std::int64_t,
                               std::int8_t, float, TimeSpan, DateTime, std::uint16_t, std::uint32_t, std::uint64_t>;

static_assert(std::is_trivially_copyable_v<Primitive>, "values are copied as plain bytes");

PrimitiveType typeOf(const Primitive& value);

// True for the codes of PrimitiveType; false for the format's Null and String codes and unknown ones.
bool isValuePrimitiveType(std::uint8_t code);

// Bytes a value of the type takes, or 0 when it varies (Char, Decimal).
std::size_t fixedSizeOf(PrimitiveType type);

}  // namespace plat::nrbf
