#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace plat {

// Decoded sound: interleaved signed 16-bit samples, one frame holding one sample
// per channel.
struct PcmData {
  int channels = 1;
  int sampleRate = 44100;
  std::vector<std::int16_t> samples;

  std::size_t frameCount() const { return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0; }
};

}  // namespace plat
