#pragma once

#include <cstddef>
#include <memory>
#include <optional>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "autopilot/Course.hpp"
#include "autopilot/Fingers.hpp"
#include "autopilot/Manoeuvre.hpp"
#include "autopilot/Profile.hpp"

namespace plat {
class Engine;
class GameObject;
}  // namespace plat

namespace autopilot {

// Flies the track on show the way a player does, through a player's inputs only:
// the pitch axis "Vertical" as the on-screen control sets it, swipes on the
// steering control for lane changes, and taps on buttons (the tutorial's, and
// continue at the end). It reads the course from what is on show (Course) and the
// aeroplane's position and heading, and flies manoeuvres by holding circles.
//
//   autopilot::Autopilot pilot(autopilot::Profile::Clean);
//   while (!pilot.continued()) { pilot.beforeFrame(engine); engine.frame(1.0 / 60.0); }
class Autopilot {
 public:
  explicit Autopilot(Profile profile = Profile::Clean) : profile_(profile) {}

  // Looks at the race and gives this frame's inputs; call before every frame. A new
  // race scene is taken up by itself.
  void beforeFrame(plat::Engine& engine);

  // Continue was tapped at the end of the run.
  bool continued() const { return continued_ && !fingers_.busy(); }
  const std::optional<Course>& course() const { return course_; }

 private:
  struct Scene;
  bool bind(plat::Engine& engine);
  float pitch(glm::vec3 at, float heading);
  float cruise(glm::vec3 at, float heading, float height) const;
  float heightWanted(float x) const;
  std::optional<float> laneWanted() const;
  void steer(plat::Engine& engine, glm::vec3 at);
  void tapButtons(plat::Engine& engine);
  void swipeTowards(plat::Engine& engine, float laneZ);
  bool deliberatelyWrongLane(std::size_t gate) const;
  bool deliberatelyHigh(std::size_t gate) const;
  std::optional<std::size_t> firstGateOf(GateKind kind) const;

  Profile profile_;
  std::shared_ptr<Scene> scene_;
  std::optional<Course> course_;
  std::size_t next_ = 0;
  std::optional<Manoeuvre> manoeuvre_;
  Fingers fingers_;
  int framesSinceSwipe_ = 1000;
  bool continued_ = false;
};

}  // namespace autopilot
