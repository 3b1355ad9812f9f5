#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "save/Data.hpp"

namespace save {

// Reads a Data record straight from a message laid out the way BinaryFormatter
// writes one (ours and Mono's alike, whatever the ids and library names), with no
// object graph in between. Anything else, sound or not, gives no record, and the
// caller reads it the general way: what this returns is always exactly what
// decoding the message and mapping its graph would give, and it never refuses.
std::optional<Data> readKnownLayout(std::span<const std::uint8_t> bytes);

}  // namespace save
