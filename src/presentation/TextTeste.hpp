#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Behaviour.hpp"

namespace plat {
class Text;
}

namespace presentation {

// The race screen's texts: the running clock, the penalty or bonus total, and a
// message that flashes once for each charge the aeroplane takes.
class TextTeste : public plat::Behaviour {
 public:
  plat::Text* Score = nullptr;
  plat::Text* height = nullptr;
  plat::Text* lane = nullptr;
  plat::Text* manobraErrou = nullptr;
  plat::Text* manobraPulou = nullptr;
  plat::Text* manobraPulouTodas = nullptr;
  std::int32_t teste1 = 0;
  plat::Text* penalty = nullptr;

  void start() override;
  void update() override;
  plat::Sequence Penalidade(plat::Text* texto);

 private:
  std::string relogio_;  // reused every frame, so the clock text does not allocate
};

}  // namespace presentation
