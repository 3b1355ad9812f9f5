#pragma once

#include <string>

#include "platform/save/Graph.hpp"

namespace nrbftest {

// A graph that uses every record kind the codec knows: every primitive, boxed
// primitives, shared strings, nulls and runs of nulls, classes of two libraries,
// system classes, value types written inline, and arrays of every shape.
plat::nrbf::Graph everyRecordKind();

// The graph as text: the objects the root reaches, by id, with their layouts
// spelled out, so that two graphs compare whatever the order of their layouts.
std::string describe(const plat::nrbf::Graph& g);

}  // namespace nrbftest
