#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/physics/Collider.hpp"

namespace racetest {

// Sits on the aeroplane and notes every volume it leaves, with the real time of the
// frame, so that a test can time what follows a passage.
class ExitLog : public plat::Behaviour {
 public:
  struct Exit {
    std::string path;
    double realTime;
  };
  std::vector<Exit> exits;

  void onTriggerExit(plat::Collider& other) override {
    exits.push_back({other.gameObject().path(), engine().time().realtimeSinceStartup()});
  }

  const Exit* find(const std::string& path) const {
    for (const Exit& e : exits)
      if (e.path == path) return &e;
    return nullptr;
  }
};

}  // namespace racetest
