#pragma once

#include <glm/glm.hpp>

#include "platform/core/Component.hpp"

namespace plat {

// A perspective camera at its object's pose, looking along the object's forward.
// The renderer draws the world through the first camera that became live; the sky
// shades from backgroundColor overhead to fogColor at the horizon, and distant things
// fade into fogColor.
class Camera : public Component {
 public:
  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClip = 1.0f;
  float farClip = 20000.0f;
  glm::vec4 backgroundColor{0.55f, 0.75f, 0.95f, 1.0f};
  glm::vec4 fogColor{0.75f, 0.85f, 0.95f, 1.0f};
  float fogDensity = 0.00012f;

 protected:
  void onEnable() override;
  void onDisable() override;
};

}  // namespace plat
