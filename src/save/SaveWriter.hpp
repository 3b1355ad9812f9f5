#pragma once

#include "save/Data.hpp"
#include "platform/save/Encoder.hpp"

namespace save {

// Writes a Data record straight to the bytes BinaryFormatter makes of it, with no
// object graph in between: the same bytes, id for id, as plat::nrbf::encode writes
// for the graph .NET would hold (Data and Pilotos in the game's library, each
// dictionary with its comparer and, when it holds entries, an array of inline
// KeyValuePairs whose Pilotos are referred to and written last).
plat::nrbf::EncodeResult writeSave(const Data& data);

}  // namespace save
