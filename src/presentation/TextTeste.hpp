#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/app/CompositeFormat.hpp"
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
  // Read once: the clock is written anew every frame, into the label's own storage.
  plat::CompositeFormat relogioFormato_{"Time : {0:00}:{1:00}.{2:000} ms"};
  plat::CompositeFormat penalidadeFormato_{"Time Penalty: {0}s"};
  plat::CompositeFormat bonusFormato_{"Time Bonus: {0}s"};
  // The total the penalty text was last made for: it changes a few times a race.
  std::optional<std::int32_t> pontoMostrado_;
  std::string penalidade_;
};

}  // namespace presentation
