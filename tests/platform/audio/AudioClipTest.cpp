/*
 * Tests how clips are made from samples in memory and from sound files, and how long their OpenAL
 * buffers live. The fixture gives each test a loopback device and, on first need, a temporary
 * folder. Making a clip returns the clip together with an error text, so good input is checked for
 * name, format and length, and bad input for a missing clip. The last test hands shared clips to a
 * voice and asks OpenAL directly whether their buffers still exist.
 */
#include <AL/al.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/audio/AudioClip.hpp"
#include "platform/audio/AudioDevice.hpp"
#include "platform/audio/AudioVoice.hpp"
#include "platform/audio/AudioTestSignals.hpp"

namespace {

class AudioClipTest : public ::testing::Test {
 protected:
  // The path stays empty unless writeFile was called, and then there is nothing to remove.
  void TearDown() override {
    if (!folder_.empty()) std::filesystem::remove_all(folder_);
  }

  // The first call creates the folder, named after the running test so that tests do not share
  // one.
  std::filesystem::path writeFile(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    if (folder_.empty()) {
      folder_ = std::filesystem::temp_directory_path() /
                ("airrace-audio-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
      std::filesystem::create_directories(folder_);
    }
    const auto path = folder_ / name;
    // The stream is a temporary, so the file is flushed and closed before its path is returned.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                               static_cast<std::streamsize>(bytes.size()));
    return path;
  }

  // Clips and voices are locals of the test bodies, so this member outlives them.
  plat::AudioDevice device{plat::LoopbackFormat{}};
  std::filesystem::path folder_;
};

// A sound the game ships, as the synthesizer encoded it.
std::filesystem::path shippedSound(const char* name) {
  return std::filesystem::path(AIRRACE_SOURCE_ASSETS) / "audio" / name;
}

// A file that cannot be opened gives an empty vector, as the iterators then start at the end.
std::vector<std::uint8_t> bytesOf(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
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
  // The 22050 samples make 11025 frames of two, and at 22050 Hz those last 0.5 s.
  EXPECT_EQ(made.clip->frameCount(), 11025u);
  EXPECT_FLOAT_EQ(made.clip->lengthSeconds(), 0.5f);
  EXPECT_NE(made.clip->buffer(), 0u);
}

TEST_F(AudioClipTest, LoadsAnOggVorbisFileNamedAfterIt) {
  // The clip's name is the file name without its folder and extension.
  const auto made = plat::AudioClip::fromSoundFile(device, shippedSound("countdown.ogg"));
  ASSERT_TRUE(made.clip) << made.error;
  EXPECT_EQ(made.clip->name(), "countdown");
  EXPECT_EQ(made.clip->channels(), 1);
  EXPECT_EQ(made.clip->sampleRate(), 22050);
  EXPECT_GT(made.clip->lengthSeconds(), 0.05f);
  EXPECT_LT(made.clip->lengthSeconds(), 0.6f);
}

TEST_F(AudioClipTest, RefusesBadSoundsAndFiles) {
  // 0.1 s at 44100 Hz is 4410 samples, or 1470 whole frames of three, so only the channel count
  // can be the reason for refusal.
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

  // Cut inside its headers: no sound can be read.
  auto broken = bytesOf(shippedSound("click.ogg"));
  broken.resize(200);
  const auto fromBroken = plat::AudioClip::fromSoundFile(device, writeFile("broken.ogg", broken));
  EXPECT_FALSE(fromBroken.clip);
  EXPECT_NE(fromBroken.error.find("broken.ogg"), std::string::npos) << fromBroken.error;

  // The writeFile call above has created the folder, so here only the file is missing, and the
  // next check passes a folder that does exist.
  EXPECT_FALSE(plat::AudioClip::fromSoundFile(device, folder_ / "missing.ogg").clip);
  EXPECT_FALSE(plat::AudioClip::fromSoundFile(device, folder_).clip);  // a folder
}

// Voices share clips; the sound's buffer goes when the last holder lets go, even
// when that holder is a voice switching to another clip.
TEST_F(AudioClipTest, ItsBufferIsFreedWithTheLastVoiceHoldingIt) {
  auto first = plat::AudioClip::fromPcm(device, "first", audiotest::sine(440.0, 0.1)).clip;
  auto second = plat::AudioClip::fromPcm(device, "second", audiotest::sine(440.0, 0.1)).clip;
  // Read now, because the move below leaves `first` empty.
  const unsigned int firstBuffer = first->buffer();
  {
    plat::AudioVoice voice(device);
    // The move makes the voice the only holder of the first clip, so the next setClip drops its
    // last reference.
    voice.setClip(std::move(first));
    voice.play();
    // OpenAL will not delete a buffer still attached to a source, so the voice has to detach the
    // old one before it lets the clip go.
    voice.setClip(second);
    EXPECT_FALSE(alIsBuffer(firstBuffer));
    // The voice is destroyed while playing; afterwards `second` must be the only holder, or the
    // reset below would not free the buffer.
    voice.play();
  }
  const unsigned int secondBuffer = second->buffer();
  second.reset();
  EXPECT_FALSE(alIsBuffer(secondBuffer));
}

}  // namespace
