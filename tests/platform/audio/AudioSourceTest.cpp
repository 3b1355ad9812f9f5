/*
 * Runs an audio source component inside a whole engine whose sound goes to a loopback device. The
 * fixture stores a one-second tone among the engine's assets and attaches a source to a new
 * object. Tests then drive the source and render frames by hand, so that loudness can be measured
 * without a sound card.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/audio/AudioSource.hpp"
#include "platform/audio/SoundAsset.hpp"
#include "platform/core/GameObject.hpp"
#include "support/TestEngine.hpp"
#include "platform/assets/AssetCache.hpp"
#include "platform/audio/AudioDevice.hpp"
#include "platform/core/World.hpp"
#include "platform/engine/EngineOptions.hpp"

namespace {

// An amplitude of 12000 out of 32767 is about 0.37 of full scale, well above the 0.2 the playback
// test asks for.
plat::PcmData sine(float hz, float seconds) {
  plat::PcmData pcm;
  pcm.channels = 1;
  pcm.sampleRate = 22050;
  const int n = static_cast<int>(seconds * static_cast<float>(pcm.sampleRate));
  for (int i = 0; i < n; ++i)
    pcm.samples.push_back(static_cast<std::int16_t>(12000.0 * std::sin(2.0 * 3.14159265358979 * hz * i / pcm.sampleRate)));
  return pcm;
}

class AudioSourceTest : public ::testing::Test {
 protected:
  AudioSourceTest() : engine(options(), plat::ComponentRegistry{}) {
    clip = engine.assets().put("tone", std::make_unique<plat::SoundAsset>("tone", sine(440.0f, 1.0f)));
    source = &engine.world().createObject("speaker").addComponent<plat::AudioSource>();
  }
  plat::EngineOptions options() {
    plat::EngineOptions o = testsupport::optionsIn(temp);
    o.audioLoopback = plat::LoopbackFormat{22050, 1, plat::LoopbackFormat::Sample::Float32};
    return o;
  }
  // Each call renders the next stretch of sound, so it also moves playback on. The device is mono,
  // so one float is one frame.
  float peak(int frames) {
    std::vector<float> buffer(static_cast<std::size_t>(frames));
    EXPECT_TRUE(engine.audio().render(buffer));
    float p = 0.0f;
    for (float v : buffer) p = std::max(p, std::abs(v));
    return p;
  }

  // Must stay declared before `engine`: members are initialized in this order, and options() uses
  // the folder to build the engine. The engine is also destroyed first, while the folder still
  // exists.
  testsupport::TempFolder temp;
  plat::Engine engine;
  plat::SoundAsset* clip = nullptr;
  plat::AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, PlaysItsClipAndFallsSilentWhenDisabledOrItsObjectIsHidden) {
  source->setClip(clip);
  source->play();
  EXPECT_TRUE(source->isPlaying());
  EXPECT_GT(peak(4096), 0.2f);

  source->setEnabled(false);
  EXPECT_FALSE(source->isPlaying());
  peak(4096);  // the gain fades out over one mix
  EXPECT_LT(peak(2048), 1e-3f);

  // Only 10240 of the clip's 22050 frames have been rendered, so the tone has not yet run out.
  source->setEnabled(true);
  EXPECT_TRUE(source->isPlaying()) << "re-enabling unmutes what was playing";
  source->gameObject().setActive(false);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, VolumeAndPitchAreReadBackAsSet) {
  source->setClip(clip);
  source->setVolume(0.3f);
  source->setPitch(1.2f);
  EXPECT_FLOAT_EQ(source->currentVolume(), 0.3f);
  EXPECT_FLOAT_EQ(source->currentPitch(), 1.2f);
  // Seven steps of 0.1 lead from 0.3 to 1.0; the comparison allows for the rounding of the float
  // sums.
  for (int i = 0; i < 7; ++i) source->setVolume(source->currentVolume() + 0.1f);
  EXPECT_FLOAT_EQ(source->currentVolume(), 1.0f);
}

}  // namespace
