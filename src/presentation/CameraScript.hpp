#pragma once

#include <array>

#include "platform/core/Behaviour.hpp"

namespace plat {
class GameObject;
}

namespace presentation {

// The race camera: shows the track's scenery and title, plays the intro while the
// aeroplane flies in slowly (a tap speeds it up), then follows the aeroplane in x and
// y at a fixed depth once the start gate has been passed.
class CameraScript : public plat::Behaviour {
 public:
  static constexpr float kProfundidade = -286.0f;

  plat::GameObject* target = nullptr;
  float posy = 0.0f;
  float posx = 0.0f;
  plat::GameObject* fase1 = nullptr;
  plat::GameObject* fase2 = nullptr;
  plat::GameObject* fase3 = nullptr;
  plat::GameObject* fase4 = nullptr;
  plat::GameObject* fase5 = nullptr;
  plat::GameObject* fase6 = nullptr;
  plat::GameObject* fase7 = nullptr;
  plat::GameObject* fase8 = nullptr;
  plat::GameObject* textoAnim = nullptr;
  bool acelerar = false;

  void start() override;
  void update() override;

  plat::Sequence ComecarAnim();
  plat::Sequence TempoAnim();
};

}  // namespace presentation
