/*
 * Tests the playback of voices on a loopback device, where time passes only as a test renders, so
 * positions can be predicted and output measured by peak and zero crossings. A typical test takes
 * a started voice from the fixture's `playing`, renders some seconds, changes the voice and
 * compares its state, position and loudness. The last two tests build devices of their own to
 * check the sample type and buffer sizes that render accepts.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/audio/LoopbackAudio.hpp"

namespace {

using audiotest::LoopbackAudio;
using audiotest::peakOf;

// Mixing is exact to a sample here (clip and output at the same rate), so
// positions compare to well under a millisecond.
constexpr float kPositionTolerance = 0.001f;
// OpenAL Soft eases a playing source's gain to a new value over one mixing
// update (2048 frames) so that the change does not click.
constexpr double kGainRampSeconds = 2048.0 / LoopbackAudio::kRate;

using AudioVoiceTest = LoopbackAudio;

TEST_F(AudioVoiceTest, PlayRendersTheClipAndAdvancesThePosition) {
  auto voice = playing(sineClip(441.0, 1.0), false);
  EXPECT_TRUE(voice.isPlaying());
  // The clip peaks at half of full scale; 0.1 leaves room for the mixer's own gain.
  EXPECT_GT(peakOf(render(0.1)), 0.1);
  EXPECT_NEAR(voice.position(), 0.1f, kPositionTolerance);
}

TEST_F(AudioVoiceTest, PauseFreezesAndResumeContinuesWhereItStopped) {
  auto voice = playing(sineClip(441.0, 1.0), false);
  render(0.1);
  voice.pause();
  EXPECT_FALSE(voice.isPlaying());
  const float held = voice.position();
  EXPECT_EQ(peakOf(render(0.2)), 0.0);
  // Compared exactly, without the tolerance, since a paused voice may not move at all.
  EXPECT_EQ(voice.position(), held);

  voice.resume();
  EXPECT_TRUE(voice.isPlaying());
  EXPECT_GT(peakOf(render(0.1)), 0.1);
  EXPECT_NEAR(voice.position(), held + 0.1f, kPositionTolerance);

  // Play, unlike resume, starts over, also from a pause.
  voice.pause();
  // The voice stood at 0.2 s, so a resume would lead to 0.25 s below; only a restart gives 0.05 s.
  voice.play();
  render(0.05);
  EXPECT_NEAR(voice.position(), 0.05f, kPositionTolerance);
}

// Covers the three states other than paused: resume must start neither a voice never played nor a
// stopped one, and must not restart a playing one.
TEST_F(AudioVoiceTest, ResumeLeavesAVoiceThatIsNotPausedAlone) {
  plat::AudioVoice neverPlayed(device);
  neverPlayed.setClip(sineClip(441.0, 1.0));
  neverPlayed.resume();
  EXPECT_FALSE(neverPlayed.isPlaying());

  auto stopped = playing(sineClip(441.0, 1.0), false);
  render(0.1);
  stopped.stop();
  EXPECT_EQ(stopped.position(), 0.0f);
  stopped.resume();
  EXPECT_FALSE(stopped.isPlaying());

  auto running = playing(sineClip(441.0, 1.0), false);
  render(0.1);
  running.resume();
  render(0.1);
  // Had resume restarted the voice, the position would be 0.1 s.
  EXPECT_NEAR(running.position(), 0.2f, kPositionTolerance);
  EXPECT_EQ(peakOf(render(0.05)) > 0.0, true);
}

TEST_F(AudioVoiceTest, AClipThatDoesNotLoopEndsAndALoopingOneCarriesOn) {
  auto once = playing(sineClip(441.0, 0.1), false);
  auto looping = playing(sineClip(441.0, 0.1), true);
  render(0.05);
  EXPECT_TRUE(once.isPlaying());
  render(0.3);
  EXPECT_FALSE(once.isPlaying());
  // A voice that has ended reports 0, not the length of its clip.
  EXPECT_EQ(once.position(), 0.0f);
  EXPECT_TRUE(looping.isPlaying());
  EXPECT_NEAR(looping.position(), 0.05f, kPositionTolerance);  // 0.35 s into a 0.1 s loop

  // The other voice has already ended, so with this one stopped the output must be exactly zero.
  looping.stop();
  EXPECT_EQ(peakOf(render(0.1)), 0.0);
}

TEST_F(AudioVoiceTest, PitchScalesTheRenderedFrequency) {
  // Looping is needed: at pitch 1.2 the one-second clip is used up after 0.83 s, before the 1.02 s
  // rendered here. The clip holds 441 whole cycles, so the loop's seam adds no crossing of its
  // own.
  auto countCrossings = [&](float pitch) {
    auto voice = playing(sineClip(441.0, 1.0), true);
    voice.setPitch(pitch);
    render(0.02);  // past the resampler's start
    const int crossings = audiotest::zeroCrossings(render(1.0), kChannels);
    voice.stop();
    return crossings;
  };
  const double atOne = countCrossings(1.0f);
  // A sine crosses zero twice a cycle, so 441 Hz gives 882 crossings in a second.
  EXPECT_NEAR(atOne, 882.0, 2.0);
  // At 0.8 about 706 crossings are due, and 706 / 882 is 0.80; the tolerance allows some four
  // crossings either way.
  for (float pitch : {0.8f, 1.2f}) EXPECT_NEAR(countCrossings(pitch) / atOne, pitch, 0.005) << pitch;
}

TEST_F(AudioVoiceTest, VolumeScalesTheOutputAndZeroIsSilent) {
  auto peakAt = [&](float volume) {
    auto voice = playing(sineClip(441.0, 1.0), true);
    // Set before anything is rendered, so there is no earlier gain to ease away from. The 0.02 s
    // thrown away next would be too short for that ramp.
    voice.setVolume(volume);
    render(0.02);
    const double p = peakOf(render(0.1));
    voice.stop();
    return p;
  };
  const double full = peakAt(1.0f);
  ASSERT_GT(full, 0.1);
  // Dividing by the full-volume peak cancels the mixer's own gain.
  EXPECT_NEAR(peakAt(0.5f) / full, 0.5, 0.01);
  EXPECT_NEAR(peakAt(0.25f) / full, 0.25, 0.01);
  EXPECT_EQ(peakAt(0.0f), 0.0);
}

TEST_F(AudioVoiceTest, VolumeAndPitchStayInRange) {
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  // One value goes to both setters, and the other two fields are what must be read back. Volume is
  // held to 0 to 1 and pitch to 0 to 3, so 7 shows both upper limits and -1 both lower ones.
  struct Case {
    float set;
    float volume;
    float pitch;
  };
  for (const Case& c : {Case{0.5f, 0.5f, 0.5f}, Case{-1.0f, 0.0f, 0.0f}, Case{2.0f, 1.0f, 2.0f},
                        Case{7.0f, 1.0f, 3.0f}, Case{kNaN, 0.25f, 1.5f}}) {
    plat::AudioVoice voice(device);
    // Known values come first, so that an ignored NaN shows up as 0.25 and 1.5 left in place.
    voice.setVolume(0.25f);
    voice.setPitch(1.5f);
    voice.setVolume(c.set);
    voice.setPitch(c.set);
    EXPECT_EQ(voice.volume(), c.volume) << c.set;
    EXPECT_EQ(voice.pitch(), c.pitch) << c.set;
  }

  // A fade-in adding 0.1 per frame is full after ten frames, not eleven.
  plat::AudioVoice fading(device);
  fading.setVolume(0.0f);
  // In float, ten additions of 0.1 end slightly above 1, and the clamp cuts that to exactly 1,
  // which is why the check below can be exact.
  for (int frame = 0; frame < 10; ++frame) fading.setVolume(fading.volume() + 0.1f);
  EXPECT_EQ(fading.volume(), 1.0f);
}

TEST_F(AudioVoiceTest, SettingAClipStopsTheVoiceUntilPlayed) {
  auto voice = playing(sineClip(441.0, 1.0), true);
  render(0.1);
  const auto splash = sineClip(220.0, 0.5);
  // Called in the middle of playback: the old clip must fall silent at once, with no rest of it in
  // the next render.
  voice.setClip(splash);
  EXPECT_EQ(voice.clip(), splash);
  EXPECT_FALSE(voice.isPlaying());
  EXPECT_EQ(peakOf(render(0.05)), 0.0);
  voice.play();
  EXPECT_TRUE(voice.isPlaying());
  EXPECT_GT(peakOf(render(0.05)), 0.1);

  // With no clip, play has nothing to start and the voice stays stopped.
  voice.setClip(nullptr);
  voice.play();
  EXPECT_FALSE(voice.isPlaying());
}

TEST_F(AudioVoiceTest, DisablingMutesWhileTheVoiceCarriesOnUnderneath) {
  auto engine = playing(sineClip(441.0, 0.2), true);
  auto splash = playing(sineClip(441.0, 0.1), false);
  render(0.05);
  engine.setEnabled(false);
  splash.setEnabled(false);
  // A muted voice reports that it is not playing, although its position still moves on.
  EXPECT_FALSE(engine.isPlaying());
  // The gain eases to zero over these 2048 frames, so exact silence is asked only of the
  // remainder. Both renders together make 0.2 s.
  render(kGainRampSeconds);
  EXPECT_EQ(peakOf(render(0.2 - kGainRampSeconds)), 0.0);

  engine.setEnabled(true);
  splash.setEnabled(true);
  EXPECT_TRUE(engine.isPlaying());
  EXPECT_NEAR(engine.position(), 0.05f, kPositionTolerance);  // 0.25 s into a 0.2 s loop: not restarted
  EXPECT_FALSE(splash.isPlaying());  // ended while muted; re-enabling does not replay it
  EXPECT_GT(peakOf(render(0.05)), 0.1);
}

TEST_F(AudioVoiceTest, PausingTheDeviceHoldsEveryVoice) {
  auto voice = playing(sineClip(441.0, 1.0), false);
  render(0.1);
  device.pause();
  EXPECT_TRUE(device.isPaused());
  EXPECT_EQ(peakOf(render(0.2)), 0.0);
  // Unlike a pause of the voice itself, a pause of the device leaves isPlaying true; only the
  // position stands still.
  EXPECT_TRUE(voice.isPlaying());
  EXPECT_NEAR(voice.position(), 0.1f, kPositionTolerance);
  device.resume();
  EXPECT_GT(peakOf(render(0.1)), 0.1);
  EXPECT_NEAR(voice.position(), 0.2f, kPositionTolerance);
}

// Voices come and go with scene objects; each must give its source back.
TEST_F(AudioVoiceTest, ManyVoicesComeAndGoWithoutRunningOut) {
  const auto clip = sineClip(441.0, 0.1);
  // More voices than OpenAL Soft offers sources by default (256), so a source not given back would
  // soon be missed.
  for (int i = 0; i < 600; ++i) {
    plat::AudioVoice voice(device);
    voice.setClip(clip);
    voice.play();
  }
  std::vector<plat::AudioVoice> kept;
  kept.push_back(playing(clip, true));
  kept.push_back(playing(clip, true));  // the vector moves the first voice
  // Erasing the front moves the second voice onto the first, which must give up its own source and
  // take over the other while it plays.
  kept.erase(kept.begin());
  EXPECT_TRUE(kept.front().isPlaying());
  EXPECT_GT(peakOf(render(0.05)), 0.1);
}

TEST(AudioLoopback, RendersSixteenBitSamples) {
  plat::AudioDevice device{plat::LoopbackFormat{22050, 1, plat::LoopbackFormat::Sample::Int16}};
  ASSERT_EQ(device.output(), plat::AudioDevice::Output::Loopback);
  const auto clip = plat::AudioClip::fromPcm(device, "sine", audiotest::sine(441.0, 1.0, 22050)).clip;
  plat::AudioVoice voice(device);
  voice.setClip(clip);
  voice.play();
  // A tenth of a second: 2205 mono samples at 22050 Hz.
  std::vector<std::int16_t> out(2205);
  ASSERT_TRUE(device.render(out));
  EXPECT_GT(audiotest::peak<std::int16_t>(out), 8000.0);  // a half-scale sine: about 16384
}

TEST(AudioLoopback, RefusesBuffersNotOfItsFormat) {
  plat::AudioDevice device{plat::LoopbackFormat{44100, 2, plat::LoopbackFormat::Sample::Float32}};
  std::vector<std::int16_t> wrongType(100);
  EXPECT_FALSE(device.render(wrongType));
  // A stereo frame is two floats, so 101 of them end inside a frame.
  std::vector<float> halfFrame(101);
  EXPECT_FALSE(device.render(halfFrame));
  std::vector<float> wholeFrames(100);
  EXPECT_TRUE(device.render(wholeFrames));

  // Asking for six channels here must not end in a loopback output, and render then refuses even
  // the buffer that the stereo device accepted.
  plat::AudioDevice noSuchFormat{plat::LoopbackFormat{44100, 6, plat::LoopbackFormat::Sample::Float32}};
  EXPECT_NE(noSuchFormat.output(), plat::AudioDevice::Output::Loopback);
  EXPECT_FALSE(noSuchFormat.render(wholeFrames));
}

}  // namespace
