/*
 * Feeds made-up frame times to the scale and checks the step it settles on: positive steps are
 * coarser, negative ones finer than the start. Times are fed in whole runs of kRunFrames, since
 * the scale judges a run only when it is full. The first run and the one after a change are not
 * judged, so the tests spend a run on each before counting. Late runs make the world coarser,
 * while a finer step must be earned by enough calm runs in a row and then survives a trial.
 */
#include <gtest/gtest.h>

#include "platform/render/DynamicWorldScale.hpp"

namespace {

using plat::gfx::DynamicWorldScale;

// The budget is one frame at 60 a second, about 16.7 ms. A slow frame takes twice that and a roomy
// one half of it.
constexpr double kBudget = 1.0 / 60.0;
constexpr double kSlow = 1.0 / 30.0;
constexpr double kOnTime = 1.0 / 60.0;
constexpr double kRoomy = 1.0 / 120.0;

// Counts in runs, not frames. A test that feeds single frames must bring them up to a whole run
// before calling this again, or each later run would straddle two of the scale's own.
void runs(DynamicWorldScale& scale, int count, double seconds) {
  for (int i = 0; i < count * DynamicWorldScale::kRunFrames; ++i) scale.frameWorked(seconds);
}

// Past the first run, which carries the start's own costs.
DynamicWorldScale started(int mostSteps) {
  DynamicWorldScale scale(kBudget, mostSteps);
  // Slow frames are used on purpose: if this run were judged, the scale would come back already a
  // step coarser and the tests' first checks would fail.
  runs(scale, 1, kSlow);
  return scale;
}

TEST(DynamicWorldScaleTest, SlowRunsMakeTheWorldCoarserOneStepAtATimeUpToTheBound) {
  DynamicWorldScale scale = started(2);
  runs(scale, 5, kOnTime);
  EXPECT_EQ(scale.steps(), 0) << "frames on time change nothing";
  // Stops one frame short of a full run; the single frame below completes it and brings the
  // verdict.
  for (int i = 0; i < DynamicWorldScale::kRunFrames - 1; ++i) scale.frameWorked(kSlow);
  EXPECT_EQ(scale.steps(), 0) << "a run is judged only once whole";
  scale.frameWorked(kSlow);
  EXPECT_EQ(scale.steps(), 1);
  runs(scale, 1, kSlow);
  EXPECT_EQ(scale.steps(), 1) << "the run after a change is not judged";
  runs(scale, 1, kSlow);
  EXPECT_EQ(scale.steps(), 2);
  runs(scale, 10, kSlow);
  EXPECT_EQ(scale.steps(), 2) << "never past the bound";
}

TEST(DynamicWorldScaleTest, TheFirstRunIsNotJudged) {
  DynamicWorldScale scale(kBudget, 2);
  runs(scale, 1, kSlow);
  EXPECT_EQ(scale.steps(), 0);
  runs(scale, 1, kSlow);
  EXPECT_EQ(scale.steps(), 1);
}

TEST(DynamicWorldScaleTest, AFrameAFewPercentLateIsWithinTheSlack) {
  DynamicWorldScale scale = started(2);
  // About 17.2 ms against a budget of 16.7 ms, for five runs, so a single judged run over the
  // slack would show up as a step.
  runs(scale, 5, kBudget * 1.03);
  EXPECT_EQ(scale.steps(), 0);
}

TEST(DynamicWorldScaleTest, AFinerStepIsTriedOnlyWithRoomToSpareAndAFailedTrialDoublesThePatience) {
  DynamicWorldScale scale = started(2);
  runs(scale, 1, kSlow);
  ASSERT_EQ(scale.steps(), 1);
  runs(scale, 20, kOnTime);
  EXPECT_EQ(scale.steps(), 1) << "frames that only just keep up leave no room for a finer world";
  // One run short of the patience, then an on-time run that breaks the row, then one short again.
  // Together that is more roomy runs than the patience asks for, so the check below fails if the
  // count is not started afresh.
  runs(scale, DynamicWorldScale::kFirstPatience - 1, kRoomy);
  runs(scale, 1, kOnTime);
  runs(scale, DynamicWorldScale::kFirstPatience - 1, kRoomy);
  EXPECT_EQ(scale.steps(), 1) << "the roomy runs must come in a row";
  runs(scale, 1, kRoomy);
  ASSERT_EQ(scale.steps(), 0) << "the finer world is tried";

  runs(scale, 1, kOnTime);  // settling after the change
  // Uses up the trial but for its last run, so that the slow run comes while the trial still
  // stands.
  runs(scale, DynamicWorldScale::kTrialRuns - 1, kOnTime);
  runs(scale, 1, kSlow);
  ASSERT_EQ(scale.steps(), 1) << "a slow run while on trial goes straight back";
  // This run follows the change back and is not judged, so it does not count towards the doubled
  // patience.
  runs(scale, 1, kRoomy);
  runs(scale, 2 * DynamicWorldScale::kFirstPatience - 1, kRoomy);
  EXPECT_EQ(scale.steps(), 1) << "twice as patient after a failed trial";
  runs(scale, 1, kRoomy);
  ASSERT_EQ(scale.steps(), 0);

  // One run to settle and then the whole trial, after which the step is no longer provisional.
  runs(scale, 1 + DynamicWorldScale::kTrialRuns, kOnTime);
  runs(scale, 10, kOnTime);
  EXPECT_EQ(scale.steps(), 0) << "a trial passed stays";
  // The slow run makes the world coarser again, and the run after it settles. Only the first
  // patience is then fed, which would be too few runs if the doubling still held.
  runs(scale, 1, kSlow);
  ASSERT_EQ(scale.steps(), 1);
  runs(scale, 1, kRoomy);
  runs(scale, DynamicWorldScale::kFirstPatience, kRoomy);
  EXPECT_EQ(scale.steps(), 0) << "and the patience is back to its first";
}

TEST(DynamicWorldScaleTest, WhereTheSwapWaitsForTheDisplayFramesOnTimeEarnATrial) {
  // Behind a waiting swap every frame takes the whole budget, however little it drew.
  DynamicWorldScale scale(kBudget, 2, true);
  runs(scale, 1, kSlow);
  runs(scale, 1, kSlow);
  ASSERT_EQ(scale.steps(), 1) << "late frames still make the world coarser";
  runs(scale, 1, kOnTime);  // settling after the change
  runs(scale, DynamicWorldScale::kFirstPatience - 1, kOnTime);
  EXPECT_EQ(scale.steps(), 1) << "the calm runs must add up to the patience";
  runs(scale, 1, kOnTime);
  EXPECT_EQ(scale.steps(), 0) << "the finer world is tried without ever seeing room to spare";
  runs(scale, 1 + DynamicWorldScale::kTrialRuns, kOnTime);
  EXPECT_EQ(scale.steps(), 0) << "and kept while it keeps up";
}

TEST(DynamicWorldScaleTest, ADrawableWithRoomForFewerStepsHoldsTheWorldThere) {
  DynamicWorldScale scale = started(2);
  // The first number is the room for finer steps, the second for coarser ones. The limit of 1
  // holds here although the constructor allowed 2.
  scale.limitSteps({0, 1});
  runs(scale, 10, kSlow);
  EXPECT_EQ(scale.steps(), 1) << "no steps that would change nothing, so no longer way back";
  scale.limitSteps({0, 2});
  runs(scale, 2, kSlow);
  EXPECT_EQ(scale.steps(), 2) << "a larger drawable makes room again";
  // No frames are fed before the check: limitSteps() itself pulls the step back into the new range
  // instead of waiting for a run to be judged.
  scale.limitSteps({0, 0});
  EXPECT_EQ(scale.steps(), 0) << "a drawable with no room brings the world back at once";
}

TEST(DynamicWorldScaleTest, AWorldThatStartsCoarseIsDrawnFinerWhileFramesHaveRoomAndBackWhenLate) {
  // A phone's world starts at a third, with room for a half.
  DynamicWorldScale scale = started(2);
  // Room for one finer step and no coarser one, so the steps can only be 0 or -1.
  scale.limitSteps({1, 0});
  runs(scale, 10, kSlow);
  EXPECT_EQ(scale.steps(), 0) << "nothing coarser than the start";
  runs(scale, DynamicWorldScale::kFirstPatience, kRoomy);
  ASSERT_EQ(scale.steps(), -1) << "the finer world is tried";
  runs(scale, 1, kRoomy);  // settling after the change
  runs(scale, 10, kRoomy);
  EXPECT_EQ(scale.steps(), -1) << "and no finer than the room";
  runs(scale, 1, kSlow);
  EXPECT_EQ(scale.steps(), 0) << "late frames take it back to the start";
  scale.limitSteps({0, 0});
  // Twice the longest patience, so a patience grown by earlier trials cannot be what keeps the
  // step at 0.
  runs(scale, 2 * DynamicWorldScale::kMostPatience, kRoomy);
  EXPECT_EQ(scale.steps(), 0) << "a drawable drawn whole has no finer step";
  scale.limitSteps({1, 0});
  runs(scale, DynamicWorldScale::kFirstPatience, kRoomy);
  ASSERT_EQ(scale.steps(), -1);
  scale.limitSteps({0, 0});
  EXPECT_EQ(scale.steps(), 0) << "a drawable with less room brings a finer world back at once";
}

TEST(DynamicWorldScaleTest, ANoStepBoundKeepsTheWorldAsItIs) {
  DynamicWorldScale scale = started(0);
  runs(scale, 5, kSlow);
  EXPECT_EQ(scale.steps(), 0);
}

}  // namespace
