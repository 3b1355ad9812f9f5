#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/save/Graph.hpp"

namespace plat::nrbf {

struct EncodeResult {
  std::vector<std::uint8_t> bytes;
  std::string error;  // empty on success
  bool ok() const { return error.empty(); }
};

// Writes the graph as one MS-NRBF message the way BinaryFormatter lays it out, so
// that Mono's reads it: the root first, then every referenced object in the order
// first met; strings and value-type instances inline where first used; a class's
// layout once, then ClassWithId; runs of nulls in arrays folded. Only objects
// reachable from the root are written. A graph that the format cannot express
// (a dangling reference, a value that does not match its declared type) is an error.
EncodeResult encode(const Graph& graph);

}  // namespace plat::nrbf
