#pragma once

#include <cstdint>
#include <span>

#include "save/Data.hpp"
#include "save/DataResult.hpp"
#include "platform/save/Encoder.hpp"

namespace save {

// The save file's bytes for a record: one MS-NRBF message that Mono's
// BinaryFormatter reads back as the game's Data class.
plat::nrbf::EncodeResult encodeSave(const Data& data);

// The record a file holds, nulls and all, refusing anything that is not a
// well-formed message with a Data record at its root.
DataResult decodeRecord(std::span<const std::uint8_t> bytes);

// As decodeRecord, and also refusing a record that breaks the game's rules.
DataResult decodeSave(std::span<const std::uint8_t> bytes);

}  // namespace save
