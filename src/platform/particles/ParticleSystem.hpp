#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/Component.hpp"
#include "platform/core/Time.hpp"
#include "platform/particles/LehmerRandom.hpp"
#include "platform/particles/Particle.hpp"
#include "platform/particles/ParticleShape.hpp"

namespace plat {

class AnimationSystem;

// A particle effect simulated on the CPU in world space at the frame's evaluation
// point, in scaled time: particles leave from the emitter and then go their own way,
// so that a moving emitter leaves a trail behind it. While it plays it emits
// `emissionRate` particles a second, spread along the emitter's path over the frame,
// and `burst` at once at the start of every cycle of `duration` seconds; a system
// that does not loop stops emitting after one cycle. Stopping ends the emission and
// lets the live particles run out their lives. The particle budget is set aside up
// front: a system never holds more than maxParticles() and allocates nothing as it plays.
//
// A particle is simulated only by its system's clock: where it is, how fast it goes
// and how far through its life it is follow from when it left (positionOf, velocityOf,
// lifeOf), so a frame costs a system only its emission and letting the dead go, and
// positions are worked out only where something reads them, the renderer or a test.
class ParticleSystem : public Component {
 public:
  static constexpr std::int32_t kDefaultBudget = 256;
  static constexpr std::int32_t kLargestBudget = 65536;

  float duration = 5.0f;
  bool looping = true;
  bool playOnAwake = true;
  float emissionRate = 10.0f;  // particles per second
  std::int32_t burst = 0;      // particles at the start of each cycle
  float startLifetime = 1.0f;  // seconds
  float startSpeed = 5.0f;     // units per second
  float startSize = 1.0f;      // size over life: from startSize to endSize
  float endSize = 1.0f;
  glm::vec4 startColour{1.0f};  // colour over life: from startColour to endColour
  glm::vec4 endColour{1.0f, 1.0f, 1.0f, 0.0f};
  glm::vec3 gravity{0.0f};  // acceleration in world units per second squared
  ParticleShape shape = ParticleShape::Cone;
  float angle = 25.0f;  // degrees, for the cone
  float radius = 1.0f;

  ParticleSystem();
  ~ParticleSystem() override;

  // The budget, 0 to kLargestBudget; live particles beyond a smaller one go at once.
  void setMaxParticles(std::int32_t budget);
  std::int32_t maxParticles() const { return budget_; }

  // Starts emitting from the start of a cycle; a system already emitting goes on as it was.
  void play();
  // Stops emitting; the live particles fade out over the rest of their lives.
  void stop();
  // Removes every live particle.
  void clear() {
    first_ = 0;
    end_ = 0;
    diesInOrder_ = true;
  }
  // Played and not stopped: emitting, or a finished cycle's particles still alive.
  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return playing_ && emitting_; }

  // The live particles, oldest first.
  std::span<const Particle> particles() const {
    return {store_.data() + first_, liveCount()};
  }

  // Seconds since the particle left.
  float ageOf(const Particle& p) const { return static_cast<float>(clock_ - p.born); }
  // Where it is now: it flies from its origin at its launch velocity, bent by gravity.
  glm::vec3 positionOf(const Particle& p) const {
    const float t = ageOf(p);
    return p.origin + p.launch * t + gravity * (0.5f * t * t);
  }
  glm::vec3 velocityOf(const Particle& p) const { return p.launch + gravity * ageOf(p); }
  // The share of its life a particle has spent, 0 to 1: what the renderer hands the
  // particle shader, which mixes the colour and the size over life from it exactly as
  // colourOf and sizeOf do.
  float lifeOf(const Particle& p) const {
    return p.lifetime > 0.0f ? std::clamp(ageOf(p) / p.lifetime, 0.0f, 1.0f) : 1.0f;
  }
  glm::vec4 colourOf(const Particle& p) const { return glm::mix(startColour, endColour, lifeOf(p)); }
  float sizeOf(const Particle& p) const { return glm::mix(startSize, endSize, lifeOf(p)); }

  // The evaluation point's step over `dt` seconds of scaled time, more than none:
  // a paused frame is not simulated. A system with nothing alive and nothing to
  // emit falls asleep and then only keeps its clock: the ones that wait for their
  // moment (a burst at the finish) cost the frame a flag and an addition. Only
  // play() can give a sleeper something to do, and it wakes it; stopping or
  // clearing a sleeper leaves it as it is.
  void simulate(float dt) {
    clock_ += dt;
    if (asleep_) return;
    if (liveCount() == 0 && !isEmitting()) {
      clear();
      playing_ = false;  // a single cycle ends with its last particle
      asleep_ = true;
      return;
    }
    advance(dt);
  }

 protected:
  void awake() override;
  void onEnable() override;
  void onDisable() override;

 private:
  std::size_t liveCount() const { return end_ - first_; }
  bool dead(const Particle& p) const { return clock_ - p.born >= static_cast<double>(p.lifetime); }
  void advance(float dt);
  void letTheDeadGo();
  // Moves the oldest `count` live particles to the start of the store.
  void moveToFront(std::size_t count);
  void emit(float dt);
  struct Emitter {
    glm::mat4 toWorld;
    glm::quat rotation;
    // The cone's spread is worked out by the frame's first particle.
    float spread = 0.0f;
    bool lookedUp = false;
    glm::vec3 pathBack;          // from where it is now to where it was a frame ago
  };
  void spawn(Emitter& emitter, float frameShare, float dt);
  float random01();

  // The live particles are store_[first_, end_), in the order they left; the dead
  // leave from the front, and the live ones move back to the start only when the end
  // of the store is reached, so the store holds twice the budget, sized up front.
  // The clock and the sleep flag first: they are all a sleeper's frame reads.
  double clock_ = 0.0;
  bool asleep_ = false;
  std::vector<Particle> store_;
  std::size_t first_ = 0;
  std::size_t end_ = 0;
  // Whether they also die in that order: not once a shorter life follows a longer one.
  bool diesInOrder_ = true;
  double lastDeath_ = 0.0;
  std::int32_t budget_ = kDefaultBudget;
  bool playing_ = false;
  bool emitting_ = false;
  bool burstDue_ = false;
  float cycleTime_ = 0.0f;
  double owed_ = 0.0;  // emission owed but not yet a whole particle
  glm::vec3 lastEmitterPosition_{0.0f};
  LehmerRandom random_;
  AnimationSystem* system_ = nullptr;
};

}  // namespace plat
