/*
 * Checks the house ad's life from show() to its single result. The first tests drive the ad by
 * hand with advance(), which moves its clock and delivers results; show() and skip() only record
 * what is to be reported. The later ones run it inside an engine, where frame() advances it even
 * with game time frozen. There they also check that another provider can take its place and that
 * taps do not reach the game while an ad is on.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "platform/ads/HouseAd.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/ads/RewardedVideo.hpp"
#include "platform/core/Owned.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/UiControl.hpp"
#include "support/TestEngine.hpp"
#include "platform/core/World.hpp"
#include "platform/input/Input.hpp"

namespace {

// Every result a show reported, in order.
struct Results {
  std::vector<plat::ShowResult> got;
  plat::RewardedVideo::ResultCallback callback() {
    // The callback holds a pointer to this object, so the Results must stay in place until the ad
    // has reported.
    return [this](plat::ShowResult r) { got.push_back(r); };
  }
};

// Frames of 1/64 s add up without rounding.
void advance(plat::HouseAd& ad, double seconds, double frame = 1.0 / 64.0) {
  // The small margin prevents an extra frame from rounding. A length that is not a multiple of the
  // frame is rounded up: 1.05 seconds take 68 frames of 1/64, or 1.0625 seconds.
  for (double t = 0.0; t < seconds - 1e-9; t += frame) ad.advance(frame);
}

TEST(HouseAdTest, NotReadyMeansNothingIsShownAndTheShowFails) {
  plat::HouseAd ad;
  ad.settings().ready = false;
  EXPECT_FALSE(ad.isReady("rewardedVideo"));
  Results results;
  ad.show("rewardedVideo", results.callback());
  EXPECT_FALSE(ad.showing());
  // The failure too waits for advance(), so a caller is not called back while still inside its own
  // show().
  EXPECT_TRUE(results.got.empty()) << "never from inside show()";
  advance(ad, 1.0);
  EXPECT_EQ(results.got, std::vector<plat::ShowResult>{plat::ShowResult::Failed});
  // Pins the numeric values, so reordering the enumerators fails here.
  EXPECT_EQ(static_cast<int>(plat::ShowResult::Failed), 0);
  EXPECT_EQ(static_cast<int>(plat::ShowResult::Skipped), 1);
  EXPECT_EQ(static_cast<int>(plat::ShowResult::Finished), 2);
}

struct OutcomeCase {
  const char* what;
  // Empty leaves the outcome to how the ad is watched; a value makes the ad end with that result.
  std::optional<plat::ShowResult> forced;
  double pressSkipAt;  // < 0: the skip control is never pressed
  plat::ShowResult expected;
  double closesAt;  // seconds after show; 0: on the first frame
};

TEST(HouseAdTest, EveryOutcomeReachesTheCallbackExactlyOnce) {
  using R = plat::ShowResult;
  // The cases rest on the default settings: an ad of 5 seconds that can be skipped after 2. A
  // press at 1.0 is therefore ignored and the ad runs to 5.0, while one at 2.5 closes it there. An
  // ad forced to finish ignores the press as well.
  const OutcomeCase cases[] = {
      {"watched to the end", std::nullopt, -1.0, R::Finished, 5.0},
      {"skipped by the player", std::nullopt, 2.5, R::Skipped, 2.5},
      {"a skip pressed too early does nothing", std::nullopt, 1.0, R::Finished, 5.0},
      {"forced to finish, skip pressed", R::Finished, 2.5, R::Finished, 5.0},
      {"forced to be skipped", R::Skipped, -1.0, R::Skipped, 2.0},
      {"forced to fail", R::Failed, -1.0, R::Failed, 0.0},
  };
  for (const OutcomeCase& c : cases) {
    SCOPED_TRACE(c.what);
    plat::HouseAd ad;
    ad.settings().forcedOutcome = c.forced;
    ASSERT_TRUE(ad.isReady("rewardedVideo"));
    Results results;
    ad.show("rewardedVideo", results.callback());
    double t = 0.0;
    const double frame = 0.01;
    bool pressed = false;
    // The 20 second limit ends the loop if no result comes, and the size check below then fails
    // instead of the test hanging.
    while (results.got.empty() && t < 20.0) {
      // Presses once only; the margin makes up for the rounding in adding 0.01 repeatedly.
      if (c.pressSkipAt >= 0.0 && !pressed && t >= c.pressSkipAt - 1e-9) {
        ad.skip();
        pressed = true;
      }
      ad.advance(frame);
      t += frame;
    }
    ASSERT_EQ(results.got.size(), 1u);
    EXPECT_EQ(results.got[0], c.expected);
    // One frame of slack, since a result arrives with a whole frame. The forced failure comes on
    // the first one, so t is 0.01 against an expected 0.
    EXPECT_NEAR(t, c.closesAt, frame + 1e-6);
    EXPECT_FALSE(ad.showing());
    // Neither more time nor a late skip may report the finished show again.
    advance(ad, 10.0);
    ad.skip();
    advance(ad, 1.0);
    EXPECT_EQ(results.got.size(), 1u) << "called once only";
  }
}

TEST(HouseAdTest, ShowsACountdownAndAllowsSkippingAfterAMoment) {
  // Ready, no forced outcome, 4 seconds long, skipping allowed after 1.5.
  plat::HouseAd ad({true, std::nullopt, 4.0, 1.5});
  Results results;
  ad.show("rewardedVideo", results.callback());
  EXPECT_TRUE(ad.showing());
  EXPECT_EQ(ad.placement(), "rewardedVideo");
  EXPECT_FALSE(ad.isReady("rewardedVideo")) << "one ad at a time";
  EXPECT_EQ(ad.secondsLeft(), 4);
  EXPECT_FALSE(ad.canSkip());

  Results second;
  // The second request fails through its own callback and leaves the running ad's clock and result
  // alone.
  ad.show("rewardedVideo", second.callback());
  advance(ad, 1.0);
  EXPECT_EQ(second.got, std::vector<plat::ShowResult>{plat::ShowResult::Failed}) << "a second show while one is on";
  EXPECT_TRUE(ad.showing());
  EXPECT_NEAR(ad.timeLeft(), 3.0, 1e-6);
  EXPECT_EQ(ad.secondsLeft(), 3);
  EXPECT_NEAR(ad.progress(), 0.25, 1e-6);
  EXPECT_FALSE(ad.canSkip());
  advance(ad, 0.5);
  EXPECT_TRUE(ad.canSkip());
  // The countdown rounds up, so it reaches 0 only when no time is left.
  EXPECT_EQ(ad.secondsLeft(), 3) << "2.5 s left shows 3";
  ad.skip();
  EXPECT_FALSE(ad.showing());
  EXPECT_TRUE(results.got.empty()) << "the result comes with the next frame";
  // A frame of zero length is enough to deliver the waiting result.
  ad.advance(0.0);
  EXPECT_EQ(results.got, std::vector<plat::ShowResult>{plat::ShowResult::Skipped});
}

TEST(HouseAdTest, ACallbackMayShowTheNextAd) {
  plat::HouseAd ad({true, std::nullopt, 1.0, 0.5});
  std::vector<plat::ShowResult> got;
  ad.show("rewardedVideo", [&](plat::ShowResult r) {
    got.push_back(r);
    // Asks for a new ad from inside the first one's callback. This works only if the first show is
    // already over when its result is delivered; otherwise the request would fail as a second
    // show.
    ad.show("rewardedVideo", [&](plat::ShowResult again) { got.push_back(again); });
  });
  // Ends the first ad after 64 frames and runs 4 more, so the second is on but far from its end.
  advance(ad, 1.05);
  EXPECT_EQ(got.size(), 1u);
  EXPECT_TRUE(ad.showing());
  advance(ad, 1.05);
  EXPECT_EQ(got, (std::vector<plat::ShowResult>{plat::ShowResult::Finished, plat::ShowResult::Finished}));
}

TEST(HouseAdTest, TheEnginesAdRunsToItsEndWhileTheGameIsPaused) {
  testsupport::TempFolder temp;
  plat::Engine engine(testsupport::optionsIn(temp), plat::ComponentRegistry{});
  engine.time().setTimeScale(0.0f);
  plat::RewardedVideo& service = engine.rewardedVideo();
  // The engine's own house ad is the provider until another is set.
  EXPECT_EQ(&service, &engine.houseAd());
  ASSERT_TRUE(service.isReady("rewardedVideo"));
  Results results;
  service.show("rewardedVideo", results.callback());
  int frames = 0;
  while (results.got.empty() && frames < 1000) {
    engine.frame(1.0 / 60.0);
    ++frames;
  }
  ASSERT_EQ(results.got, std::vector<plat::ShowResult>{plat::ShowResult::Finished});
  // Five seconds at 60 frames a second are 300 frames, give or take one for rounding.
  EXPECT_NEAR(frames, 300, 1);
  EXPECT_FLOAT_EQ(engine.time().time(), 0.0f) << "the game stood still the whole time";

  // Another provider takes its place; null gives the house ad back.
  struct NeverReady : plat::RewardedVideo {
    bool isReady(std::string_view) const override { return false; }
    void show(std::string_view, ResultCallback) override {}
    void advance(double) override {}
  };
  // Ownership passes to the engine, so the test keeps no pointer to the provider.
  engine.setRewardedVideo(plat::makeOwned<NeverReady>());
  EXPECT_FALSE(engine.rewardedVideo().isReady("rewardedVideo"));
  engine.setRewardedVideo(nullptr);
  EXPECT_TRUE(engine.rewardedVideo().isReady("rewardedVideo"));
}

// A game control that counts the fingers lifted on it.
class TapCounter : public plat::UiControl {
 public:
  int taps = 0;
  bool receivesPointer() const override { return true; }
  // Counts a finger only if it is still over the control when lifted.
  void pointerUp(const plat::PointerEvent&, bool over) override { taps += over ? 1 : 0; }
};

TEST(HouseAdTest, WithNoRendererATapStillDoesNotReachTheGameWhileTheAdShows) {
  testsupport::TempFolder temp;
  plat::Engine engine(testsupport::optionsIn(temp), plat::ComponentRegistry{});
  plat::GameObject& canvas = engine.world().createObject("Canvas");
  canvas.addComponent<plat::Canvas>();
  plat::GameObject& pad = engine.world().createObject("Pad", &canvas);
  auto& rect = pad.addComponent<plat::RectTransform>();
  // Anchors at the two opposite corners stretch the pad with its parent, so that a tap in the
  // middle lands on it.
  rect.setAnchorMin({0, 0});
  rect.setAnchorMax({1, 1});
  pad.addComponent<plat::Image>();
  TapCounter& game = pad.addComponent<TapCounter>();
  // A frame runs after the press and another after the release, so that the two are handled
  // separately, as with a real finger.
  auto tap = [&engine](glm::vec2 at) {
    engine.input().pointerDown(0, at);
    engine.frame(1.0 / 60.0);
    engine.input().pointerUp(0, at);
    engine.frame(1.0 / 60.0);
  };
  const glm::vec2 middle{640.0f, 360.0f};
  tap(middle);
  // Shows that this tap does reach the control, without which the unchanged counts below would
  // prove nothing.
  ASSERT_EQ(game.taps, 1) << "the game's control takes taps before the ad";

  Results results;
  engine.houseAd().show("rewardedVideo", results.callback());
  tap(middle);
  EXPECT_EQ(game.taps, 1) << "a tap started right after show() is the ad's";
  // Twenty taps of two frames take about 0.7 seconds, far less than the ad's 5, so it is on for
  // all of them.
  for (int i = 0; i < 20; ++i) tap(middle);
  EXPECT_EQ(game.taps, 1) << "the ad's panel catches every finger";
  ASSERT_TRUE(engine.houseAd().showing());

  while (engine.houseAd().showing()) engine.frame(0.1);
  EXPECT_EQ(results.got, std::vector<plat::ShowResult>{plat::ShowResult::Finished});
  tap(middle);
  EXPECT_EQ(game.taps, 2) << "the game has its fingers back";
}

}  // namespace
