#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.hpp"

namespace autopilot {

// What a run did, as a record for whoever watches it: every volume the aeroplane
// left, in order (its path, such as "Fase3/T3_Loop1/Anel/Certo", and its tag), and
// every penalty signal that was raised. Put it on the aeroplane.
class PassageTrace : public plat::Behaviour {
 public:
  struct Passage {
    std::string path;
    std::string tag;
    float x = 0.0f;       // where the aeroplane was along the course
    double time = 0.0;  // scaled seconds since the game started
  };

  const std::vector<Passage>& passages() const { return passages_; }
  // The penalty signals seen, by number (1 wrong side ... 5 wrong manoeuvre volume).
  const std::vector<int>& penalties() const { return penalties_; }
  // The passages of gate volumes only ("LocalCerto", "LocalErrado", "LaneErrada").
  std::vector<Passage> gatePassages() const;

  void update() override;
  void onTriggerExit(plat::Collider& other) override;

 private:
  std::vector<Passage> passages_;
  std::vector<int> penalties_;
};

}  // namespace autopilot
