#pragma once

#include <cstdint>
#include <vector>

#include "Signal.hpp"

namespace synth {

// A RIFF WAVE file of 16-bit PCM, one channel, at kSampleRate. Samples are
// rounded, never dithered, so the bytes depend on the signal alone.
std::vector<std::uint8_t> encodeWav(const Signal& s);

}  // namespace synth
