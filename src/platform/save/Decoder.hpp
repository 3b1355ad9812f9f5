#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/save/Graph.hpp"

namespace plat::nrbf {

// Bounds on what a message may make the decoder build, whatever its bytes say.
struct DecodeLimits {
  int maxDepth = 64;                    // records nested inside records
  std::size_t maxArrayElements = 1 << 16;  // all arrays of the message together
};

struct DecodeError {
  std::size_t offset = 0;  // where in the input the faulty record or field starts
  std::string reason;
  std::string message() const;  // "offset N: reason"
};

struct DecodeResult {
  std::optional<Graph> graph;
  DecodeError error;  // meaningful when graph is empty
};

// Reads one MS-NRBF message, as .NET's and Mono's BinaryFormatter write it, from a
// header record to MessageEnd with nothing after it. Untrusted input is fine: every
// length and count is checked against what is left, every id must resolve, and
// anything unknown or malformed is an error naming its offset.
DecodeResult decode(std::span<const std::uint8_t> bytes, const DecodeLimits& limits = {});

}  // namespace plat::nrbf
