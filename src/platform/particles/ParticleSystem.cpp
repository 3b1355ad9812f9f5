#include "platform/particles/ParticleSystem.hpp"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "platform/anim/AnimationSystem.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/WorldPose.hpp"

namespace plat {

namespace {
// Each system draws from its own generator, seeded by its object's name, so that
// effects look the same from run to run and leave the game's own draws alone.
std::uint32_t seedFor(const std::string& name) {
  std::uint32_t h = 2166136261u;
  for (const char c : name) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
  return h == 0 ? 1u : h;
}

// The shortest cycle: keeps a zero duration from starting cycles without end.
constexpr float kShortestCycle = 0.01f;
constexpr double kEmissionSlack = 1e-6;

// toWorld * vec4(local, 1) summed as glm sums it, (x + y) + (z + w), with the last
// column taken as it is (a product by 1 is exact): the same floats, without the call
// and the fourth product.
glm::vec3 toWorldPoint(const glm::mat4& toWorld, const glm::vec3& local) {
  return (glm::vec3(toWorld[0]) * local.x + glm::vec3(toWorld[1]) * local.y) +
         (glm::vec3(toWorld[2]) * local.z + glm::vec3(toWorld[3]));
}
}  // namespace

ParticleSystem::ParticleSystem() { store_.resize(2 * static_cast<std::size_t>(budget_)); }

ParticleSystem::~ParticleSystem() {
  if (system_ != nullptr) system_->remove(*this);
}

void ParticleSystem::setMaxParticles(std::int32_t budget) {
  budget_ = std::clamp(budget, 0, kLargestBudget);
  const std::size_t kept = std::min(liveCount(), static_cast<std::size_t>(budget_));
  moveToFront(kept);
  store_.resize(2 * static_cast<std::size_t>(budget_));
}

void ParticleSystem::moveToFront(std::size_t count) {
  std::copy(store_.begin() + static_cast<std::ptrdiff_t>(first_),
            store_.begin() + static_cast<std::ptrdiff_t>(first_ + count), store_.begin());
  first_ = 0;
  end_ = count;
}

void ParticleSystem::play() {
  if (isEmitting()) return;
  playing_ = true;
  emitting_ = true;
  asleep_ = false;
  burstDue_ = true;
  cycleTime_ = 0.0f;
  owed_ = 0.0;
  // A restart must not streak particles from where the emitter was long ago.
  lastEmitterPosition_ = transform().position();
}

void ParticleSystem::stop() {
  playing_ = false;
  emitting_ = false;
}

float ParticleSystem::random01() {
  // A draw is below 2^31, so as a signed number it rounds to the same float, without
  // the unsigned 64-bit conversion's detour.
  const auto draw = static_cast<std::int32_t>(random_() - LehmerRandom::min());
  return static_cast<float>(draw) / static_cast<float>(LehmerRandom::max() - LehmerRandom::min() + 1u);
}

void ParticleSystem::advance(float dt) {
  letTheDeadGo();
  // Only emission reads where the emitter was, and play() sets that afresh: a system
  // that is not emitting need not follow its emitter.
  if (isEmitting()) emit(dt);
  // A single cycle ends with its last particle.
  if (playing_ && !emitting_ && liveCount() == 0) playing_ = false;
}

void ParticleSystem::letTheDeadGo() {
  if (diesInOrder_) {
    while (first_ < end_ && dead(store_[first_])) ++first_;
  } else {
    const auto live = std::remove_if(store_.begin() + static_cast<std::ptrdiff_t>(first_),
                                     store_.begin() + static_cast<std::ptrdiff_t>(end_),
                                     [&](const Particle& p) { return dead(p); });
    end_ = static_cast<std::size_t>(live - store_.begin());
  }
  if (first_ == end_) clear();
}

void ParticleSystem::emit(float dt) {
  // One walk up the parent chain for where the emitter is and which way it faces.
  const WorldPose pose = transform().worldPose();
  Emitter emitter;
  emitter.toWorld = pose.toWorld;
  emitter.rotation = pose.rotation;
  const glm::vec3 at(emitter.toWorld[3]);
  emitter.pathBack = lastEmitterPosition_ - at;
  lastEmitterPosition_ = at;
  const float cycle = std::max(duration, kShortestCycle);

  // The share of this frame that lies within the cycle (all of it for a loop).
  float emittingTime = dt;
  cycleTime_ += dt;
  if (cycleTime_ >= cycle) {
    if (looping) {
      cycleTime_ = std::fmod(cycleTime_, cycle);
      burstDue_ = true;
    } else {
      emittingTime = std::max(0.0f, dt - (cycleTime_ - cycle));
      emitting_ = false;
    }
  }

  if (burstDue_) {
    burstDue_ = false;
    const std::int32_t count = std::min(burst, budget_);
    for (std::int32_t i = 0; i < count; ++i) spawn(emitter, 1.0f, dt);
  }

  // Particles are due where the owed emission reaches a whole number; each leaves
  // from where the emitter was at that moment of the frame and has aged since. A
  // hair of slack keeps frame lengths that fall short of 0.02 s by a rounding
  // error from putting a particle off to the next frame; the hair is forgiven, so
  // that it does not add up over frames.
  const double rate = std::max(0.0f, emissionRate);
  const double before = owed_;
  const double after = before + rate * emittingTime;
  const double whole = std::floor(after + kEmissionSlack);
  const double room = static_cast<double>(budget_) - static_cast<double>(liveCount());
  const double due = std::min(whole, std::max(0.0, room));
  for (double n = 1.0; n <= due; n += 1.0) {
    const auto share = static_cast<float>(std::clamp((n - before) / (after - before), 0.0, 1.0));
    spawn(emitter, share * emittingTime / dt, dt);
  }
  owed_ = std::max(0.0, after - whole);
}

void ParticleSystem::spawn(Emitter& emitter, float frameShare, float dt) {
  if (liveCount() >= static_cast<std::size_t>(budget_) || startLifetime <= 0.0f) return;
  if (!emitter.lookedUp) {
    if (shape == ParticleShape::Cone) emitter.spread = std::tan(glm::radians(std::clamp(angle, 0.0f, 89.0f)));
    emitter.lookedUp = true;
  }
  glm::vec3 local(0.0f);
  glm::vec3 heading(0.0f, 0.0f, 1.0f);
  if (shape == ParticleShape::Cone) {
    const float r = std::sqrt(random01());
    const float a = glm::two_pi<float>() * random01();
    const glm::vec2 disc(r * std::cos(a), r * std::sin(a));
    local = glm::vec3(disc * radius, 0.0f);
    heading = glm::normalize(glm::vec3(disc * emitter.spread, 1.0f));
  } else {
    const float z = 2.0f * random01() - 1.0f;
    const float a = glm::two_pi<float>() * random01();
    const float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
    heading = glm::vec3(ring * std::cos(a), ring * std::sin(a), z);
    local = heading * (radius * std::cbrt(random01()));
  }
  // It left at that share of the frame, from where the emitter was then.
  const float age = (1.0f - frameShare) * dt;
  if (age >= startLifetime) return;
  Particle p;
  p.lifetime = startLifetime;
  p.born = clock_ - static_cast<double>(age);
  p.launch = emitter.rotation * heading * startSpeed;
  p.origin = toWorldPoint(emitter.toWorld, local) + emitter.pathBack * (1.0f - frameShare);
  const double death = p.born + static_cast<double>(p.lifetime);
  if (liveCount() > 0 && death < lastDeath_) diesInOrder_ = false;
  lastDeath_ = death;
  if (end_ == store_.size()) moveToFront(liveCount());
  store_[end_++] = p;
}

void ParticleSystem::awake() {
  random_.seed(seedFor(gameObject().name()));
  if (playOnAwake) play();
}

void ParticleSystem::onEnable() {
  system_ = &engine().animation();
  system_->add(*this);
}

void ParticleSystem::onDisable() {
  if (system_ != nullptr) system_->remove(*this);
  system_ = nullptr;
  stop();
  clear();
}

}  // namespace plat
