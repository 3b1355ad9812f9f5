/*
 * Turns the aeroplane's position and heading into a pitch axis value and finger gestures, frame by
 * frame. beforeFrame first binds to the race scene, then lets pitch and steer act between start
 * and finish, and lastly tends the buttons. next_, the index of the gate ahead or being flown,
 * ties the parts together: pitch advances it, while the wanted height and lane are read from it.
 * While a manoeuvre is held it decides the axis, and lane changes wait. The profiles share this
 * path and differ in the mistakes they make on purpose.
 */
#include "autopilot/Autopilot.hpp"

#include <algorithm>
#include <cmath>
#include <memory>

#include "autopilot/FlightModel.hpp"
#include "autopilot/TapSpot.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/core/World.hpp"
#include "platform/input/Input.hpp"
#include "platform/ui/UiSystem.hpp"
#include "platform/core/GameObject.hpp"
#include "state/GameState.hpp"
#include "state/Course.hpp"

namespace autopilot {

namespace {

constexpr float kLaneA = state::course::kLaneA;
// Wait this long after a swipe before judging whether the lane change took.
constexpr int kFramesBetweenSwipes = 8;
// Height and climb gains: degrees of climb per unit below the wanted height, and
// degrees a second of turn per degree off the wanted climb.
constexpr float kHeightGain = 0.45f;
constexpr float kClimbGain = 3.2f;
constexpr float kSteepestCruiseClimb = 15.0f;
constexpr float kSteepestClimb = 40.0f;
// Sloppy flight: over the top of a pylon, and a lower circle that tops out above its ring.
constexpr float kOverThePylon = 160.0f;
constexpr float kOverTheRing = 100.0f;
constexpr float kOutOfTheTop = 1250.0f;
constexpr float kDive = 0.5f;

// Degrees anticlockwise from +x, within -180 to 180: level flight towards +x is 0, a vertical
// climb 90.
float headingOf(const plat::GameObject& plane) {
  const glm::vec3 f = plane.transform().forward();
  return std::atan2(f.y, f.x) * kDegreesPerRadian;
}

// The lane at kLaneA is matched exactly, the one at 0 within 0.01; anything else counts as being
// between lanes.
bool settledInALane(float z) { return z == kLaneA || (z > -0.01f && z < 0.01f); }

}  // namespace

// The objects of the race scene the pilot looks at; they go with the scene.
struct Autopilot::Scene {
  plat::GameObject* plane = nullptr;
  plat::AliveToken alive;
  plat::GameObject* steering = nullptr;
  plat::GameObject* tutorial = nullptr;
  plat::GameObject* tutorialOk = nullptr;
  plat::GameObject* continueButton = nullptr;
};

bool Autopilot::bind(plat::Engine& engine) {
  // The plane's token stands for the whole scene: the other raw pointers are used only while it
  // reads true.
  if (scene_ != nullptr && *scene_->alive) return true;
  plat::World& world = engine.world();
  plat::GameObject* plane = world.find("Aviao");
  if (plane == nullptr) return false;
  std::optional<Course> course = readCourse(world);
  if (!course) return false;
  auto scene = std::make_shared<Scene>();
  scene->plane = plane;
  scene->alive = plane->aliveToken();
  scene->steering = world.findByPath("Canvas/Volante");
  scene->tutorial = world.findByPath("Canvas/Tutorial");
  scene->tutorialOk = world.findByPath("Canvas/Tutorial/OK");
  scene->continueButton = world.findByPath("Canvas/Continuar");
  scene_ = std::move(scene);
  course_ = std::move(course);
  // Progress belongs to one run, so a new scene starts again from the first gate with no manoeuvre
  // held and the continue button untapped.
  next_ = 0;
  manoeuvre_.reset();
  continued_ = false;
  return true;
}

void Autopilot::beforeFrame(plat::Engine& engine) {
  if (!bind(engine)) return;
  const plat::GameObject& plane = *scene_->plane;
  const glm::vec3 at = plane.transform().position();
  const float heading = headingOf(plane);
  ++framesSinceSwipe_;

  float axis = 0.0f;
  // Outside this stretch no lane is changed and the axis stays 0, but it is still set below, so an
  // earlier value does not linger.
  if (at.x > course_->startX + kClearance && at.x < course_->finishX + kClearance) {
    axis = pitch(at, heading);
    steer(engine, at);
  }
  // A pilot who has set the control inverted pushes the other way.
  if (state::shared().Inicio.inverterC) axis = -axis;
  engine.input().setAxis("Vertical", axis);
  tapButtons(engine);
  fingers_.touch(engine.input());
}

std::optional<std::size_t> Autopilot::firstGateOf(GateKind kind) const {
  for (std::size_t i = 0; i < course_->gates.size(); ++i)
    if (course_->gates[i].kind == kind) return i;
  return std::nullopt;
}

bool Autopilot::deliberatelyHigh(std::size_t gate) const {
  return profile_ == Profile::Sloppy && gate == firstGateOf(GateKind::Plain);
}

// True for one gate at most: the first plain one whose lane differs from the gate before, leaving
// out the one flown too high. With plain gates in lanes A, A, 0, A that is index 2.
bool Autopilot::deliberatelyWrongLane(std::size_t gate) const {
  if (profile_ != Profile::Sloppy || gate == 0 || gate >= course_->gates.size()) return false;
  const auto& gates = course_->gates;
  for (std::size_t i = 1; i < gates.size(); ++i)
    if (gates[i].kind == GateKind::Plain && gates[i].laneZ != gates[i - 1].laneZ && !deliberatelyHigh(i))
      return i == gate;
  return false;
}

float Autopilot::heightWanted(float x) const {
  if (profile_ == Profile::Wander && next_ >= 1) return kOutOfTheTop;
  if (next_ < course_->gates.size() && deliberatelyHigh(next_)) {
    const float previous = next_ == 0 ? course_->startX : course_->gates[next_ - 1].x;
    if (x > previous + kClearance) return kOverThePylon;
  }
  return kCruiseHeight;
}

float Autopilot::cruise(glm::vec3 at, float heading, float height) const {
  const float steepest = profile_ == Profile::Wander ? kSteepestClimb : kSteepestCruiseClimb;
  // Outside Wander, 20 units too low asks for a 9 degree climb; 40 would ask for 18 and is held to
  // 15. At heading 5 the first gives 3.2 * (9 - 5) = 12.8 degrees a second.
  const float climb = std::clamp(kHeightGain * (height - at.y), -steepest, steepest);
  return axisForTurnRate(kClimbGain * wrapDegrees(climb - heading));
}

float Autopilot::pitch(glm::vec3 at, float heading) {
  const auto& gates = course_->gates;
  if (manoeuvre_) {
    const float axis = manoeuvre_->axis({at.x, at.y}, heading);
    if (!manoeuvre_->done()) return axis;
    manoeuvre_.reset();
    // The gate counts as passed when its manoeuvre ends, and the code below then picks this same
    // frame's axis.
    ++next_;
  }
  if (profile_ == Profile::Crash && next_ >= 1) return kDive;
  if (next_ < gates.size() && at.x > gates[next_].x + kClearance) {
    const GateOnCourse& g = gates[next_];
    const bool skip = profile_ == Profile::Sloppy && g.kind == GateKind::Loop && next_ == firstGateOf(GateKind::Loop);
    const bool fail = profile_ == Profile::Sloppy && g.kind == GateKind::Eight && next_ == firstGateOf(GateKind::Eight);
    // Empty ring heights must be caught here, since the branches below call front() and back().
    if (g.kind == GateKind::Plain || skip || g.ringHeights.empty()) {
      ++next_;
    } else if (fail) {
      manoeuvre_ = Manoeuvre({{CircleTracker::Turn::Anticlockwise,
                               Manoeuvre::radiusToReach(at.y, g.ringHeights.front() + kOverTheRing), 360.0f}});
    } else if (g.kind == GateKind::Loop) {
      manoeuvre_ = Manoeuvre::loop(at.y, g.ringHeights.front());
    } else {
      manoeuvre_ = Manoeuvre::figureEight(at.y, g.ringHeights.front(), g.ringHeights.back());
    }
    if (manoeuvre_) return manoeuvre_->axis({at.x, at.y}, heading);
  }
  return cruise(at, heading, heightWanted(at.x));
}

std::optional<float> Autopilot::laneWanted() const {
  const auto& gates = course_->gates;
  if (next_ >= gates.size()) return std::nullopt;
  // Keeping the previous gate's lane is the mistake; gate 0 never gets here, so next_ - 1 stays in
  // range.
  if (deliberatelyWrongLane(next_)) return gates[next_ - 1].laneZ;
  return gates[next_].laneZ;
}

void Autopilot::steer(plat::Engine& engine, glm::vec3 at) {
  if (manoeuvre_ || fingers_.busy() || framesSinceSwipe_ < kFramesBetweenSwipes) return;
  if (!settledInALane(at.z)) return;
  const std::optional<float> lane = laneWanted();
  const float here = at.z == kLaneA ? kLaneA : 0.0f;
  if (lane && *lane != here) swipeTowards(engine, *lane);
}

void Autopilot::swipeTowards(plat::Engine& engine, float laneZ) {
  if (scene_->steering == nullptr) return;
  const glm::vec2 screen = engine.screenSize();
  // Towards the lane at z = 0 is a swipe to the right (or down, when vertical swipes steer).
  const bool towardsB = laneZ != kLaneA;
  const bool vertical = state::shared().Inicio.inverterS;
  // On a 1280 by 720 screen the swipe is 86.4 long; to the right at the first spot it runs from x
  // = 1108.8 to 1195.2.
  const float length = 0.12f * std::min(screen.x, screen.y);
  const glm::vec2 along = vertical ? glm::vec2(0.0f, towardsB ? -length : length)
                                   : glm::vec2(towardsB ? length : -length, 0.0f);
  // Where the steering control, and nothing drawn over it, takes the finger.
  const glm::vec2 spots[] = {{0.9f, 0.3f}, {0.9f, 0.55f}, {0.75f, 0.12f}, {0.25f, 0.85f}, {0.5f, 0.5f}};
  for (const glm::vec2 s : spots) {
    const glm::vec2 middle = s * screen;
    // If no spot qualifies the swipe counter is left alone, so the next frame can try again.
    if (engine.ui().pointerHandlerAt(middle - along * 0.5f) != scene_->steering) continue;
    fingers_.swipe(middle - along * 0.5f, middle + along * 0.5f);
    framesSinceSwipe_ = 0;
    return;
  }
}

void Autopilot::tapButtons(plat::Engine& engine) {
  if (fingers_.busy()) return;
  const Scene& s = *scene_;
  // While the tutorial shows, the continue button is not considered, even when OK offers no spot
  // to tap.
  if (s.tutorial != nullptr && s.tutorial->activeInHierarchy()) {
    if (const auto spot = tapSpotOf(engine, s.tutorialOk)) fingers_.tap(*spot);
    return;
  }
  if (continued_) return;
  if (const auto spot = tapSpotOf(engine, s.continueButton)) {
    fingers_.tap(*spot);
    continued_ = true;
  }
}

}  // namespace autopilot
