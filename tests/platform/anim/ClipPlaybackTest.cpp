/*
 * Tests the clock of a clip by itself, with no engine or scene. Starting a playback and advancing
 * it yields a step, and that step tells which of the clip's events are due. The tests count or
 * list those events for different wrap modes, frame lengths and jumps in time.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "platform/anim/ClipPlayback.hpp"

namespace {

// A list of frame lengths in seconds and the event counts it should produce.
struct PassCase {
  const char* what;
  plat::WrapMode wrap;
  std::vector<double> frames;
  std::array<int, 3> fired;  // times fired of the events at 0, 0.5 and 1 (the end)
  bool playing;
};

// A one-second clip with events at its start, its middle and its end.
TEST(ClipPlaybackTest, EachEventFiresOncePerPassThroughTheClip) {
  using W = plat::WrapMode;
  // In the loops the start event is due on entering each pass. Four frames of 0.5 reach time 2, so
  // it fires at 0, 1 and 2, the middle at 0.5 and 1.5, the end at 1 and 2. A single frame of 3.7
  // gives 4, 4 and 3. Still frames fire the start event once and do not repeat it.
  const PassCase cases[] = {
      {"once, frames landing on the end", W::Once, std::vector<double>(8, 0.25), {1, 1, 1}, false},
      {"once, the last frame overshooting", W::Once, std::vector<double>(5, 0.3), {1, 1, 1}, false},
      {"once, one frame over the whole clip", W::Once, {5.0}, {1, 1, 1}, false},
      {"clamped, played on past the end", W::ClampForever, std::vector<double>(6, 0.5), {1, 1, 1}, true},
      {"loop, two and a half passes", W::Loop, std::vector<double>(10, 0.25), {3, 3, 2}, true},
      {"loop, frames landing on each end", W::Loop, std::vector<double>(4, 0.5), {3, 2, 2}, true},
      {"loop, one frame over several passes", W::Loop, {3.7}, {4, 4, 3}, true},
      {"loop, still frames", W::Loop, {0.0, 0.0, 0.0}, {1, 0, 0}, true},
  };
  for (const PassCase& c : cases) {
    SCOPED_TRACE(c.what);
    plat::AnimationClip clip;
    clip.length = 1.0f;
    clip.wrapMode = c.wrap;
    clip.events = {{0.0f, nullptr}, {0.5f, nullptr}, {1.0f, nullptr}};
    plat::ClipPlayback playback;
    playback.start();
    std::array<int, 3> fired{};
    for (double dt : c.frames) {
      const auto step = playback.advance(clip, dt);
      plat::ClipPlayback::forEachEventDue(clip, step, [&](const plat::AnimationEvent& e) {
        // Doubling the times 0, 0.5 and 1 gives the indices 0, 1 and 2.
        ++fired[static_cast<std::size_t>(e.time * 2.0f)];
        // True asks for the next due event, which matters when one frame covers several.
        return true;
      });
    }
    EXPECT_EQ(fired, c.fired);
    EXPECT_EQ(playback.playing(), c.playing);
  }
}

TEST(ClipPlaybackTest, JumpingInTimeSkipsTheEventsPassedOver) {
  plat::AnimationClip clip;
  clip.length = 2.0f;
  clip.events = {{0.0f, nullptr}, {0.5f, nullptr}, {1.5f, nullptr}};
  plat::ClipPlayback playback;
  playback.start();
  // Half of 2 s puts the clock at 1.0. The events at 0 and 0.5 now lie behind it and are dropped,
  // including the start event that start() would have made due. Advancing one second then passes
  // 1.5 and finishes the clip.
  playback.setNormalizedTime(clip, 0.5);
  EXPECT_DOUBLE_EQ(playback.time(), 1.0);
  std::vector<float> fired;
  const auto step = playback.advance(clip, 1.0);
  plat::ClipPlayback::forEachEventDue(clip, step, [&](const plat::AnimationEvent& e) {
    fired.push_back(e.time);
    return true;
  });
  EXPECT_EQ(fired, std::vector<float>{1.5f});
  EXPECT_FALSE(playback.playing());
  EXPECT_DOUBLE_EQ(playback.normalizedTime(clip), 1.0);
}

}  // namespace
