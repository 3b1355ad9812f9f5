#pragma once

#include <glm/vec2.hpp>

#include "platform/core/Behaviour.hpp"

namespace plat {
class MeshRenderer;
}

namespace presentation {

// Slides the shared scenery material's main texture sideways, scrollSpeed texture
// widths per second of scaled time, wrapping every width; puts the offset back when
// switched off. Every object sharing the material scrolls with it.
class ScrollCenario : public plat::Behaviour {
 public:
  float scrollSpeed = 0.0f;

  void start() override;
  void update() override;
  void onDisable() override;

 private:
  glm::vec2 savedOffset{0.0f};
  bool saved_ = false;
  plat::MeshRenderer* renderer_ = nullptr;  // found in start
};

}  // namespace presentation
