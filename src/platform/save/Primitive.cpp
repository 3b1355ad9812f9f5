/*
 * Ties the alternatives of the Primitive variant to the format's type codes, and those codes to
 * their stored sizes.
 */
#include "platform/save/Primitive.hpp"

#include <array>

namespace plat::nrbf {

namespace {
// Indexed by the variant's alternative, so the order must follow Primitive's and not the numeric
// codes: index 3 is Decimal, whose code is 5.
constexpr std::array<PrimitiveType, std::variant_size_v<Primitive>> kTypeByIndex = {
    PrimitiveType::Boolean, PrimitiveType::Byte,     PrimitiveType::Char,   PrimitiveType::Decimal,
    PrimitiveType::Double,  PrimitiveType::Int16,    PrimitiveType::Int32,  PrimitiveType::Int64,
    PrimitiveType::SByte,   PrimitiveType::Single,   PrimitiveType::TimeSpan, PrimitiveType::DateTime,
    PrimitiveType::UInt16,  PrimitiveType::UInt32,   PrimitiveType::UInt64};
}  // namespace

std::optional<Decimal> Decimal::fromText(std::string_view text) {
  // Keeps the copy inside the inline array; a text of exactly 31 characters still fits.
  if (text.size() > kLongest) return std::nullopt;
  Decimal d;
  for (std::size_t i = 0; i < text.size(); ++i) d.chars[i] = text[i];
  d.length = static_cast<std::uint8_t>(text.size());
  return d;
}

PrimitiveType typeOf(const Primitive& value) { return kTypeByIndex[value.index()]; }

// Code 4 is a gap within PrimitiveType's range.
bool isValuePrimitiveType(std::uint8_t code) { return code >= 1 && code <= 16 && code != 4; }

std::size_t fixedSizeOf(PrimitiveType type) {
  switch (type) {
    case PrimitiveType::Boolean:
    case PrimitiveType::Byte:
    case PrimitiveType::SByte: return 1;
    case PrimitiveType::Int16:
    case PrimitiveType::UInt16: return 2;
    case PrimitiveType::Int32:
    case PrimitiveType::UInt32:
    case PrimitiveType::Single: return 4;
    case PrimitiveType::Int64:
    case PrimitiveType::UInt64:
    case PrimitiveType::Double:
    case PrimitiveType::TimeSpan:
    case PrimitiveType::DateTime: return 8;
    case PrimitiveType::Char:
    case PrimitiveType::Decimal: return 0;
  }
  // Reached only by a value outside the enumeration, such as one cast from an unchecked byte.
  return 0;
}

}  // namespace plat::nrbf
