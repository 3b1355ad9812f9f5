#pragma once

#include <ostream>
#include <vector>

#include "platform/physics/PhysicsWorld.hpp"

namespace physics_test {

inline constexpr float kStep = 0.02f;

// A trigger event with the number of the step that reported it (the first step is 1).
struct LoggedEvent {
  int step;
  plat::TriggerPhase phase;
  plat::ColliderId trigger;
  plat::ColliderId other;

  friend bool operator==(const LoggedEvent&, const LoggedEvent&) = default;
};

inline std::ostream& operator<<(std::ostream& out, const LoggedEvent& e) {
  return out << "{step " << e.step << ", " << (e.phase == plat::TriggerPhase::Enter ? "enter" : "exit") << ", trigger "
             << e.trigger.index << ", other " << e.other.index << "}";
}

// Steps a world at the game's rate and keeps every trigger event it reports.
class TriggerLog {
 public:
  explicit TriggerLog(plat::PhysicsWorld& world) : world_(world) {}

  void step() {
    ++steps_;
    world_.step(kStep);
    for (const plat::TriggerEvent& e : world_.triggerEvents()) events_.push_back({steps_, e.phase, e.trigger, e.other});
  }

  // Steps while keeping the body at a constant velocity, as the game's flight does every frame.
  void fly(plat::BodyId body, const glm::vec3& velocity, int steps) {
    for (int i = 0; i < steps; ++i) {
      world_.setVelocity(body, velocity);
      step();
    }
  }

  int steps() const { return steps_; }
  const std::vector<LoggedEvent>& events() const { return events_; }

 private:
  plat::PhysicsWorld& world_;
  int steps_ = 0;
  std::vector<LoggedEvent> events_;
};

inline LoggedEvent entering(int step, plat::ColliderId trigger, plat::ColliderId other) {
  return {step, plat::TriggerPhase::Enter, trigger, other};
}
inline LoggedEvent leaving(int step, plat::ColliderId trigger, plat::ColliderId other) {
  return {step, plat::TriggerPhase::Exit, trigger, other};
}

inline plat::ColliderDesc box(const glm::vec3& halfExtents, bool trigger = true) {
  plat::ColliderDesc d;
  d.shape = plat::BoxShape{halfExtents};
  d.isTrigger = trigger;
  return d;
}

inline plat::ColliderDesc capsule(float radius, float height, plat::CapsuleAxis axis, bool trigger = false) {
  plat::ColliderDesc d;
  d.shape = plat::CapsuleShape{radius, height, axis};
  d.isTrigger = trigger;
  return d;
}

inline plat::BodyDesc floatingBody(const glm::vec3& position) {
  plat::BodyDesc d;
  d.pose.position = position;
  d.useGravity = false;
  return d;
}

inline plat::Pose at(const glm::vec3& position) { return plat::Pose{position, {1.0f, 0.0f, 0.0f, 0.0f}}; }

}  // namespace physics_test
