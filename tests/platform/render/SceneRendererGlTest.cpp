/*
 * Draws a small known scene through the renderer and checks single pixels, counts of dark pixels
 * and draw-call counts in the result. SetUp builds the scene from the constants below, and the
 * tests turn those same constants into pixel positions, with onScreen for points in the world and
 * atInterface for points on the canvas. Moving an object by its constant therefore moves its check
 * along with it. The two later tests change the scene, draw again and compare the result with the
 * first draw.
 */
#include "support/gl/SceneRig.hpp"

#include <glm/gtc/quaternion.hpp>

#include "platform/core/GameObject.hpp"
#include "platform/particles/ParticleSystem.hpp"
#include "platform/render/CameraView.hpp"
#include "platform/render/GameViewport.hpp"
#include "platform/render/components/Camera.hpp"
#include "platform/render/components/Material.hpp"
#include "platform/render/components/MeshRenderer.hpp"
#include "platform/render/components/SpriteRenderer.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Sprite.hpp"
#include "platform/ui/Text.hpp"
#include "platform/core/World.hpp"

namespace {

using plat::gfx::Image;
using scenetest::looksLike;
using scenetest::luminance;

constexpr glm::u8vec4 kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kGreen{0, 255, 0, 255};
constexpr glm::vec3 kEye{0.0f, 2.0f, -10.0f};
constexpr glm::vec3 kBrightBox{-2.5f, 0.0f, 0.0f}, kDimBox{2.5f, 0.0f, 0.0f};
constexpr glm::vec3 kWater{0.0f, 5.0f, 6.0f};
// The width is exactly three tiles of kTile (3 x 4 = 12), which the loop over three tiles in the
// first test relies on.
constexpr glm::vec2 kWaterSize{12.0f, 3.0f};
constexpr float kTile = 4.0f;
constexpr glm::vec3 kPuff{5.0f, 8.5f, 6.0f};

// The test's world: a camera looking along +z, two lit boxes (the right one dimmed
// to "_Brightness" 0.7 on its own material copy), a tiled sprite above them, one big
// particle up to the right, and a canvas with a name in the top-left corner and a
// two-coloured picture in the bottom-right one.
class SceneRendererTest : public ::testing::TestWithParam<glm::ivec2> {
 protected:
  void SetUp() override {
    // A fatal assertion here makes the test body be skipped, so the tests can use the rig without
    // asking again.
    ASSERT_TRUE(rig.ready()) << rig.error();
    plat::World& world = rig.engine().world();
    rig.writePicture("textures/halves.png", scenetest::halves(8, 8, kRed, kBlue));

    plat::GameObject& eye = world.createObject("Main Camera");
    eye.transform().setPosition(kEye);
    camera = &eye.addComponent<plat::Camera>();
    camera->backgroundColor = {0.1f, 0.3f, 0.9f, 1.0f};
    camera->fogColor = {0.7f, 0.8f, 0.9f, 1.0f};
    // With no fog the boxes, sprite and particle keep their own colours, which the pixel checks
    // compare with pure red, green and blue.
    camera->fogDensity = 0.0f;

    white.color = glm::vec4(1.0f);
    box("Bright", kBrightBox);
    // material() gives this renderer a copy of its own, so the 0.7 does not reach the white
    // material that the other box shares.
    box("Dim", kDimBox).material().setFloat(plat::Material::kBrightness, 0.7f);

    plat::GameObject& water = world.createObject("Water");
    water.transform().setPosition(kWater);
    auto& sprite = water.addComponent<plat::SpriteRenderer>();
    sprite.texture = "textures/halves.png";
    sprite.size = kWaterSize;
    sprite.tiled = true;
    sprite.tileSize = glm::vec2(kTile);

    plat::GameObject& puff = world.createObject("Puff");
    puff.transform().setPosition(kPuff);
    auto& particles = puff.addComponent<plat::ParticleSystem>();
    // One burst of a single particle, with no speed and no spawn radius, keeps it exactly at
    // kPuff, where the test looks for it. Equal start and end values for size and colour make its
    // age irrelevant.
    particles.emissionRate = 0.0f;
    particles.burst = 1;
    particles.startSpeed = 0.0f;
    particles.radius = 0.0f;
    particles.startLifetime = 100.0f;
    particles.startSize = particles.endSize = 2.0f;
    particles.startColour = particles.endColour = glm::vec4(0.0f, 1.0f, 0.0f, 1.0f);

    plat::GameObject& canvasObject = world.createObject("Canvas");
    canvasObject.addComponent<plat::Canvas>();
    // The pointer is kept so that the test can find the name's rectangle later. The corner (0, 1)
    // is the top left because y points up here, so the offset of -40 moves the element down into
    // the canvas.
    name = &element(canvasObject, "Name", {0, 1}, {40, -40}, {400, 80}).addComponent<plat::Text>();
    name->text = "Novák";
    name->fontSize = 60;
    name->colour = {0.0f, 0.0f, 0.0f, 1.0f};
    picture = {"Halves", "textures/halves.png", {0, 0}, {8, 8}, {8, 8}};
    element(canvasObject, "Picture", {1, 0}, {-40, 40}, {200, 100}).addComponent<plat::Image>().sprite = &picture;
  }

  plat::MeshRenderer& box(const char* objectName, glm::vec3 at) {
    plat::GameObject& o = rig.engine().world().createObject(objectName);
    o.transform().setPosition(at);
    auto& r = o.addComponent<plat::MeshRenderer>();
    r.mesh = "box";
    r.meshScale = glm::vec3(2.0f);
    // Boxes share the fixture's white material by pointer until a test assigns another one or asks
    // for a copy.
    r.sharedMaterial = &white;
    return r;
  }

  // An element at a corner of the canvas (anchor and pivot both there).
  plat::GameObject& element(plat::GameObject& parent, const char* objectName, glm::vec2 corner, glm::vec2 position,
                            glm::vec2 size) {
    plat::GameObject& o = rig.engine().world().createObject(objectName, &parent);
    auto& rect = o.addComponent<plat::RectTransform>();
    rect.setAnchors(corner);
    rect.setPivot(corner);
    rect.setAnchoredPosition(position);
    rect.setSizeDelta(size);
    return o;
  }

  // Where a world point shows in the picture, through the same view as the renderer's.
  glm::ivec2 onScreen(glm::vec3 world) const {
    const glm::vec2 size(plat::gfx::fitGameViewport(GetParam()).size);
    // The view is rebuilt by hand: the eye is never turned, hence the identity rotation (w comes
    // first), and the 60 is written out rather than read from the camera, so it has to agree with
    // what the renderer uses. The viewport's origin is not added, so the result is an image pixel
    // only where the viewport starts at the image's corner.
    const auto view = plat::gfx::makeCameraView(kEye, glm::quat(1, 0, 0, 0), {60.0f, camera->nearClip, camera->farClip},
                                                size.x / size.y);
    const glm::vec3 p = plat::gfx::projectToScreen(view, world, size);
    return {static_cast<int>(p.x), static_cast<int>(p.y)};
  }
  // The picture's pixel at an interface point (origin bottom-left, y up).
  static glm::u8vec4 atInterface(const Image& image, glm::vec2 p) {
    // Image rows count from the top, so y is flipped: in a picture 720 high, y = 0 reads row 719
    // and y = 100 reads row 619. A y equal to the height would give row -1.
    return image.pixel(static_cast<int>(p.x), image.height - 1 - static_cast<int>(p.y));
  }

  // The parameter is already set when the fixture is constructed, so it can size the rig here.
  scenetest::SceneRig rig{GetParam()};
  plat::Camera* camera = nullptr;
  plat::Material white;
  plat::Text* name = nullptr;
  plat::Sprite picture;
};

TEST_P(SceneRendererTest, DrawsSkyMeshesSpriteParticlesAndInterface) {
  const Image image = rig.frameAndDraw();
  ASSERT_EQ(glm::ivec2(image.width, image.height), GetParam());

  const glm::u8vec4 sky = image.pixel(image.width / 2, 2);
  // The camera's background has 204 more blue than red in 8-bit terms (0.8 x 255), the fog colour
  // only 51, so a margin of 60 also rejects a sky in the fog's colour.
  EXPECT_GT(sky.z, sky.x + 60) << "blue sky overhead";

  const glm::u8vec4 bright = image.pixel(onScreen(kBrightBox).x, onScreen(kBrightBox).y);
  const glm::u8vec4 dim = image.pixel(onScreen(kDimBox).x, onScreen(kDimBox).y);
  const glm::u8vec4 between = image.pixel(onScreen({0, 0, 0}).x, onScreen({0, 0, 0}).y);
  EXPECT_GT(luminance(bright), 120.0f) << "the white box is lit";
  // A ratio is compared because the absolute brightness depends on the lighting: if the bright box
  // measured 200, the dim one would have to lie between 134 and 146.
  EXPECT_NEAR(luminance(dim) / luminance(bright), 0.7f, 0.03f) << "\"_Brightness\" 0.7 on the right box's own copy";
  EXPECT_GT(std::abs(luminance(between) - luminance(bright)), 20.0f) << "between the boxes is not box";
  EXPECT_FLOAT_EQ(white.getFloat(plat::Material::kBrightness), 1.0f) << "the shared material is untouched";

  // The sprite repeats every kTile units: red in the left half of each tile.
  const float left = kWater.x - kWaterSize.x / 2;
  for (int tile = 0; tile < 3; ++tile) {
    // The sprite's left edge is at -6, so the tiles start at -6, -2 and 2. Red is sampled at -5,
    // -1 and 3, blue at -3, 1 and 5, the middle of each half.
    const float start = left + kTile * static_cast<float>(tile);
    const glm::ivec2 red = onScreen({start + kTile * 0.25f, kWater.y, kWater.z});
    const glm::ivec2 blue = onScreen({start + kTile * 0.75f, kWater.y, kWater.z});
    EXPECT_TRUE(looksLike(image.pixel(red.x, red.y), {255, 0, 0})) << "tile " << tile;
    EXPECT_TRUE(looksLike(image.pixel(blue.x, blue.y), {0, 0, 255})) << "tile " << tile;
  }

  const glm::ivec2 puff = onScreen(kPuff);
  EXPECT_TRUE(looksLike(image.pixel(puff.x, puff.y), {0, 255, 0})) << "the particle";

  // Glyph pixels: dark ink inside the name's rectangle, and none just below it.
  const plat::Rect text = name->gameObject().getComponent<plat::RectTransform>()->screenRect();
  int ink = 0;
  for (float y = text.min.y; y < text.max.y; y += 1.0f)
    for (float x = text.min.x; x < text.max.x; x += 1.0f) ink += luminance(atInterface(image, {x, y})) < 40.0f ? 1 : 0;
  EXPECT_GT(ink, 200) << "the letters of \"Novák\"";
  // A bright pixel 20 below the rectangle shows that the dark pixels counted above are letters and
  // not a dark background.
  EXPECT_GT(luminance(atInterface(image, {text.min.x + 10, text.min.y - 20})), 100.0f);

  const plat::Rect area = rig.engine().world().find("Canvas/Picture")->getComponent<plat::RectTransform>()->screenRect();
  // A quarter of the width and half the height: for a 200 x 100 area the two samples lie 50 in
  // from the left and 50 in from the right, at mid-height.
  const glm::vec2 quarter = area.size() * glm::vec2(0.25f, 0.5f);
  EXPECT_TRUE(looksLike(atInterface(image, area.min + quarter), {255, 0, 0})) << "the picture's left half";
  EXPECT_TRUE(looksLike(atInterface(image, area.max - quarter), {0, 0, 255})) << "the picture's right half";

  // Sky, two boxes, the sprite, the particle; the interface in a few texture runs.
  EXPECT_GE(rig.renderer().lastFrame().drawCalls, 6u);
  // Five calls go to the world, which leaves between one and four for the interface.
  EXPECT_LE(rig.renderer().lastFrame().drawCalls, 9u);
}

TEST_P(SceneRendererTest, MeshesOutOfViewAndInactiveObjectsAreNotDrawn) {
  rig.frameAndDraw();
  const auto before = rig.renderer().lastFrame().drawCalls;
  rig.engine().world().find("Dim")->setActive(false);
  rig.draw();
  EXPECT_EQ(rig.renderer().lastFrame().drawCalls, before - 1);
  // The eye is at z = -10 looking along +z, so z = -30 is 20 units behind it. The object stays
  // active, so only its position can remove the draw.
  rig.engine().world().find("Bright")->transform().setPosition({0.0f, 0.0f, -30.0f});
  rig.draw();
  EXPECT_EQ(rig.renderer().lastFrame().drawCalls, before - 2) << "a box behind the camera";
}

TEST_P(SceneRendererTest, TransparentMaterialsBlendOverWhatIsBehind) {
  plat::Material glass;
  glass.color = {1.0f, 0.0f, 0.0f, 0.5f};
  glass.transparent = true;
  // In front of the bright box, nearer the camera.
  auto& pane = box("Pane", kBrightBox + glm::vec3(0.0f, 0.0f, -3.0f));
  // Replaces the white that box() assigned. The pane is half the box's scale, so the box still
  // lies behind the pane's centre.
  pane.sharedMaterial = &glass;
  pane.meshScale = {1.0f, 1.0f, 0.1f};
  const Image behind = rig.frameAndDraw();
  const glm::ivec2 at = onScreen(kBrightBox + glm::vec3(0.0f, 0.0f, -3.0f));
  rig.engine().world().find("Pane")->setActive(false);
  // Only the pane differs between the two pictures, so the same pixel gives the box's own colour
  // to compare with.
  const Image without = rig.draw();
  // Half red glass over the grey box: red stays, green and blue halve.
  const glm::u8vec4 mixed = behind.pixel(at.x, at.y), box = without.pixel(at.x, at.y);
  // With alpha 0.5 and no green in the glass, a box value of 200 should come out near 100; the 4
  // allows for rounding.
  EXPECT_NEAR(mixed.y, box.y / 2, 4);
  EXPECT_GT(mixed.x, mixed.y + 40);
}

// The two shapes differ, about 1.78 and 2.17 wide to one high, so positions must follow the aspect
// ratio. The size becomes the test name's suffix, as in 1280x720, since such names may hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Screens, SceneRendererTest, ::testing::Values(glm::ivec2(1280, 720), glm::ivec2(2340, 1080)),
                         [](const auto& info) { return std::to_string(info.param.x) + "x" + std::to_string(info.param.y); });

}  // namespace
