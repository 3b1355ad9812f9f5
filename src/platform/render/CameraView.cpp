#include "platform/render/CameraView.hpp"

#include <glm/gtc/matrix_transform.hpp>

namespace plat::gfx {

CameraView makeCameraView(const glm::vec3& position, const glm::quat& rotation, const Lens& lens, float aspect) {
  CameraView camera;
  camera.position = position;
  camera.right = rotation * glm::vec3(1.0f, 0.0f, 0.0f);
  camera.up = rotation * glm::vec3(0.0f, 1.0f, 0.0f);
  camera.forward = rotation * glm::vec3(0.0f, 0.0f, 1.0f);
  // World to the camera's own left-handed frame (looking along +z), then flip z
  // so that it looks along GL's -z. Nothing else in the renderer mirrors.
  const glm::mat4 cameraToWorld = glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(rotation);
  const glm::mat4 flipZ = glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f));
  camera.view = flipZ * glm::inverse(cameraToWorld);
  camera.projection = glm::perspective(glm::radians(lens.verticalFovDegrees), aspect, lens.nearPlane, lens.farPlane);
  camera.viewProjection = camera.projection * camera.view;
  return camera;
}

glm::vec3 projectToScreen(const CameraView& camera, const glm::vec3& world, const glm::vec2& screenSize) {
  const glm::vec4 clip = camera.viewProjection * glm::vec4(world, 1.0f);
  const glm::vec3 ndc = glm::vec3(clip) / clip.w;
  return {(ndc.x * 0.5f + 0.5f) * screenSize.x, (0.5f - ndc.y * 0.5f) * screenSize.y,
          clip.w > 0.0f ? ndc.z * 0.5f + 0.5f : -1.0f};
}

glm::mat4 screenProjection(const glm::vec2& screenSize) {
  return glm::ortho(0.0f, screenSize.x, screenSize.y, 0.0f, -1.0f, 1.0f);
}

}  // namespace plat::gfx
