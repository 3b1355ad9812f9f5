#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "autopilot/Autopilot.hpp"
#include "autopilot/PassageTrace.hpp"
#include "game/GameComponents.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "state/GameState.hpp"
#include "support/TempFolder.hpp"

namespace autopilottest {

// The race scene "AirRace" on one track, flown by the autopilot from the intro to the
// continue button, with a trace of what the aeroplane passed.
// The championship round being flown: `ResultadosScript.round14`, `round8`, `round4`.
struct Round {
  bool round14 = false;
  bool round8 = false;
  bool round4 = false;
};

class RaceFlight {
 public:
  explicit RaceFlight(int track, double frameSeconds = 1.0 / 60.0, Round round = {});
  ~RaceFlight();

  // Flies until continue has been tapped (or the frame budget runs out).
  void fly(autopilot::Autopilot& pilot, int frameLimit = 60 * 100);
  void frames(int n);
  // A finger that goes down in one frame and lifts in the next, away from the buttons.
  void tap();
  plat::GameObject& object(const std::string& path);

  plat::Engine& engine() { return engine_; }
  const autopilot::PassageTrace& trace() const { return *trace_; }
  // `AviaoMovimento.ponto` when the run ended, before the end-of-run count.
  int pontoAtTheEnd() const { return pontoAtTheEnd_; }
  bool ended() const { return ended_; }
  state::GameState& s() const { return state::shared(); }

 private:
  testsupport::TempFolder temp_;
  double frameSeconds_;
  plat::Engine engine_;
  autopilot::PassageTrace* trace_ = nullptr;
  int pontoAtTheEnd_ = 0;
  bool ended_ = false;
};

// The volumes a clean pass of each gate of the course leaves, in order.
std::vector<std::string> cleanPassages(const autopilot::Course& course, const std::string& set);

}  // namespace autopilottest
