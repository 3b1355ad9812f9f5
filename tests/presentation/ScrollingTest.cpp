// The water's swinging height and the scenery's sliding texture, on a small scene of
// their own: a water sprite and two scenery strips sharing one material.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/Engine.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/core/World.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/render/components/Material.hpp"
#include "platform/render/components/MeshRenderer.hpp"
#include "platform/render/components/SpriteRenderer.hpp"
#include "presentation/MovimentoAgua.hpp"
#include "presentation/ScrollCenario.hpp"
#include "support/TempFolder.hpp"
#include "support/TestEngine.hpp"

namespace presentation {
namespace {

constexpr double kFrame = 0.05;
const glm::vec2 kWaterSize{12.0f, 4.0f};
// Both parts differ from 0, so an offset that was put back cannot be mistaken for one held at 0.
const glm::vec2 kSceneryOffset{0.3f, 0.6f};

class ScrollingTest : public ::testing::Test {
 public:
  ScrollingTest() : engine(testsupport::optionsIn(temp), plat::ComponentRegistry{}) {
    scenery.setTextureOffset(plat::Material::kMainTex, kSceneryOffset);
    water.addComponent<plat::SpriteRenderer>().setDrawnSize(kWaterSize);
    for (plat::GameObject* strip : {&stripA, &stripB}) strip->addComponent<plat::MeshRenderer>().sharedMaterial = &scenery;
  }
  // Only strip A gets the scrolling component; strip B follows through the shared material. Call
  // this before running frames, since the tests expect motion that matches game time from 0.
  void build(float waterSpeed, float scenerySpeed) {
    water.addComponent<MovimentoAgua>().scrollSpeed = waterSpeed;
    stripA.addComponent<ScrollCenario>().scrollSpeed = scenerySpeed;
  }
  // The small margin absorbs rounding in the summed frame times; without it a sum just short of t
  // would run one frame too many.
  void runUntil(double t) {
    while (engine.time().timeAsDouble() < t - 1e-6) engine.frame(kFrame);
  }
  glm::vec2 waterSize() const { return water.getComponent<plat::SpriteRenderer>()->drawnSize(); }
  glm::vec2 offset() const { return scenery.textureOffset(plat::Material::kMainTex); }

  testsupport::TempFolder temp;
  plat::Material scenery;  // outlives the renderers that share it
  plat::Engine engine;
  // These objects live in the engine's world, so they are declared after it and are ready when the
  // constructor body adds their renderers.
  plat::GameObject& water = engine.world().createObject("Agua");
  plat::GameObject& stripA = engine.world().createObject("CenarioA");
  plat::GameObject& stripB = engine.world().createObject("CenarioB");
};

TEST_F(ScrollingTest, TheWaterSwingsByATriangleWaveAndTheSceneryWrapsEveryWidth) {
  build(0.5f, 0.25f);  // a swing takes 4 s; a width takes 4 s
  struct Sample {
    double t;
    float height;
    float x;
  };
  // The drop in height is 1 - |p - 1|, where p is 0.5 * t wrapped at 2. At 3 s p is 1.5, the drop
  // 0.5 and the height 3.5. The offset is 0.25 * t wrapped at 1, so 5 s gives 1.25 and then 0.25.
  for (const Sample& s : {Sample{1.0, 3.5f, 0.25f}, Sample{2.0, 3.0f, 0.5f}, Sample{3.0, 3.5f, 0.75f},
                          Sample{4.0, 4.0f, 0.0f}, Sample{5.0, 3.5f, 0.25f}}) {
    runUntil(s.t);
    EXPECT_NEAR(waterSize().x, kWaterSize.x, 1e-6f) << s.t;
    EXPECT_NEAR(waterSize().y, s.height, 1e-4f) << s.t;
    const float x = offset().x;
    // Compares distances to the nearest whole number, because at 4 s rounding may leave x just
    // under 1 instead of at 0.
    EXPECT_NEAR(std::min(x, 1.0f - x), std::min(s.x, 1.0f - s.x), 1e-4f) << s.t;
    EXPECT_FLOAT_EQ(offset().y, kSceneryOffset.y) << s.t;
  }
}

TEST_F(ScrollingTest, AtSpeedZeroTheWaterKeepsItsSizeAndTheTextureSitsAtZero) {
  build(0.0f, 0.0f);
  runUntil(1.3);
  EXPECT_EQ(waterSize(), kWaterSize);
  EXPECT_EQ(offset(), glm::vec2(0.0f, kSceneryOffset.y)) << "x is held at 0, not at the saved x";
}

TEST_F(ScrollingTest, APauseHoldsTheMotionWhereItStood) {
  build(0.5f, 0.25f);
  runUntil(1.0);
  const glm::vec2 size = waterSize();
  const glm::vec2 at = offset();
  engine.time().setTimeScale(0.0f);
  // These frames would add 2.5 s if they counted; the values expected after the pause allow for
  // one frame only.
  for (int i = 0; i < 50; ++i) engine.frame(kFrame);
  EXPECT_EQ(waterSize(), size);
  EXPECT_EQ(offset(), at);
  engine.time().setTimeScale(1.0f);
  engine.frame(kFrame);  // game time 1.05
  EXPECT_NEAR(waterSize().y, 4.0f - 0.525f, 1e-4f);
  EXPECT_NEAR(offset().x, 0.2625f, 1e-4f);
}

TEST_F(ScrollingTest, SwitchingOffRestoresAndSwitchingOnResumesFromTheCurrentTime) {
  build(0.5f, 0.25f);
  runUntil(1.0);
  water.setActive(false);
  stripA.setActive(false);
  EXPECT_EQ(waterSize(), kWaterSize);
  EXPECT_EQ(offset(), kSceneryOffset) << "the shared material is put back for every strip";
  // Strip B was never switched off, yet it must show the restored offset as well.
  EXPECT_EQ(stripB.getComponent<plat::MeshRenderer>()->drawnMaterial()->textureOffset(plat::Material::kMainTex),
            kSceneryOffset);
  runUntil(2.5);
  water.setActive(true);
  stripA.setActive(true);
  engine.frame(kFrame);  // game time 2.55
  // Time ran on while both were off: 2.55 * 0.5 = 1.275 gives a drop of 0.725 and a height of
  // 3.275, and 2.55 * 0.25 = 0.6375 gives the offset.
  EXPECT_NEAR(waterSize().y, 4.0f - (1.0f - std::abs(1.275f - 1.0f)), 1e-4f);
  EXPECT_NEAR(offset().x, 0.6375f, 1e-4f);
}

}  // namespace
}  // namespace presentation
