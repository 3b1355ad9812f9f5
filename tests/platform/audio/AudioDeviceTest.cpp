#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string_view>
#include <thread>

#include "platform/app/Log.hpp"
#include "platform/audio/AudioClip.hpp"
#include "platform/audio/AudioDevice.hpp"
#include "platform/audio/AudioTestSignals.hpp"
#include "platform/audio/AudioVoice.hpp"

namespace {

constexpr std::string_view kSilentLine = "Audio: no sound device, the game plays silently";

int silentLines(const plat::log::Capture& log) {
  int count = 0;
  for (const auto& line : log.lines())
    if (line.text == kSilentLine) ++count;
  return count;
}

// The tests run with ALSOFT_DRIVERS=null: the default device is OpenAL's null one.
TEST(AudioDevice, TheNullDeviceIsSilentAndSaysSoOnce) {
  const char* drivers = std::getenv("ALSOFT_DRIVERS");
  if (!drivers || std::string_view(drivers) != "null") GTEST_SKIP() << "needs ALSOFT_DRIVERS=null";
  plat::log::Capture log;
  plat::AudioDevice device;
  EXPECT_EQ(device.output(), plat::AudioDevice::Output::Silent);
  EXPECT_TRUE(device.hasContext());
  EXPECT_EQ(silentLines(log), 1);

  const auto clip = plat::AudioClip::fromPcm(device, "engine", audiotest::sine(100.0, 1.0)).clip;
  plat::AudioVoice voice(device);
  voice.setClip(clip);
  voice.setLooping(true);
  voice.play();
  EXPECT_TRUE(voice.isPlaying());
  device.pause();
  EXPECT_TRUE(device.isPaused());
  device.resume();
  EXPECT_FALSE(device.isPaused());
  EXPECT_TRUE(voice.isPlaying());
}

// The silent fallback mixes on a thread of its own, as a sound card does: what the
// frames gave it is heard a period or two later. Waits (boundedly) until `done`.
template <typename Done>
bool mixedUntil(Done done) {
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!done()) {
    if (std::chrono::steady_clock::now() > giveUp) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

// A device that will not open leaves the game on the silent fallback, whose
// clock runs on the frame time it is given, so one-shots still end.
TEST(AudioDevice, WithoutASoundDeviceTheSilentFallbackKeepsTime) {
  plat::log::Capture log;
  plat::AudioDevice device("no such sound device");
  ASSERT_EQ(device.output(), plat::AudioDevice::Output::Silent);
  ASSERT_TRUE(device.hasContext());
  EXPECT_EQ(silentLines(log), 1);

  const auto clip = plat::AudioClip::fromPcm(device, "splash", audiotest::sine(300.0, 0.1)).clip;
  plat::AudioVoice voice(device);
  voice.setClip(clip);
  voice.play();
  for (int frame = 0; frame < 3; ++frame) device.update(1.0 / 60.0);
  EXPECT_TRUE(mixedUntil([&] { return voice.position() >= 0.049f; }));
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_TRUE(voice.isPlaying());
  EXPECT_NEAR(voice.position(), 0.05f, 0.002f) << "no further than the frames went";

  device.pause();
  device.update(1.0);
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_TRUE(voice.isPlaying());
  EXPECT_NEAR(voice.position(), 0.05f, 0.002f) << "paused, the clock stands";
  device.resume();
  for (int frame = 0; frame < 4; ++frame) device.update(1.0 / 60.0);
  EXPECT_TRUE(mixedUntil([&] { return !voice.isPlaying(); }));
  EXPECT_EQ(silentLines(log), 1);
}

// A game far faster than real time (a headless run) lets the silent clock fall behind
// rather than owe it ever more: after a burst of frames it renders at most what a
// sound card would keep, and then stands until the game's time moves on.
TEST(AudioDevice, TheSilentFallbackOwesAQuarterSecondAtMost) {
  plat::AudioDevice device("no such sound device");
  ASSERT_EQ(device.output(), plat::AudioDevice::Output::Silent);
  const auto clip = plat::AudioClip::fromPcm(device, "engine", audiotest::sine(300.0, 20.0, 8000)).clip;
  plat::AudioVoice voice(device);
  voice.setClip(clip);
  voice.play();
  for (int frame = 0; frame < 40; ++frame) device.update(0.25);
  EXPECT_TRUE(mixedUntil([&] { return voice.position() >= 0.249f; }));
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  // The burst takes microseconds; the mixer, four times real time at most, may have
  // taken a period or two of it before the debt reached its cap.
  EXPECT_LT(voice.position(), 0.35f) << "ten seconds of frames, a quarter of a second heard";

  device.update(0.1);
  EXPECT_TRUE(mixedUntil([&] { return voice.position() >= 0.349f; })) << "what comes after is still owed";
}

}  // namespace
