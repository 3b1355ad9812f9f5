/*
 * Makes 16-bit mono sine tones and measures rendered samples by their highest level and their sign
 * changes, so that loudness and pitch can be tested without comparing waveforms.
 */
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numbers>
#include <span>
#include <vector>

#include "platform/audio/PcmData.hpp"

namespace audiotest {

// The amplitude is a fraction of full scale: 0.5 peaks near 16384, and above 1 the values no
// longer fit 16 bits.
inline plat::PcmData sine(double hz, double seconds, int sampleRate = 44100, double amplitude = 0.5) {
  plat::PcmData pcm;
  pcm.channels = 1;
  pcm.sampleRate = sampleRate;
  pcm.samples.resize(static_cast<std::size_t>(std::lround(seconds * sampleRate)));
  for (std::size_t i = 0; i < pcm.samples.size(); ++i)
    pcm.samples[i] = static_cast<std::int16_t>(
        std::lround(32767.0 * amplitude * std::sin(2.0 * std::numbers::pi * hz * static_cast<double>(i) / sampleRate)));
  return pcm;
}

// The result is in the samples' own units, so a half-scale tone gives 0.5 as float and about 16384
// as 16-bit; no samples give 0.
template <typename Sample>
double peak(std::span<const Sample> samples) {
  double highest = 0.0;
  for (Sample s : samples) highest = std::max(highest, std::fabs(static_cast<double>(s)));
  return highest;
}

// Sign changes on one channel of interleaved samples: twice the frequency per second.
inline int zeroCrossings(std::span<const float> interleaved, int channels) {
  // Zero counts as not negative, so a wave passing through an exact zero is counted once.
  int crossings = 0;
  for (std::size_t i = static_cast<std::size_t>(channels); i < interleaved.size(); i += static_cast<std::size_t>(channels))
    if ((interleaved[i - static_cast<std::size_t>(channels)] < 0.0f) != (interleaved[i] < 0.0f)) ++crossings;
  return crossings;
}

}  // namespace audiotest
