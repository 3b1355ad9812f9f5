/*
 * Checks the camera's conventions by projecting known world points to the screen and comparing
 * where they land. The first test builds a camera at the origin for each table row and looks only
 * at the side of the centre a point falls on, so it does not depend on the lens's exact angle. The
 * second reads the camera's axes directly and compares the depths of two points on its line of
 * sight.
 */
#include "platform/render/CameraView.hpp"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

namespace {

using namespace plat::gfx;

glm::quat turn(float degrees, const glm::vec3& axis) { return glm::angleAxis(glm::radians(degrees), axis); }

TEST(CameraView, WorldPointsLandWhereALeftHandedCameraSeesThem) {
  struct Case {
    const char* what;
    glm::quat rotation;
    glm::vec3 point;
    // -1 left of / below the centre, +1 right of / above it, 0 on the centre line.
    int side;
    int height;
    bool inFront;
  };
  const glm::vec3 x{1, 0, 0}, y{0, 1, 0};
  const Case cases[] = {
      {"straight ahead", glm::quat(1, 0, 0, 0), {0, 0, 10}, 0, 0, true},
      {"+x is on the right", glm::quat(1, 0, 0, 0), {3, 0, 10}, 1, 0, true},
      {"+y is up", glm::quat(1, 0, 0, 0), {0, 3, 10}, 0, 1, true},
      {"-z is behind", glm::quat(1, 0, 0, 0), {0, 0, -10}, 0, 0, false},
      {"heading 90 looks along +x", turn(90, y), {10, 0, 0}, 0, 0, true},
      {"heading 90 has +z on the left", turn(90, y), {10, 0, 3}, -1, 0, true},
      {"positive pitch about x looks down", turn(30, x), {0, -5, 8.660254f}, 0, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const CameraView camera = makeCameraView({0, 0, 0}, c.rotation, Lens{}, 16.0f / 9.0f);
    const glm::vec3 screen = projectToScreen(camera, c.point, {1600, 900});
    // A depth from 0 to 1 is what counts as in front. This is an ASSERT and the loop then skips
    // points behind, because their screen position has no meaning to compare.
    ASSERT_EQ(screen.z >= 0.0f && screen.z <= 1.0f, c.inFront) << "depth " << screen.z;
    if (!c.inFront) continue;
    // Screen y grows downwards, so it is subtracted from the middle, 450, to make above positive;
    // x is measured from 800. Less than one pixel off counts as on the centre line.
    const float dx = screen.x - 800.0f, dy = 450.0f - screen.y;
    EXPECT_EQ(c.side, std::abs(dx) < 1.0f ? 0 : (dx > 0 ? 1 : -1)) << "x " << screen.x;
    EXPECT_EQ(c.height, std::abs(dy) < 1.0f ? 0 : (dy > 0 ? 1 : -1)) << "y " << screen.y;
  }
}

TEST(CameraView, CameraAxesFollowTheRotationAndNearerMeansSmallerDepth) {
  const CameraView camera = makeCameraView({1, 2, 3}, turn(90, {0, 1, 0}), Lens{}, 1.0f);
  EXPECT_NEAR(camera.forward.x, 1.0f, 1e-5f);
  // A quarter turn about +y takes +z to +x and +x to -z, hence the right axis at z -1.
  EXPECT_NEAR(camera.right.z, -1.0f, 1e-5f);
  EXPECT_NEAR(camera.up.y, 1.0f, 1e-5f);
  // The camera stands at x 1 and looks along +x, so the points are 10 and 100 units ahead.
  const float near = projectToScreen(camera, {11, 2, 3}, {100, 100}).z;
  const float far = projectToScreen(camera, {101, 2, 3}, {100, 100}).z;
  EXPECT_LT(near, far);
}

}  // namespace
