/*
 * Flies the AirRace scene frame by frame under an autopilot and lists the volumes a clean flight
 * passes. The constructor resets the shared state, starts an engine on a temporary data folder,
 * writes track and round into that state, loads the scene and hangs the passage trace on the
 * aeroplane. fly() then alternates pilot and engine, noting the score when the run ends.
 */
#include "autopilot/RaceFlight.hpp"

#include <stdexcept>

#include "platform/core/GameObject.hpp"
#include "platform/core/World.hpp"
#include "platform/input/Input.hpp"
#include "platform/scene/SceneManager.hpp"
#include "platform/engine/EngineOptions.hpp"

namespace autopilottest {

namespace {
plat::EngineOptions raceOptions(const testsupport::TempFolder& temp) {
  plat::EngineOptions o;
  o.assetsFolder = AIRRACE_SOURCE_ASSETS;
  o.dataFolder = temp.path() / "data";
  o.seed = 11;
  return o;
}
}  // namespace

// The comma expression resets the shared state before the engine is built. temp_ is declared ahead
// of engine_, so its folder exists when raceOptions() reads the path.
RaceFlight::RaceFlight(int track, double frameSeconds, Round round)
    : frameSeconds_(frameSeconds),
      engine_((state::resetToProgramStart(), raceOptions(temp_)), game::makeComponentRegistry()) {
  auto& r = state::shared().ResultadosScript;
  r.fase = track;
  r.round14 = round.round14;
  r.round8 = round.round8;
  r.round4 = round.round4;
  EXPECT_TRUE(engine_.scenes().loadNow("AirRace"));
  plat::GameObject* plane = engine_.world().find("Aviao");
  if (plane != nullptr) trace_ = &plane->addComponent<autopilot::PassageTrace>();
}

RaceFlight::~RaceFlight() { state::resetToProgramStart(); }

void RaceFlight::fly(autopilot::Autopilot& pilot, int frameLimit) {
  ASSERT_NE(trace_, nullptr) << "the race scene has no aeroplane";
  // The budget counts frames, not seconds: the default 6000 frames are 100 s at 1/60 s a frame,
  // and more with a longer step.
  for (int i = 0; i < frameLimit && !pilot.continued(); ++i) {
    pilot.beforeFrame(engine_);
    engine_.frame(frameSeconds_);
    // Latched on the first frame that shows gameOver, so later changes to ponto do not reach
    // pontoAtTheEnd().
    if (!ended_ && s().AviaoMovimento.gameOver) {
      ended_ = true;
      pontoAtTheEnd_ = s().AviaoMovimento.ponto;
    }
  }
  // Continue takes effect on the frame its finger lifts.
  engine_.frame(frameSeconds_);
}

void RaceFlight::frames(int n) {
  for (int i = 0; i < n; ++i) engine_.frame(frameSeconds_);
}

void RaceFlight::tap() {
  engine_.input().pointerDown(1, {900.0f, 600.0f});
  engine_.frame(frameSeconds_);
  engine_.input().pointerUp(1, {900.0f, 600.0f});
  engine_.frame(frameSeconds_);
}

plat::GameObject& RaceFlight::object(const std::string& path) {
  plat::GameObject* o = engine_.world().findByPath(path);
  if (o == nullptr) throw std::runtime_error("the race scene has no " + path);
  return *o;
}

std::vector<std::string> cleanPassages(const autopilot::Course& course, const std::string& set) {
  std::vector<std::string> out;
  for (const autopilot::GateOnCourse& g : course.gates) {
    const std::string at = set + "/" + g.name + "/";
    switch (g.kind) {
      case autopilot::GateKind::Plain: out.push_back(at + "Pilao/Certo"); break;
      // The pylon volume is crossed before and after the ring, so T3_Loop1 leaves three entries,
      // the first and last alike.
      case autopilot::GateKind::Loop:
        for (const char* v : {"PilaoLoop/Certo", "Anel/Certo", "PilaoLoop/Certo"}) out.push_back(at + v);
        break;
      case autopilot::GateKind::Eight:
        for (const char* v : {"Pilao8/Certo", "AnelBaixo/Certo", "AnelAlto/Certo", "AnelBaixo/Certo", "Pilao8/Certo"})
          out.push_back(at + v);
        break;
    }
  }
  return out;
}

}  // namespace autopilottest
