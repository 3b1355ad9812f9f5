#include "support/gl/SceneRig.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/render/GameViewport.hpp"
#include "platform/render/WorldResolution.hpp"
#include "platform/render/components/Camera.hpp"
#include "platform/render/components/Material.hpp"
#include "platform/render/components/MeshRenderer.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/core/World.hpp"

namespace {

using plat::gfx::WorldResolution;

constexpr glm::vec4 kSkyColour{0.1f, 0.3f, 0.9f, 1.0f};

// A white box against a plain sky, and a white interface panel at the top left, in a letterboxed
// window whose world is drawn at a tenth of the viewport's height.
class ScaledWorldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(rig.ready()) << rig.error();
    plat::World& world = rig.engine().world();
    plat::GameObject& eye = world.createObject("Main Camera");
    eye.transform().setPosition({0.0f, 0.0f, -10.0f});
    auto& camera = eye.addComponent<plat::Camera>();
    camera.backgroundColor = camera.fogColor = kSkyColour;
    camera.fogDensity = 0.0f;
    white.color = glm::vec4(1.0f);
    white.emission = 1.0f;
    plat::GameObject& box = world.createObject("Box");
    auto& r = box.addComponent<plat::MeshRenderer>();
    r.mesh = "box";
    r.meshScale = glm::vec3(4.0f);
    r.sharedMaterial = &white;

    plat::GameObject& canvas = world.createObject("Canvas");
    canvas.addComponent<plat::Canvas>();
    plat::GameObject& panel = world.createObject("Panel", &canvas);
    auto& rect = panel.addComponent<plat::RectTransform>();
    rect.setAnchors({0.0f, 1.0f});
    rect.setPivot({0.0f, 1.0f});
    rect.setAnchoredPosition({40.0f, -40.0f});
    rect.setSizeDelta({201.0f, 101.0f});
    panel.addComponent<plat::Image>().colour = glm::vec4(1.0f);
  }

  // Pixels along a row that are neither the sky's (above the horizon) nor the white's colour.
  static int inBetween(const plat::gfx::Image& image, int y, int fromX, int toX) {
    int n = 0;
    for (int x = fromX; x < toX; ++x) {
      const glm::u8vec4 p = image.pixel(x, y);
      const bool white = scenetest::looksLike(p, {255, 255, 255});
      const bool sky = std::abs(p.z - 230) < 30 && p.x < 60;
      if (!white && !sky) ++n;
    }
    return n;
  }

  scenetest::SceneRig rig{{1024, 768}, {}, WorldResolution{58, 0}};
  plat::Material white;
};

TEST_F(ScaledWorldTest, TheWorldIsScaledUpToTheViewportAndTheInterfaceStaysSharp) {
  const plat::gfx::Image image = rig.frameAndDraw();
  const plat::gfx::GameViewport viewport = plat::gfx::fitGameViewport({1024, 768});
  EXPECT_EQ(rig.renderer().lastFrame().worldSize, glm::ivec2(102, 57));

  // The bars stay black; the viewport is filled, sky to its edges and the box in the middle.
  const int top = 768 - viewport.origin.y - viewport.size.y;
  EXPECT_TRUE(scenetest::looksLike(image.pixel(512, top / 2), {0, 0, 0})) << "the bar above";
  EXPECT_TRUE(scenetest::looksLike(image.pixel(512, 768 - top / 2), {0, 0, 0})) << "the bar below";
  EXPECT_GT(image.pixel(2, top + 2).z, 200) << "sky in the viewport's corner";
  EXPECT_GT(image.pixel(1021, top + 2).z, 200) << "sky in the top-right corner";
  EXPECT_GT(image.pixel(1021, 768 - top - 3).z, 100) << "the sky's deep tone below the horizon, in the bottom-right corner";
  EXPECT_TRUE(scenetest::looksLike(image.pixel(512, 384), {255, 255, 255})) << "the box";

  // Across the box's edge the scaled world blends over several pixels; across the
  // panel's edge, drawn at full resolution, there is at most one pixel in between.
  const int aboveTheHorizon = 324;
  EXPECT_GE(inBetween(image, aboveTheHorizon, 300, 512), 4) << "the box's edge, scaled up";
  const plat::Rect panel = rig.engine().world().find("Canvas/Panel")->getComponent<plat::RectTransform>()->screenRect();
  const int panelRow = top + viewport.size.y - 1 - static_cast<int>((panel.min.y + panel.max.y) / 2);
  const int panelRight = static_cast<int>(panel.max.x);
  EXPECT_LE(inBetween(image, panelRow, panelRight - 20, panelRight + 20), 1) << "the panel's right edge";
}

}  // namespace
