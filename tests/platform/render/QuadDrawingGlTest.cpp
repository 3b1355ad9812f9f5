/*
 * Draws flat quads through four routes, the 2D batch, world sprites, particles and the sky, and
 * checks the resulting pixels. Each test creates its pass from the shader folder, begins a frame,
 * draws and only then reads the picture back, with row 0 at the top. World positions are turned
 * into pixels with the same camera that draws them, so the samples follow the lens. The shared
 * counter tells how many draw calls and triangles a frame took.
 */
#include "support/gl/GlTest.hpp"

#include "platform/render/CameraView.hpp"
#include "platform/render/Lighting.hpp"
#include "platform/render/ParticlePass.hpp"
#include "platform/render/SkyPass.hpp"
#include "platform/render/SpritePass.hpp"
#include "platform/render/Texture.hpp"
#include "platform/render/UiBatch.hpp"

#include <array>
#include <cmath>

namespace {

using namespace plat::gfx;

constexpr glm::vec4 red{1, 0, 0, 1}, green{0, 1, 0, 1}, blue{0, 0, 1, 1};

// Top row red, green; bottom row blue, white.
Texture quadrants() {
  Image image(2, 2);
  image.setPixel(0, 0, {255, 0, 0, 255});
  image.setPixel(1, 0, {0, 255, 0, 255});
  image.setPixel(0, 1, {0, 0, 255, 255});
  image.setPixel(1, 1, {255, 255, 255, 255});
  // Nearest filtering keeps each texel one flat colour up to its edge, so samples need no blending
  // allowance; Repeat is what lets the tiled test run past the picture's edge.
  return Texture::fromImage(image, {TextureFilter::Nearest, TextureWrap::Repeat});
}

using QuadDrawingTest = gltest::GlTest;

TEST_F(QuadDrawingTest, TexturedQuadShowsThePictureTheRightWayUp) {
  std::string error;
  auto batch = require(UiBatch::create(shaderDirectory(), error), error);
  const Texture picture = quadrants();
  beginFrame();
  // The 2 by 2 picture is stretched over 128 pixels, so each texel covers 64 and the samples at 32
  // and 96 fall in the middles.
  batch.addImage({0, 0, size, size}, picture);
  batch.draw(glm::vec2(size), counter_);
  const Image image = readBack();
  EXPECT_TRUE(gltest::near(image.pixel(32, 32), {255, 0, 0})) << "top left";
  EXPECT_TRUE(gltest::near(image.pixel(96, 32), {0, 255, 0})) << "top right";
  EXPECT_TRUE(gltest::near(image.pixel(32, 96), {0, 0, 255})) << "bottom left";
  EXPECT_TRUE(gltest::near(image.pixel(96, 96), {255, 255, 255})) << "bottom right";
}

TEST_F(QuadDrawingTest, UiBatchPaintsInOrderWithOneDrawPerTextureRun) {
  std::string error;
  auto batch = require(UiBatch::create(shaderDirectory(), error), error);
  const Texture picture = quadrants();
  beginFrame();
  batch.addRect({0, 0, size, size}, red);
  batch.addRect({48, 48, 32, 32}, green);               // over the red
  batch.addImage({0, 0, 32, 32}, picture);              // a new texture: second draw
  batch.addImage({96, 96, 32, 32}, picture);            // same texture, same draw
  batch.addRect({16, 16, 8, 8}, blue);                  // back to plain colour: third draw
  batch.addRect({100, 0, 28, 10}, {1, 1, 1, 0.5f});     // half-transparent white over red
  EXPECT_EQ(batch.quadCount(), 6u);
  batch.draw(glm::vec2(size), counter_);
  // Quads are not sorted by texture, as that would break the painting order: two plain, two
  // pictures and two plain again make three runs. Six quads of two triangles make 12.
  EXPECT_EQ(counter_.drawCalls, 3u);
  EXPECT_EQ(counter_.triangles, 12u);
  EXPECT_EQ(batch.quadCount(), 0u) << "drawing empties the batch";

  const Image image = readBack();
  EXPECT_TRUE(gltest::near(image.pixel(64, 64), {0, 255, 0}));
  EXPECT_TRUE(gltest::near(image.pixel(20, 20), {0, 0, 255})) << "later plain quad over the picture";
  EXPECT_TRUE(gltest::near(image.pixel(8, 8), {255, 0, 0})) << "picture's red quadrant";
  // The second picture starts at 96 and its white quadrant at 112, so 120 is well inside it.
  EXPECT_TRUE(gltest::near(image.pixel(120, 120), {255, 255, 255})) << "second picture's white quadrant";
  // Half white over red leaves red at 255 and lifts green and blue to about 128.
  EXPECT_TRUE(gltest::near(image.pixel(110, 5), {255, 128, 128}, 4)) << "blended";
  EXPECT_TRUE(gltest::near(image.pixel(110, 50), {255, 0, 0}));
}

TEST_F(QuadDrawingTest, TiledUvRepeatsThePictureOverTheDrawnSize) {
  std::string error;
  auto batch = require(UiBatch::create(shaderDirectory(), error), error);
  const Texture picture = quadrants();
  beginFrame();
  // The tile is half the drawn size, so the uv runs over two copies each way.
  batch.addImage({0, 0, size, size}, picture, glm::vec4(1.0f), tiledUv({size, size}, {size / 2, size / 2}));
  batch.draw(glm::vec2(size), counter_);
  const Image image = readBack();
  // Four copies: each 64-pixel tile has its own red top-left quadrant.
  for (const glm::ivec2 tile : {glm::ivec2{0, 0}, glm::ivec2{64, 0}, glm::ivec2{0, 64}, glm::ivec2{64, 64}}) {
    // Within a 64-pixel tile a quadrant is 32 wide, so 16 and 48 are the middles of the red and
    // the white one.
    EXPECT_TRUE(gltest::near(image.pixel(tile.x + 16, tile.y + 16), {255, 0, 0}));
    EXPECT_TRUE(gltest::near(image.pixel(tile.x + 48, tile.y + 48), {255, 255, 255}));
  }
}

TEST_F(QuadDrawingTest, WorldSpriteTilesItsTextureOverItsDrawnSize) {
  std::string error;
  auto pass = require(SpritePass::create(shaderDirectory(), error), error);
  const std::array<std::uint8_t, 8> texels{255, 0, 0, 255, 0, 255, 0, 255};
  const Texture halves = Texture::create(Texture::Format::Rgba8, {2, 1}, texels, {TextureFilter::Nearest, TextureWrap::Repeat});
  // The quaternion gives w first, so this is no rotation; from z = -5 the camera sees the origin,
  // which means it looks along +z.
  const CameraView camera = makeCameraView({0, 0, -5}, glm::quat(1, 0, 0, 0), Lens{}, 1.0f);
  SpriteDraw water;
  water.texture = &halves;
  water.size = {4.0f, 2.0f};
  // 4 by 2 units in tiles of one unit gives four copies across and two up.
  water.tileSize = {1.0f, 1.0f};
  beginFrame();
  // Camera and lighting are set once for the pass; the draws that follow give only their own place
  // and sprite.
  pass.begin(camera, Lighting{});
  pass.draw(glm::mat4(1.0f), water, counter_);
  const Image image = readBack();
  // Four copies across, each red on its left half and green on its right.
  for (int copy = 0; copy < 4; ++copy) {
    // The sprite reaches from x = -2 to 2. A quarter and three quarters into each one-unit copy
    // are the middles of its red and green halves.
    const float left = -2.0f + static_cast<float>(copy);
    const glm::vec3 redAt = projectToScreen(camera, {left + 0.25f, 0.0f, 0.0f}, glm::vec2(size));
    const glm::vec3 greenAt = projectToScreen(camera, {left + 0.75f, 0.0f, 0.0f}, glm::vec2(size));
    EXPECT_TRUE(gltest::near(image.pixel(int(redAt.x), int(redAt.y)), {255, 0, 0})) << "copy " << copy;
    EXPECT_TRUE(gltest::near(image.pixel(int(greenAt.x), int(greenAt.y)), {0, 255, 0})) << "copy " << copy;
  }
  // Two units tall means the top edge is at 1, so 1.2 must show the background.
  const glm::vec3 above = projectToScreen(camera, {0.0f, 1.2f, 0.0f}, glm::vec2(size));
  EXPECT_TRUE(gltest::near(image.pixel(int(above.x), int(above.y)), {0, 0, 0})) << "the sprite is 2 units tall";
}

TEST_F(QuadDrawingTest, FogOnAWorldSpriteFollowsTheDistanceNotItsFarCorners) {
  std::string error;
  auto pass = require(SpritePass::create(shaderDirectory(), error), error);
  const CameraView camera = makeCameraView({0, 0, -5}, glm::quat(1, 0, 0, 0), Lens{}, 1.0f);
  Lighting air;
  air.fogDensity = 0.01f;
  air.fogColour = {0.0f, 0.0f, 1.0f};
  SpriteDraw sea;
  sea.colour = red;
  sea.size = {2000.0f, 2000.0f};  // its corners are over a kilometre away, its middle five units
  beginFrame();
  pass.begin(camera, air);
  pass.draw(glm::mat4(1.0f), sea, counter_);
  // At five units exp(-0.05) is about 0.951, so the pixel should be near red 242 and blue 12. The
  // corners lie about 1414 units away, where the fog is all but complete; fog worked out there and
  // blended across the quad would turn the middle blue.
  const float clearness = std::exp(-0.01f * 5.0f);
  EXPECT_TRUE(gltest::near(readBack().pixel(64, 64), {int(255 * clearness), 0, int(255 * (1 - clearness))}, 4));
}

TEST_F(QuadDrawingTest, ParticlesFaceTheCameraAndChangeColourAndSizeOverLife) {
  std::string error;
  auto pass = require(ParticlePass::create(shaderDirectory(), error), error);
  const CameraView camera = makeCameraView({0, 0, -5}, glm::quat(1, 0, 0, 0), Lens{}, 1.0f);
  // Red and size 1 belong to life 0, blue and size 3 to life 1. The side point at x = 0.9 is
  // beyond the small particle's half width of 0.5 but within the large one's 1.5.
  const ParticleLook look{red, blue, 1.0f, 3.0f, false};
  const glm::vec3 centre = projectToScreen(camera, {0, 0, 0}, glm::vec2(size));
  const glm::vec3 aside = projectToScreen(camera, {0.9f, 0, 0}, glm::vec2(size));
  struct Case {
    float life;
    glm::ivec3 atCentre;
    bool reachesAside;
  };
  for (const Case c : {Case{0.0f, {255, 0, 0}, false}, Case{1.0f, {0, 0, 255}, true}}) {
    SCOPED_TRACE(c.life);
    // The second particle shows that several go into one draw. At y = 2 with a half size of at
    // most 1.5 it stays clear of the centre sampled below.
    const std::array<ParticleInstance, 2> particles{ParticleInstance{{0, 0, 0}, c.life}, ParticleInstance{{0, 2, 0}, c.life}};
    beginFrame();
    pass.draw(camera, particles, look, counter_);
    const Image image = readBack();
    EXPECT_TRUE(gltest::near(image.pixel(int(centre.x), int(centre.y)), c.atCentre));
    EXPECT_EQ(image.pixel(int(aside.x), int(aside.y)).z > 100, c.reachesAside);
    // This holds on both passes of the loop, so the count has to start afresh with each frame.
    EXPECT_EQ(counter_.drawCalls, 1u) << "one draw for the whole effect";
  }
}

TEST_F(QuadDrawingTest, SkyRunsFromZenithThroughHorizonToBelow) {
  std::string error;
  auto pass = require(SkyPass::create(shaderDirectory(), error), error);
  // The view is level, so the horizon falls on the middle row however high the camera is.
  const CameraView camera = makeCameraView({0, 10, 0}, glm::quat(1, 0, 0, 0), Lens{}, 1.0f);
  beginFrame();
  pass.draw(camera, SkyColours{{0, 0, 1}, {1, 1, 1}, {0, 1, 0}}, counter_);
  const Image image = readBack();
  EXPECT_TRUE(gltest::near(image.pixel(64, 64), {255, 255, 255}, 12)) << "horizon at eye level";
  // Red drops from 255 at the horizon to 0 at the zenith, so less than 128 means more than half
  // the way up. Blue is full in both colours and must stay full between them.
  EXPECT_LT(image.pixel(64, 0).x, 128) << "towards the zenith at the top";
  EXPECT_GT(image.pixel(64, 0).z, 250);
  EXPECT_TRUE(gltest::near(image.pixel(64, 127), {0, 255, 0})) << "below the horizon at the bottom";
}

}  // namespace
