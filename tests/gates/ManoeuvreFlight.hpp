#pragma once

#include <string>
#include <vector>

#include "gates/PylonTeste.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/render/components/MeshRenderer.hpp"
#include "race/ExitLog.hpp"
#include "race/RaceFixture.hpp"
#include "race/SignalRecorder.hpp"

namespace racetest {

// The manoeuvre course (tests/race/scenes/ManoeuvreCourse.json), all in the lane at
// z = 250: the loop gate Loop1 at x = 400, the plain gate Porta1 at x = 800, the
// figure eight Oito1 at x = 1200, the plain gate Porta2 at x = 1600, the finish at
// x = 2000. At 160 u/s and 85 deg/s a loop has a radius of about 108, so a loop
// pulled from a pylon at y = 40 tops out through a ring at y = 256 and a second loop
// above it through one at y = 472.
class ManoeuvreFlight : public RaceFixture {
 public:
  ManoeuvreFlight()
      : RaceFixture("ManoeuvreCourse"),
        log(plane().addComponent<ExitLog>()),
        signals(object("Canvas").addComponent<SignalRecorder>()) {}

  // Flies on, a fixed step a frame, until the aeroplane has left the volume `count`
  // times; returns the real time of that exit.
  double flyUntilExit(const std::string& path, int count = 1) {
    for (int i = 0; i < 4000 && exits(path) < count; ++i) engine.frame(kStep);
    EXPECT_GE(exits(path), count) << "the aeroplane never left " << path;
    double at = 0.0;
    int seen = 0;
    for (const ExitLog::Exit& e : log.exits)
      if (e.path == path && ++seen == count) at = e.realTime;
    return at;
  }
  int exits(const std::string& path) const {
    int n = 0;
    for (const ExitLog::Exit& e : log.exits) n += e.path == path ? 1 : 0;
    return n;
  }
  bool exited(const std::string& path) const { return exits(path) > 0; }

  // The pylon's wrong-side volume lies above y = 100: fly level past a pylon there.
  void passHigh() { moveTo(200.0f, 250.0f); }
  void passLow() { moveTo(40.0f, 250.0f); }

  // Whole manoeuvres from the moment the pylon's correct volume is left.
  void flyLoop() { pitch(360.0f, -1.0f); }
  void flyEight() {
    pitch(180.0f, -1.0f);
    pitch(360.0f, 1.0f);
    pitch(180.0f, -1.0f);
  }

  bool on(const std::string& path) { return object(path).activeSelf(); }
  float brightness(const std::string& path) {
    return object(path).getComponent<plat::MeshRenderer>()->material().getFloat(plat::Material::kBrightness);
  }
  gates::PylonTeste& group(const std::string& path) { return *object(path).getComponent<gates::PylonTeste>(); }
  bool anyVolumeOn(const std::string& groupPath) {
    for (plat::BoxCollider* v : group(groupPath).boxcollider)
      if (v->gameObject().activeSelf()) return true;
    return false;
  }
  bool allDimmed(const std::string& groupPath) {
    for (plat::BoxCollider* v : group(groupPath).boxcollider)
      if (brightness(v->gameObject().parent()->path()) != gates::PylonTeste::kApagado) return false;
    return true;
  }

  // Frames of `realStep` real seconds with the game frozen, until `realTime`.
  void pausedUntil(double realTime, double realStep = 0.01) {
    while (engine.time().realtimeSinceStartup() < realTime) engine.frame(realStep);
  }

  ExitLog& log;
  SignalRecorder& signals;
};

}  // namespace racetest
