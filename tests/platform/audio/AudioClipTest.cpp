#include <AL/al.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/audio/AudioClip.hpp"
#include "platform/audio/AudioDevice.hpp"
#include "platform/audio/AudioVoice.hpp"
#include "platform/audio/AudioTestSignals.hpp"

namespace {

class AudioClipTest : public ::testing::Test {
 protected:
  void TearDown() override {
    if (!folder_.empty()) std::filesystem::remove_all(folder_);
  }

  std::filesystem::path writeFile(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    if (folder_.empty()) {
      folder_ = std::filesystem::temp_directory_path() /
                ("airrace-audio-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
      std::filesystem::create_directories(folder_);
    }
    const auto path = folder_ / name;
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                               static_cast<std::streamsize>(bytes.size()));
    return path;
  }

  plat::AudioDevice device{plat::LoopbackFormat{}};
  std::filesystem::path folder_;
};

std::vector<std::uint8_t> wavOf(const plat::PcmData& pcm) {
  const auto dataBytes = static_cast<std::uint32_t>(pcm.samples.size() * 2);
  const auto rate = static_cast<std::uint32_t>(pcm.sampleRate);
  const auto channels = static_cast<std::uint16_t>(pcm.channels);
  std::vector<std::uint8_t> b;
  auto u16 = [&](std::uint32_t v) { b.push_back(static_cast<std::uint8_t>(v)); b.push_back(static_cast<std::uint8_t>(v >> 8)); };
  auto u32 = [&](std::uint32_t v) { u16(v & 0xFFFF); u16(v >> 16); };
  auto tag = [&](const char* t) { b.insert(b.end(), t, t + 4); };
  tag("RIFF"); u32(36 + dataBytes); tag("WAVE");
  tag("fmt "); u32(16); u16(1); u16(channels); u32(rate); u32(rate * channels * 2); u16(channels * 2u); u16(16);
  tag("data"); u32(dataBytes);
  for (std::int16_t s : pcm.samples) u16(static_cast<std::uint16_t>(s));
  return b;
}

TEST_F(AudioClipTest, KnowsItsNameFormatAndLength) {
  plat::PcmData stereo = audiotest::sine(440.0, 0.5, 22050);
  stereo.samples.insert(stereo.samples.end(), stereo.samples.begin(), stereo.samples.end());
  stereo.channels = 2;  // same sample count as two channels: 0.5 s

  const auto made = plat::AudioClip::fromPcm(device, "engine", stereo);
  ASSERT_TRUE(made.clip) << made.error;
  EXPECT_EQ(made.clip->name(), "engine");
  EXPECT_EQ(made.clip->channels(), 2);
  EXPECT_EQ(made.clip->sampleRate(), 22050);
  EXPECT_EQ(made.clip->frameCount(), 11025u);
  EXPECT_FLOAT_EQ(made.clip->lengthSeconds(), 0.5f);
  EXPECT_NE(made.clip->buffer(), 0u);
}

TEST_F(AudioClipTest, LoadsAWavFileNamedAfterIt) {
  const auto path = writeFile("splash.wav", wavOf(audiotest::sine(300.0, 0.2, 22050)));
  const auto made = plat::AudioClip::fromWavFile(device, path);
  ASSERT_TRUE(made.clip) << made.error;
  EXPECT_EQ(made.clip->name(), "splash");
  EXPECT_FLOAT_EQ(made.clip->lengthSeconds(), 0.2f);
}

TEST_F(AudioClipTest, RefusesBadSoundsAndFiles) {
  plat::PcmData threeChannels = audiotest::sine(440.0, 0.1);
  threeChannels.channels = 3;
  plat::PcmData halfFrame = audiotest::sine(440.0, 0.1);
  halfFrame.channels = 2;
  halfFrame.samples.push_back(0);  // 4411 samples: not whole stereo frames
  plat::PcmData noRate = audiotest::sine(440.0, 0.1);
  noRate.sampleRate = 0;
  for (const plat::PcmData* pcm : {&threeChannels, &halfFrame, &noRate}) {
    const auto made = plat::AudioClip::fromPcm(device, "bad", *pcm);
    EXPECT_FALSE(made.clip);
    EXPECT_FALSE(made.error.empty());
  }

  auto broken = wavOf(audiotest::sine(300.0, 0.1));
  broken.resize(broken.size() / 2);
  const auto fromBroken = plat::AudioClip::fromWavFile(device, writeFile("broken.wav", broken));
  EXPECT_FALSE(fromBroken.clip);
  EXPECT_NE(fromBroken.error.find("broken.wav"), std::string::npos) << fromBroken.error;

  EXPECT_FALSE(plat::AudioClip::fromWavFile(device, folder_ / "missing.wav").clip);
  EXPECT_FALSE(plat::AudioClip::fromWavFile(device, folder_).clip);  // a folder
}

// Voices share clips; the sound's buffer goes when the last holder lets go, even
// when that holder is a voice switching to another clip.
TEST_F(AudioClipTest, ItsBufferIsFreedWithTheLastVoiceHoldingIt) {
  auto first = plat::AudioClip::fromPcm(device, "first", audiotest::sine(440.0, 0.1)).clip;
  auto second = plat::AudioClip::fromPcm(device, "second", audiotest::sine(440.0, 0.1)).clip;
  const unsigned int firstBuffer = first->buffer();
  {
    plat::AudioVoice voice(device);
    voice.setClip(std::move(first));
    voice.play();
    voice.setClip(second);
    EXPECT_FALSE(alIsBuffer(firstBuffer));
    voice.play();
  }
  const unsigned int secondBuffer = second->buffer();
  second.reset();
  EXPECT_FALSE(alIsBuffer(secondBuffer));
}

}  // namespace
