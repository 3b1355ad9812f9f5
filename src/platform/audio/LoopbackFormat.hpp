#pragma once

namespace plat {

// What a loopback device renders: tests read these samples instead of a sound card.
struct LoopbackFormat {
  enum class Sample { Float32, Int16 };

  int sampleRate = 44100;
  int channels = 2;  // 1 or 2
  Sample sample = Sample::Float32;
};

}  // namespace plat
