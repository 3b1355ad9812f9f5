/*
 * Records what happens to the aeroplane during a run: update adds penalty signals, onTriggerExit
 * adds the volumes left. Both lists only grow.
 */
#include "autopilot/PassageTrace.hpp"

#include "platform/engine/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/physics/Collider.hpp"
#include "state/GameState.hpp"
#include "state/Course.hpp"

namespace autopilot {

std::vector<PassageTrace::Passage> PassageTrace::gatePassages() const {
  std::vector<Passage> gates;
  for (const Passage& p : passages_)
    if (p.tag == state::course::kRightSide || p.tag == state::course::kWrongSide || p.tag == state::course::kWrongLane) gates.push_back(p);
  return gates;
}

void PassageTrace::update() {
  // The signals live for the frame they were raised in, until the late updates.
  const auto& a = state::shared().AviaoMovimento;
  const bool raised[] = {a.penalidade1, a.penalidade2, a.penalidade3, a.penalidade4, a.penalidade5};
  // Index 2 is recorded as penalty 3. A signal still raised at the next update is recorded again.
  for (int i = 0; i < 5; ++i)
    if (raised[i]) penalties_.push_back(i + 1);
}

void PassageTrace::onTriggerExit(plat::Collider& other) {
  const plat::GameObject& o = other.gameObject();
  // The position is the aeroplane's own at the exit, not the volume's.
  passages_.push_back({o.path(), o.tag(), transform().position().x, engine().time().timeAsDouble()});
}

}  // namespace autopilot
