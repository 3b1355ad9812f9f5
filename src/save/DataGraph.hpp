#pragma once

#include "save/Data.hpp"
#include "save/DataResult.hpp"
#include "platform/save/Graph.hpp"

namespace save {

// Reads a Data record back from a graph that .NET or Mono wrote, whatever the
// library names, dictionaries in file order. Refuses a root that is not a Data
// record and any member that is missing or of the wrong kind; nulls are kept.
DataResult fromGraph(const plat::nrbf::Graph& graph);

}  // namespace save
