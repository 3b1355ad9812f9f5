#pragma once

#include <glm/vec2.hpp>

#include "platform/core/Behaviour.hpp"

namespace plat {
class SpriteRenderer;
}

namespace presentation {

// Makes the water sprite's drawn height swing between its starting height and one
// unit less, a triangle wave in scaled time; puts the size back when switched off.
class MovimentoAgua : public plat::Behaviour {
 public:
  float scrollSpeed = 0.0f;

  void start() override;
  void update() override;
  void onDisable() override;

 private:
  glm::vec2 savedOffset{0.0f};
  bool saved_ = false;
  plat::SpriteRenderer* sprite_ = nullptr;  // found in start
};

}  // namespace presentation
