#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace plat::gfx {

struct Lens {
  float verticalFovDegrees = 60.0f;
  float nearPlane = 0.3f;
  float farPlane = 2000.0f;
};

// Everything the passes need to know about the camera for one frame. The
// vectors are in the game's left-handed world; the matrices take world points
// to GL's right-handed clip space.
struct CameraView {
  glm::mat4 view{1.0f};
  glm::mat4 projection{1.0f};
  glm::mat4 viewProjection{1.0f};
  glm::vec3 position{0.0f};
  glm::vec3 right{1.0f, 0.0f, 0.0f};
  glm::vec3 up{0.0f, 1.0f, 0.0f};
  glm::vec3 forward{0.0f, 0.0f, 1.0f};
};

// The camera at position, turned by rotation (the game's convention: forward is
// rotation * (0, 0, 1), right rotation * (1, 0, 0)), for a drawable of the given
// width / height. This is the one place where the left-handed world meets GL's
// right-handed clip space.
CameraView makeCameraView(const glm::vec3& position, const glm::quat& rotation, const Lens& lens, float aspect);

// Where a world point lands in a drawable of screenSize pixels: x to the right
// and y downwards from the top-left corner, z the GL depth (0 near, 1 far).
// Points behind the camera give z outside [0, 1].
glm::vec3 projectToScreen(const CameraView& camera, const glm::vec3& world, const glm::vec2& screenSize);

// Pixels to clip space for interface drawing: (0, 0) top-left, y downwards.
glm::mat4 screenProjection(const glm::vec2& screenSize);

}  // namespace plat::gfx
