/*
 * Draws simple meshes through the lit pass and reads the pixels back to check culling, materials,
 * fog, sun, emission and the camera's handedness. The fixture removes the sun and sets the ambient
 * light to one, so each test adds only the effect it is about. drawOne() goes through the needed
 * order: start the frame, begin the pass with camera and light, then draw. Changes to camera_ or
 * light_ therefore take effect at the next drawOne().
 */
#include "support/gl/GlTest.hpp"

#include "platform/render/CameraView.hpp"
#include "platform/render/GpuMesh.hpp"
#include "platform/render/LitMeshPass.hpp"
#include "platform/render/Primitives.hpp"
#include "platform/render/Texture.hpp"

#include <glm/gtc/matrix_transform.hpp>

#include <array>
#include <cmath>

namespace {

using namespace plat::gfx;

// The camera five units behind the origin, looking along +z; unit ambient light
// and no sun, so that a surface shows exactly its colour.
class LitMeshPassTest : public gltest::GlTest {
 protected:
  void SetUp() override {
    GlTest::SetUp();
    // A failed ASSERT in the base SetUp() returns only from that function, so without this check
    // the pass would be created after a failed setup.
    if (HasFatalFailure()) return;
    std::string error;
    pass_ = LitMeshPass::create(shaderDirectory(), error);
    ASSERT_TRUE(pass_) << error;
    camera_ = makeCameraView({0.0f, 0.0f, -5.0f}, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), Lens{}, 1.0f);
    light_.sunColour = glm::vec3(0.0f);
    light_.ambient = glm::vec3(1.0f);
  }

  void drawOne(const GpuMesh& mesh, const glm::mat4& model, const MeshMaterial& material) {
    // Several tests draw more than once and expect black where the draw before left colour, so
    // each draw must start from a fresh frame.
    beginFrame();
    pass_->begin(camera_, light_);
    pass_->draw(mesh, model, material, counter_);
  }

  static MeshData triangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c) {
    MeshData mesh;
    // The normal points at the camera whatever the order of the corners, so only the winding tells
    // front from back. The vertex colour is red.
    for (const auto& p : {a, b, c}) mesh.vertices.push_back({p, {0.0f, 0.0f, -1.0f}, {0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 1.0f}});
    mesh.indices = {0, 1, 2};
    return mesh;
  }

  // Empty until SetUp() has created the pass; drawOne() needs it filled.
  std::optional<LitMeshPass> pass_;
  CameraView camera_;
  Lighting light_;
};

TEST_F(LitMeshPassTest, ColouredTriangleFacingTheCameraIsDrawnAndItsBackIsCulled) {
  // Clockwise on screen: cross(b - a, c - a) points at the camera (-z).
  const GpuMesh front(triangle({-1.0f, -1.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, {1.0f, -1.0f, 0.0f}));
  drawOne(front, glm::mat4(1.0f), MeshMaterial{});
  Image image = readBack();
  EXPECT_TRUE(gltest::near(image.pixel(64, 64), {255, 0, 0}));
  EXPECT_TRUE(gltest::near(image.pixel(64, 20), {0, 0, 0})) << "above the apex";
  EXPECT_TRUE(gltest::near(image.pixel(20, 100), {0, 0, 0})) << "left of the base";
  // Read before the second triangle is drawn, so the counts belong to this one draw.
  EXPECT_EQ(counter_.drawCalls, 1u);
  EXPECT_EQ(counter_.triangles, 1u);

  // The same corners with the last two swapped, which turns the cross product from -z to +z.
  const GpuMesh back(triangle({-1.0f, -1.0f, 0.0f}, {1.0f, -1.0f, 0.0f}, {0.0f, 1.0f, 0.0f}));
  drawOne(back, glm::mat4(1.0f), MeshMaterial{});
  EXPECT_TRUE(gltest::near(readBack().pixel(64, 64), {0, 0, 0})) << "a triangle seen from behind is culled";
  MeshMaterial twoSided;
  twoSided.doubleSided = true;
  drawOne(back, glm::mat4(1.0f), twoSided);
  EXPECT_TRUE(gltest::near(readBack().pixel(64, 64), {255, 0, 0}));
}

TEST_F(LitMeshPassTest, MaterialPropertiesChangeTheDrawnColour) {
  // A 4 x 4 square facing the camera, textured red on its left half and green on its right.
  const GpuMesh square(primitives::grid({4.0f, 4.0f}, {1, 1}));
  // A turn of -90 degrees about x takes +y to -z, so the grid's upper side faces the camera.
  const glm::mat4 facingCamera = glm::rotate(glm::mat4(1.0f), glm::radians(-90.0f), glm::vec3(1.0f, 0.0f, 0.0f));
  const std::array<std::uint8_t, 8> texels{255, 0, 0, 255, 0, 255, 0, 255};
  // Nearest filtering keeps a hard edge between the two texels, so the sampled pixels are pure red
  // or green. Repeat is what lets the offset cases wrap round.
  const Texture halves = Texture::create(Texture::Format::Rgba8, {2, 1}, texels, {TextureFilter::Nearest, TextureWrap::Repeat});

  struct Case {
    const char* what;
    glm::vec2 offset;
    glm::vec2 scale;
    float brightness;
    float fogDensity;
    glm::ivec3 left;   // pixel (40, 64)
    glm::ivec3 right;  // pixel (88, 64)
  };
  // The left half of the square covers u 0 to 0.5. An offset of 0.5 moves that to 0.5 to 1, the
  // green texel, while a scale of 0.5 squeezes the whole width into 0 to 0.5, all red. Brightness
  // 0.7 gives 255 * 0.7 = 178.5, about 179. Fog of density 2 over five units leaves exp(-10) of
  // the colour, which is nothing visible.
  const Case cases[] = {
      {"plain", {0.0f, 0.0f}, {1.0f, 1.0f}, 1.0f, 0.0f, {255, 0, 0}, {0, 255, 0}},
      {"_MainTex offset by half a width", {0.5f, 0.0f}, {1.0f, 1.0f}, 1.0f, 0.0f, {0, 255, 0}, {255, 0, 0}},
      {"_MainTex offset by a whole width wraps", {1.0f, 0.0f}, {1.0f, 1.0f}, 1.0f, 0.0f, {255, 0, 0}, {0, 255, 0}},
      {"_Brightness dimmed to 0.7", {0.0f, 0.0f}, {1.0f, 1.0f}, 0.7f, 0.0f, {179, 0, 0}, {0, 179, 0}},
      {"texture stretched to twice the width", {0.0f, 0.0f}, {0.5f, 1.0f}, 1.0f, 0.0f, {255, 0, 0}, {255, 0, 0}},
      {"thick fog hides it in the horizon colour", {0.0f, 0.0f}, {1.0f, 1.0f}, 1.0f, 2.0f, {0, 0, 255}, {0, 0, 255}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MeshMaterial material;
    material.mainTex = &halves;
    material.mainTexOffset = c.offset;
    material.mainTexScale = c.scale;
    material.brightness = c.brightness;
    // Set for every case, since light_ outlives the loop's body and a density would otherwise
    // carry over into the next case.
    light_.fogDensity = c.fogDensity;
    light_.fogColour = {0.0f, 0.0f, 1.0f};
    drawOne(square, facingCamera, material);
    const Image image = readBack();
    EXPECT_TRUE(gltest::near(image.pixel(40, 64), c.left));
    EXPECT_TRUE(gltest::near(image.pixel(88, 64), c.right));
  }
}

TEST_F(LitMeshPassTest, FogFollowsTheDistanceAcrossASurfaceFarWiderThanTheView) {
  // A backdrop 2 km wide five units ahead: its corners are far in the fog, the middle is not.
  const GpuMesh backdrop(primitives::grid({2000.0f, 2000.0f}, {1, 1}));
  const glm::mat4 facingCamera = glm::rotate(glm::mat4(1.0f), glm::radians(-90.0f), glm::vec3(1.0f, 0.0f, 0.0f));
  light_.fogDensity = 0.01f;
  light_.fogColour = {0.0f, 0.0f, 1.0f};
  MeshMaterial red;
  red.colour = {1.0f, 0.0f, 0.0f, 1.0f};
  drawOne(backdrop, facingCamera, red);
  // exp(-0.05) is about 0.951, so the middle should read roughly 242 red and 12 blue. The
  // tolerance of 4 allows for rounding.
  const float clearness = std::exp(-0.01f * 5.0f);
  EXPECT_TRUE(gltest::near(readBack().pixel(64, 64), {int(255 * clearness), 0, int(255 * (1 - clearness))}, 4));
}

TEST_F(LitMeshPassTest, SunLightsSurfacesFacingItAndEmissionGlowsInShade) {
  light_.ambient = glm::vec3(0.0f);
  light_.sunColour = glm::vec3(1.0f);
  // sunDirection is the way the light travels, not the way to the sun: +z runs from the camera to
  // the square and meets its face head on.
  light_.sunDirection = {0.0f, 0.0f, 1.0f};  // shining from behind the camera onto the square
  const GpuMesh square(primitives::grid({4.0f, 4.0f}, {1, 1}));
  const glm::mat4 facingCamera = glm::rotate(glm::mat4(1.0f), glm::radians(-90.0f), glm::vec3(1.0f, 0.0f, 0.0f));
  drawOne(square, facingCamera, MeshMaterial{});
  EXPECT_TRUE(gltest::near(readBack().pixel(64, 64), {255, 255, 255}));

  light_.sunDirection = {0.0f, 0.0f, -1.0f};  // from behind the square: its face is in shade
  drawOne(square, facingCamera, MeshMaterial{});
  EXPECT_TRUE(gltest::near(readBack().pixel(64, 64), {0, 0, 0}));
  MeshMaterial glowing;
  // With no ambient light and the sun behind, emission is all that is left: half of the white
  // surface, 127.5, or about 128.
  glowing.emission = 0.5f;
  drawOne(square, facingCamera, glowing);
  EXPECT_TRUE(gltest::near(readBack().pixel(64, 64), {128, 128, 128}));
}

TEST_F(LitMeshPassTest, ThingsToTheRightAndInFrontOfTheCameraAppearThere) {
  const GpuMesh cube(primitives::box(glm::vec3(1.0f)));
  // Looking along +x (heading 90 degrees): +z is then on the camera's left.
  camera_ = makeCameraView({0.0f, 0.0f, 0.0f}, glm::angleAxis(glm::radians(90.0f), glm::vec3(0.0f, 1.0f, 0.0f)), Lens{}, 1.0f);
  // Six units ahead and two to the left. The cube spans z 1.5 to 2.5, clear of the centre line, so
  // no pixel of it may fall in the right half.
  drawOne(cube, glm::translate(glm::mat4(1.0f), {6.0f, 0.0f, 2.0f}), MeshMaterial{});
  const Image image = readBack();
  int left = 0, right = 0;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      // The cube is white on black, so red above 128 marks its pixels. They are counted per half,
      // which leaves the exact outline free.
      if (image.pixel(x, y).x > 128) ++(x < size / 2 ? left : right);
    }
  }
  EXPECT_GT(left, 20);
  EXPECT_EQ(right, 0);

  // Exactly on the line of sight but behind. A projection that ignored the sign of the depth would
  // put it on the centre pixel, the one read below.
  drawOne(cube, glm::translate(glm::mat4(1.0f), {-6.0f, 0.0f, 0.0f}), MeshMaterial{});
  EXPECT_TRUE(gltest::near(readBack().pixel(64, 64), {0, 0, 0})) << "a cube behind the camera is not drawn";
}

}  // namespace
