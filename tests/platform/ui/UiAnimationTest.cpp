#include <gtest/gtest.h>

#include "platform/anim/AnimationComponents.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/UiComponents.hpp"
#include "platform/ui/UiSystem.hpp"
#include "support/TestEngine.hpp"
#include "platform/core/World.hpp"
#include "platform/scene/SceneManager.hpp"

namespace {

plat::ComponentRegistry registry() {
  plat::ComponentRegistry r;
  plat::registerUiComponents(r);
  plat::registerAnimationComponents(r);
  return r;
}

// An animation drives an interface element's colour, position and scale, as a
// loading screen's fade or a title's slide does.
TEST(UiAnimationTest, InterfaceTracksDriveColourPositionAndScale) {
  testsupport::TempFolder temp;
  temp.write("scenes/Ui.json", R"({"name": "Ui", "objects": [
    {"name": "Canvas", "components": [{"type": "Canvas"},
      {"type": "Animation", "clips": [{"name": "Fade", "wrap": "once", "length": 1.0, "tracks": [
        {"path": "Panel", "property": "ui.colour", "keys": [[0, 1, 1, 1, 0], [1, 1, 1, 1, 1]]},
        {"path": "Panel", "property": "ui.position", "keys": [[0, -400, 0], [1, 0, 0]]},
        {"path": "Panel", "property": "ui.scale", "keys": [[0, 0.5, 0.5], [1, 1, 1]]}]}]}],
     "children": [{"name": "Panel", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]}]})");
  plat::Engine engine(testsupport::optionsIn(temp), registry());
  ASSERT_TRUE(engine.scenes().loadNow("Ui"));
  for (int i = 0; i < 30; ++i) engine.frame(1.0 / 60.0);  // half way
  plat::GameObject* panel = engine.world().find("Canvas/Panel");
  EXPECT_NEAR(panel->getComponent<plat::Image>()->colour.w, 0.5f, 0.05f);
  EXPECT_NEAR(panel->getComponent<plat::RectTransform>()->anchoredPosition().x, -200.0f, 20.0f);
  EXPECT_NEAR(panel->transform().localScale().x, 0.75f, 0.05f);
  // The layout follows what the animation sets, in the next frame's pass: the panel
  // (100 units square at first) is where and as large as the values say.
  const auto laidOut = [&] {
    engine.ui().inputPhase(engine.input(), engine.screenSize());
    return panel->getComponent<plat::RectTransform>()->screenRect();
  };
  const plat::Rect halfWay = laidOut();
  const float scale = panel->transform().localScale().x;
  EXPECT_FLOAT_EQ((halfWay.min.x + halfWay.max.x) * 0.5f,
                  640.0f + panel->getComponent<plat::RectTransform>()->anchoredPosition().x);
  EXPECT_FLOAT_EQ(halfWay.max.x - halfWay.min.x, 100.0f * scale);
  for (int i = 0; i < 40; ++i) engine.frame(1.0 / 60.0);
  EXPECT_FLOAT_EQ(panel->getComponent<plat::Image>()->colour.w, 1.0f);
  EXPECT_FLOAT_EQ(panel->getComponent<plat::RectTransform>()->anchoredPosition().x, 0.0f);
  const plat::Rect end = laidOut();
  EXPECT_FLOAT_EQ(end.min.x, 590.0f);
  EXPECT_FLOAT_EQ(end.max.x, 690.0f);
}

}  // namespace
