#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/CameraView.hpp"
#include "platform/render/Frustum.hpp"

namespace {

using plat::gfx::Frustum;

TEST(FrustumTest, KeepsWhatMayShowAndSkipsWhatCannot) {
  // At the origin looking along +z, 60 degrees high, 16:9, from 1 to 1000.
  const auto camera = plat::gfx::makeCameraView({0, 0, 0}, glm::quat(1, 0, 0, 0), {60.0f, 1.0f, 1000.0f}, 16.0f / 9.0f);
  const Frustum frustum(camera.viewProjection);
  const plat::gfx::MeshData::Bounds unit{glm::vec3(-0.5f), glm::vec3(0.5f)};
  struct Case {
    const char* what;
    glm::vec3 at;
    glm::vec3 scale;
    bool shows;
  };
  const Case cases[] = {
      {"ahead", {0, 0, 10}, glm::vec3(1), true},
      {"behind", {0, 0, -10}, glm::vec3(1), false},
      {"beyond the far plane", {0, 0, 1100}, glm::vec3(1), false},
      {"far off to the right", {200, 0, 10}, glm::vec3(1), false},
      {"far off to the left", {-200, 0, 10}, glm::vec3(1), false},
      {"high above", {0, 100, 10}, glm::vec3(1), false},
      {"off to the side but wide enough to reach in", {200, 0, 10}, {400, 1, 1}, true},
      {"around the camera", {0, 0, 0}, glm::vec3(50), true},
      {"just inside the right edge", {17, 0, 20}, glm::vec3(2), true},
  };
  for (const Case& c : cases) {
    const glm::mat4 model = glm::scale(glm::translate(glm::mat4(1.0f), c.at), c.scale);
    EXPECT_EQ(frustum.mayShow(unit, model), c.shows) << c.what;
  }
}

TEST(FrustumTest, RotatedMeshesAreJudgedByTheirPlacedBounds) {
  const auto camera = plat::gfx::makeCameraView({0, 0, 0}, glm::quat(1, 0, 0, 0), {60.0f, 1.0f, 1000.0f}, 16.0f / 9.0f);
  const Frustum frustum(camera.viewProjection);
  // A long thin bar centred behind the camera: lying along z it reaches past the
  // camera into the view; turned to lie along x it stays behind.
  const plat::gfx::MeshData::Bounds bar{{-0.5f, -0.5f, -40.0f}, {0.5f, 0.5f, 40.0f}};
  const glm::mat4 along = glm::translate(glm::mat4(1.0f), {0, 0, -30});
  EXPECT_TRUE(frustum.mayShow(bar, along));
  EXPECT_FALSE(frustum.mayShow(bar, glm::rotate(along, glm::radians(90.0f), glm::vec3(0, 1, 0))));
}

}  // namespace
