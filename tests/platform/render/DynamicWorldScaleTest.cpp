#include <gtest/gtest.h>

#include "platform/render/DynamicWorldScale.hpp"

namespace {

using plat::gfx::DynamicWorldScale;

constexpr double kBudget = 1.0 / 60.0;
constexpr double kSlow = 1.0 / 30.0;
constexpr double kOnTime = 1.0 / 60.0;

void runs(DynamicWorldScale& scale, int count, double seconds) {
  for (int i = 0; i < count * DynamicWorldScale::kRunFrames; ++i) scale.frameTook(seconds);
}

TEST(DynamicWorldScaleTest, SlowRunsMakeTheWorldCoarserOneStepAtATimeUpToTheBound) {
  DynamicWorldScale scale(kBudget, 2);
  runs(scale, 5, kOnTime);
  EXPECT_EQ(scale.steps(), 0) << "frames on time change nothing";
  for (int i = 0; i < DynamicWorldScale::kRunFrames - 1; ++i) scale.frameTook(kSlow);
  EXPECT_EQ(scale.steps(), 0) << "a run is judged only once whole";
  scale.frameTook(kSlow);
  EXPECT_EQ(scale.steps(), 1);
  runs(scale, 1, kSlow);
  EXPECT_EQ(scale.steps(), 1) << "the run after a change is not judged";
  runs(scale, 1, kSlow);
  EXPECT_EQ(scale.steps(), 2);
  runs(scale, 10, kSlow);
  EXPECT_EQ(scale.steps(), 2) << "never past the bound";
}

TEST(DynamicWorldScaleTest, AFrameAFewPercentLateIsWithinTheSlack) {
  DynamicWorldScale scale(kBudget, 2);
  runs(scale, 5, kBudget * 1.1);
  EXPECT_EQ(scale.steps(), 0);
}

TEST(DynamicWorldScaleTest, AFinerStepIsTriedAfterCalmRunsAndAFailedTryDoublesThePatience) {
  DynamicWorldScale scale(kBudget, 2);
  runs(scale, 1, kSlow);
  ASSERT_EQ(scale.steps(), 1);
  runs(scale, 1, kOnTime);  // settling
  runs(scale, DynamicWorldScale::kFirstPatience - 1, kOnTime);
  EXPECT_EQ(scale.steps(), 1) << "not before the patience is over";
  runs(scale, 1, kOnTime);
  ASSERT_EQ(scale.steps(), 0) << "the finer world is tried";

  runs(scale, 1, kSlow);  // settling after the try
  runs(scale, 1, kSlow);
  ASSERT_EQ(scale.steps(), 1) << "a slow try goes straight back";
  runs(scale, 1, kOnTime);
  runs(scale, 2 * DynamicWorldScale::kFirstPatience - 1, kOnTime);
  EXPECT_EQ(scale.steps(), 1) << "twice as patient after a failed try";
  runs(scale, 1, kOnTime);
  ASSERT_EQ(scale.steps(), 0);

  runs(scale, 2, kOnTime);
  EXPECT_EQ(scale.steps(), 0) << "a try that keeps up stays";
}

TEST(DynamicWorldScaleTest, ANoStepBoundKeepsTheWorldAsItIs) {
  DynamicWorldScale scale(kBudget, 0);
  runs(scale, 5, kSlow);
  EXPECT_EQ(scale.steps(), 0);
}

}  // namespace
