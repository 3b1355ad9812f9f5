#pragma once

#include <array>

#include "platform/core/Behaviour.hpp"
#include "state/GameState.hpp"

namespace racetest {

// Samples the five one-frame penalty signals in its update, where the race texts and
// the gate switches read them, and counts the frames in which each was raised.
class SignalRecorder : public plat::Behaviour {
 public:
  std::array<int, 5> framesSeen{};

  void update() override {
    const auto& a = state::shared().AviaoMovimento;
    const std::array<bool, 5> raised{a.penalidade1, a.penalidade2, a.penalidade3, a.penalidade4, a.penalidade5};
    for (std::size_t i = 0; i < raised.size(); ++i)
      if (raised[i]) ++framesSeen[i];
  }
};

}  // namespace racetest
