#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/audio/PcmData.hpp"

namespace plat {

// Reads a RIFF WAVE file holding 16-bit PCM, mono or stereo (plain or
// WAVE_FORMAT_EXTENSIBLE). Anything else, and any file whose chunks do not fit
// inside it, is refused: the result is empty and `error` (when given) says why.
std::optional<PcmData> decodeWav(std::span<const std::uint8_t> bytes, std::string* error = nullptr);

}  // namespace plat
