// The race frames of each of the eight real tracks, flown by the clean autopilot from
// the race's first frame until continue is tapped at its end, race after race: input,
// the fixed steps with every behaviour and the Bullet step with its trigger events,
// updates, timed sequences, late updates, animation and particles (no drawing).
//
// Each frame is timed next to two bare Bullet steps of the same course, interleaved
// frame by frame so that all see the same machine: a Bullet world holding the
// trigger volumes that are live when the race starts (its track in place), as
// static no-contact-response boxes, and the aeroplane's capsule on a body flown
// along its lane at 160 u/s from the start to the last volume, over and over,
// stepped with stepSimulation(dt, 1, dt). The tuned world is set up as our physics
// world sets up its own (only moving objects' bounds refreshed, the volumes asleep);
// the default world leaves Bullet's defaults as they are. `ratio` and
// `ratio_default` are the frame's time over each bare step's. Targets: ratio_default
// at most 0.5, and no heap allocation (operator new or Bullet's allocator) in any
// race frame. Run under callgrind with --toggle-collect='*RaceFlight::frame*',
// '*tunedBareStep*' or '*defaultBareStep*' for instruction counts.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include "autopilot/Autopilot.hpp"
#include "diagnostics/AllocationCounter.hpp"
#include "frontend/NewChampionship.hpp"
#include "game/GameComponents.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/core/SequencePool.hpp"
#include "platform/core/World.hpp"
#include "platform/engine/EngineOptions.hpp"
#include "platform/scene/SceneManager.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/CapsuleCollider.hpp"
#include "platform/physics/RigidBody.hpp"
#include "state/GameState.hpp"

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kFrame = 1.0 / 60.0;
constexpr float kSpeed = 160.0f;
constexpr int kRaceFrameLimit = 60 * 60 * 3;

plat::EngineOptions raceOptions() {
  plat::EngineOptions o;
  o.assetsFolder = AIRRACE_SOURCE_ASSETS;
  o.dataFolder = std::filesystem::temp_directory_path() / "airrace-race-bench";
  o.seed = 7;
  return o;
}

// One race of a track, as the game starts it from the championship's Qualify.
class RaceFlight {
 public:
  explicit RaceFlight(int track) : engine_((state::resetToProgramStart(), raceOptions()), game::makeComponentRegistry()) {
    frontend::startNewChampionship("Autopilot", "PlayerM");
    state::shared().ResultadosScript.fase = track;
    if (!engine_.scenes().loadNow("AirRace")) std::abort();
    // In the game the scene arrives in a frame of its own, the loading's, whose starts
    // put the chosen track in place: that frame is not one of the race's.
    engine_.frame(kFrame);
  }

  // The autopilot's inputs for the next frame; false once the race is over (continue
  // tapped, or the next scene on its way).
  bool prepare() {
    if (engine_.scenes().loading() || ++frames_ > kRaceFrameLimit) return false;
    pilot_.beforeFrame(engine_);
    return !pilot_.continued();
  }
  // What is measured: the game's frame alone.
  __attribute__((noinline)) void frame() { engine_.frame(kFrame); }
  // A frame that started loading the next scene is the results screen's, not the race's.
  bool lastFrameRaced() { return !engine_.scenes().loading(); }

  plat::Engine& engine() { return engine_; }

 private:
  plat::Engine engine_;
  autopilot::Autopilot pilot_{autopilot::Profile::Clean};
  int frames_ = 0;
};

// How the bare world is set up: as our physics world sets up its own, or as Bullet
// comes.
enum class BareSetUp { Tuned, Defaults };

// The course's live trigger volumes and the aeroplane's capsule in a Bullet world
// of their own.
class BareCourse {
 public:
  BareCourse(plat::Engine& engine, BareSetUp setUp)
      : dispatcher_(&configuration_), world_(&dispatcher_, &broadphase_, &solver_, &configuration_) {
    const bool tuned = setUp == BareSetUp::Tuned;
    if (tuned) world_.setForceUpdateAllAabbs(false);
    std::vector<plat::BoxCollider*> boxes;
    std::vector<plat::CapsuleCollider*> capsules;
    for (plat::GameObject* root : engine.world().roots()) {
      root->getComponentsInChildren<plat::BoxCollider>(boxes);
      root->getComponentsInChildren<plat::CapsuleCollider>(capsules);
    }
    for (plat::BoxCollider* box : boxes) {
      if (!box->isTrigger || !box->isActiveAndEnabled()) continue;
      const glm::vec3 half = box->size * 0.5f;
      shapes_.push_back(std::make_unique<btBoxShape>(btVector3(half.x, half.y, half.z)));
      const glm::vec3 at = box->gameObject().transform().position() + box->center;
      end_ = std::max(end_, at.x + half.x);
      auto volume = std::make_unique<btCollisionObject>();
      volume->setCollisionShape(shapes_.back().get());
      volume->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(at.x, at.y, at.z)));
      volume->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
      world_.addCollisionObject(volume.get());
      if (tuned) volume->forceActivationState(ISLAND_SLEEPING);
      volumes_.push_back(std::move(volume));
    }
    plat::CapsuleCollider* plane = nullptr;
    for (plat::CapsuleCollider* c : capsules)
      if (c->isActiveAndEnabled() && c->attachedRigidbody() != nullptr) plane = c;
    if (plane == nullptr) std::abort();
    const float radius = plane->radius;
    planeShape_ = std::make_unique<btCapsuleShapeZ>(radius, std::max(0.0f, plane->height - 2.0f * radius));
    const glm::vec3 p = plane->attachedRigidbody()->transform().position();
    start_ = btVector3(p.x, p.y, p.z);
    plane_ = std::make_unique<btRigidBody>(1.0f, nullptr, planeShape_.get());
    if (tuned) plane_->forceActivationState(DISABLE_DEACTIVATION);
    world_.addRigidBody(plane_.get());
    plane_->setGravity(btVector3(0, 0, 0));
    plane_->setCenterOfMassTransform(btTransform(btQuaternion::getIdentity(), start_));
  }
  BareCourse(const BareCourse&) = delete;
  BareCourse& operator=(const BareCourse&) = delete;

  ~BareCourse() {
    world_.removeRigidBody(plane_.get());
    for (auto& v : volumes_) world_.removeCollisionObject(v.get());
  }

  std::size_t volumeCount() const { return volumes_.size(); }

  int step() {
    plane_->setLinearVelocity(btVector3(kSpeed, 0, 0));
    if (plane_->getWorldTransform().getOrigin().x() > end_)
      plane_->setCenterOfMassTransform(btTransform(btQuaternion::getIdentity(), start_));
    world_.stepSimulation(static_cast<btScalar>(kFrame), 1, static_cast<btScalar>(kFrame));
    return dispatcher_.getNumManifolds();
  }

 private:
  btDefaultCollisionConfiguration configuration_;
  btCollisionDispatcher dispatcher_;
  btDbvtBroadphase broadphase_;
  btSequentialImpulseConstraintSolver solver_;
  btDiscreteDynamicsWorld world_;
  std::unique_ptr<btCapsuleShapeZ> planeShape_;
  std::vector<std::unique_ptr<btBoxShape>> shapes_;
  std::vector<std::unique_ptr<btCollisionObject>> volumes_;
  std::unique_ptr<btRigidBody> plane_;
  btVector3 start_{0, 0, 0};
  float end_ = 0.0f;
};

// Apart and never merged, so that callgrind can count each on its own.
__attribute__((noipa)) int tunedBareStep(BareCourse& course) { return course.step(); }
__attribute__((noipa)) int defaultBareStep(BareCourse& course) { return course.step(); }

double secondsOf(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

void BM_RaceFrame(benchmark::State& state) {
  const int track = static_cast<int>(state.range(0));
  std::optional<RaceFlight> race;
  std::optional<BareCourse> bare;
  std::optional<BareCourse> plain;
  double raceSeconds = 0.0;
  double bareSeconds = 0.0;
  double plainSeconds = 0.0;
  std::uint64_t allocations = 0;
  std::uint64_t mostInOneFrame = 0;
  std::int64_t framesThatAllocated = 0;
  std::int64_t races = 0;
  std::size_t volumes = 0;
  for (auto _ : state) {
    for (;;) {
      if (!race) {
        race.emplace(track);
        bare.emplace(race->engine(), BareSetUp::Tuned);
        plain.emplace(race->engine(), BareSetUp::Defaults);
        volumes = bare->volumeCount();
        ++races;
      }
      if (race->prepare()) {
        const std::uint64_t before = diagnostics::allocationCount();
        const Clock::time_point t0 = Clock::now();
        race->frame();
        const Clock::time_point t1 = Clock::now();
        if (!race->lastFrameRaced()) {
          race.reset();
          bare.reset();
          plain.reset();
          continue;
        }
        const std::uint64_t made = diagnostics::allocationCount() - before;
        allocations += made;
        mostInOneFrame = std::max(mostInOneFrame, made);
        framesThatAllocated += made > 0 ? 1 : 0;
        benchmark::DoNotOptimize(tunedBareStep(*bare));
        const Clock::time_point t2 = Clock::now();
        benchmark::DoNotOptimize(defaultBareStep(*plain));
        const Clock::time_point t3 = Clock::now();
        raceSeconds += secondsOf(t1 - t0);
        bareSeconds += secondsOf(t2 - t1);
        plainSeconds += secondsOf(t3 - t2);
        state.SetIterationTime(secondsOf(t1 - t0));
        break;
      }
      race.reset();
      bare.reset();
      plain.reset();
    }
  }
  state.counters["bare_step_us"] = benchmark::Counter(bareSeconds * 1e6, benchmark::Counter::kAvgIterations);
  state.counters["default_step_us"] = benchmark::Counter(plainSeconds * 1e6, benchmark::Counter::kAvgIterations);
  state.counters["ratio"] = bareSeconds > 0.0 ? raceSeconds / bareSeconds : 0.0;
  state.counters["ratio_default"] = plainSeconds > 0.0 ? raceSeconds / plainSeconds : 0.0;
  state.counters["allocs"] = static_cast<double>(allocations);
  state.counters["frames_allocating"] = static_cast<double>(framesThatAllocated);
  state.counters["most_in_a_frame"] = static_cast<double>(mostInOneFrame);
  state.counters["races"] = static_cast<double>(races);
  state.counters["volumes"] = static_cast<double>(volumes);
}
BENCHMARK(BM_RaceFrame)->DenseRange(1, 8)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
