#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/audio/PcmData.hpp"

namespace plat {

// Reads an Ogg Vorbis file, mono or stereo, into 16-bit PCM. Anything else, a damaged
// stream, and a stream longer than any sound of a game (ten minutes) are refused: the
// result is empty and `error` (when given) says why. Memory stays bounded by that length.
std::optional<PcmData> decodeVorbis(std::span<const std::uint8_t> bytes, std::string* error = nullptr);

}  // namespace plat
