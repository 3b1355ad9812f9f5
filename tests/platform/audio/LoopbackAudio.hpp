/*
 * Gives audio tests a fixture whose device makes sound only on request: render moves the mixer on
 * and returns what it mixed. sineClip and `playing` supply tones and started voices on that
 * device, so loudness and position depend on the seconds rendered, not on real time.
 */
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/audio/AudioClip.hpp"
#include "platform/audio/AudioDevice.hpp"
#include "platform/audio/AudioTestSignals.hpp"
#include "platform/audio/AudioVoice.hpp"

namespace audiotest {

// A stereo float loopback device at 44.1 kHz that the test renders by hand.
class LoopbackAudio : public ::testing::Test {
 public:
  static constexpr int kRate = 44100;
  static constexpr int kChannels = 2;

 protected:
  // A fatal failure here keeps the test body from running on a device that cannot be rendered by
  // hand.
  void SetUp() override { ASSERT_EQ(device.output(), plat::AudioDevice::Output::Loopback); }

  // Rounds to whole frames before multiplying by the channels, so the buffer never ends inside a
  // frame: 0.1 s gives 4410 frames, or 8820 floats.
  std::vector<float> render(double seconds) {
    std::vector<float> out(static_cast<std::size_t>(std::lround(seconds * kRate)) * kChannels);
    EXPECT_TRUE(device.render(out));
    return out;
  }

  // Made at the device's own rate, so at pitch 1 one clip frame becomes one output frame.
  std::shared_ptr<const plat::AudioClip> sineClip(double hz, double seconds) {
    auto made = plat::AudioClip::fromPcm(device, "sine", sine(hz, seconds, kRate));
    EXPECT_TRUE(made.clip) << made.error;
    return made.clip;
  }

  plat::AudioVoice playing(std::shared_ptr<const plat::AudioClip> clip, bool looping) {
    plat::AudioVoice voice(device);
    voice.setClip(std::move(clip));
    voice.setLooping(looping);
    voice.play();
    return voice;
  }

  plat::AudioDevice device{plat::LoopbackFormat{kRate, kChannels, plat::LoopbackFormat::Sample::Float32}};
};

inline double peakOf(const std::vector<float>& samples) { return peak<float>(samples); }

}  // namespace audiotest
