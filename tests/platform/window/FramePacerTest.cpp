/*
 * Feeds made-up swap times to a FramePacer through afterSwapAt and reads back whether it paces by
 * its own timer and where its next deadline lies. The first tests cover the choice of pacing,
 * where a reported swap interval is believed only while the swaps bear it out. The later ones
 * cover the timer's arithmetic, in which each deadline follows from the one before. Order matters
 * throughout, because the pacer's state builds up from swap to swap and each time handed in is
 * later than the last.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "platform/window/FramePacer.hpp"

namespace {

using Clock = plat::FramePacer::Clock;
using std::chrono::milliseconds;

// Far enough in the past of the real clock that the pacer never really sleeps.
const Clock::time_point kStart = Clock::time_point{} + std::chrono::seconds(1);

// Swaps kFramesWatched + 1 frames spaced `every` apart, from kStart; returns the time of the last.
Clock::time_point watch(plat::FramePacer& pacer, Clock::duration every) {
  Clock::time_point t = kStart;
  for (int i = 0; i <= plat::FramePacer::kFramesWatched; ++i, t += every) pacer.afterSwapAt(t);
  // The loop steps t once more after its final swap, so one step is taken back.
  return t - every;
}

struct VsyncCase {
  const char* name;
  bool reported;
  Clock::duration swapsEvery;
  bool pacedByTimer;
};

class FramePacerVsyncTest : public ::testing::TestWithParam<VsyncCase> {};

TEST_P(FramePacerVsyncTest, TrustsOnlyASwapIntervalThatHolds) {
  plat::FramePacer pacer(60, GetParam().reported);
  watch(pacer, GetParam().swapsEvery);
  EXPECT_EQ(pacer.pacingByTimer(), GetParam().pacedByTimer);
}

// At 60 Hz a period is about 16.7 ms. Swaps 13 ms apart are too quick for a display that waits,
// while 40 ms may just be slow drawing and does not count against it.
INSTANTIATE_TEST_SUITE_P(
    Displays, FramePacerVsyncTest,
    ::testing::Values(VsyncCase{"Unavailable", false, milliseconds(17), true},
                      VsyncCase{"HonouredAtTheRefreshRate", true, std::chrono::microseconds(16'667), false},
                      VsyncCase{"HonouredBySlowFrames", true, milliseconds(40), false},
                      VsyncCase{"ReportedButSwapsReturnAtOnce", true, milliseconds(1), true},
                      VsyncCase{"ReportedButSwapsReturnEarly", true, milliseconds(13), true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FramePacerTest, SlowFramesDoNotHideASwapThatDoesNotWait) {
  plat::FramePacer pacer(60, true);
  Clock::time_point t = watch(pacer, milliseconds(40));
  ASSERT_FALSE(pacer.pacingByTimer()) << "slow frames look like a display that waits";
  // Twice kFramesWatched leaves room for a full run of quick frames wherever the pacer's count
  // stood. The time advances before each call, so the first quick swap comes 2 ms after the last
  // slow one.
  for (int i = 0; i < 2 * plat::FramePacer::kFramesWatched; ++i) pacer.afterSwapAt(t += milliseconds(2));
  EXPECT_TRUE(pacer.pacingByTimer()) << "quick frames give the swap away";
}

// A rate of 0 stands for unknown. The 120 Hz comparison shows that the period does depend on the
// rate, so the equality above it means something.
TEST(FramePacerTest, UnknownRefreshRateCountsAsSixtyHertz) {
  EXPECT_EQ(plat::FramePacer(0, false).period(), plat::FramePacer(60, false).period());
  EXPECT_LT(plat::FramePacer(120, false).period(), plat::FramePacer(60, false).period());
}

TEST(FramePacerTest, TimerDeadlinesStayOnePeriodApartWhateverTheFramesTook) {
  plat::FramePacer pacer(60, false);
  const Clock::duration period = pacer.period();
  pacer.afterSwapAt(kStart);
  const Clock::time_point first = pacer.deadline();
  EXPECT_EQ(first, kStart + period);
  // Frames of uneven work, each under a period: the rhythm does not drift.
  const milliseconds work[] = {milliseconds(2), milliseconds(15), milliseconds(9), milliseconds(0)};
  Clock::time_point deadline = first;
  for (milliseconds w : work) {
    // A swap 2 ms after the deadline still gives deadline + period, not deadline + 2 ms + period.
    // Even the longest work, 15 ms, stays under the 16.7 ms period, so no frame here restarts the
    // rhythm.
    pacer.afterSwapAt(deadline + w);
    EXPECT_EQ(pacer.deadline(), deadline + period);
    deadline = pacer.deadline();
  }
}

TEST(FramePacerTest, AFrameThatOverranByMoreThanAPeriodRestartsTheRhythm) {
  plat::FramePacer pacer(60, false);
  const Clock::duration period = pacer.period();
  pacer.afterSwapAt(kStart);
  // The first deadline is one period after kStart, so this swap comes four periods after it. The
  // overrun frame's deadline becomes its own swap time, and the following one is counted from
  // there.
  const Clock::time_point late = pacer.deadline() + 3 * period;
  pacer.afterSwapAt(late);
  EXPECT_EQ(pacer.deadline(), late) << "no burst of unpaced frames to catch up";
  pacer.afterSwapAt(late + milliseconds(3));
  EXPECT_EQ(pacer.deadline(), late + period);
}

TEST(FramePacerTest, ASwapIntervalFoundHollowPacesFromTheMomentItWasFound) {
  plat::FramePacer pacer(60, true);
  const Clock::time_point last = watch(pacer, milliseconds(1));
  ASSERT_TRUE(pacer.pacingByTimer());
  // The verdict falls on the swap at last. The next swap comes 1 ms later, yet its deadline is a
  // period after last, so that moment already started the rhythm.
  pacer.afterSwapAt(last + milliseconds(1));
  EXPECT_EQ(pacer.deadline(), last + pacer.period());
}

}  // namespace
