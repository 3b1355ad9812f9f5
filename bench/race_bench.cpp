// One frame of a race on the full test course (tests/race/scenes/TestCourse.json):
// input, the fixed steps with every behaviour and the Bullet step with its trigger
// events, updates, timed sequences, late updates, the race texts. Beside it, in the
// same run, a bare Bullet step of the same volumes and body. Targets: the frame at
// most twice the bare step, and no heap allocation in a frame in which no timed
// sequence starts.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include "game/GameComponents.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/core/SequencePool.hpp"
#include "platform/core/World.hpp"
#include "platform/engine/EngineOptions.hpp"
#include "platform/scene/SceneManager.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "state/GameState.hpp"
#include "diagnostics/AllocationCounter.hpp"

namespace {

constexpr double kFrame = 0.02;  // one fixed step a frame, so that the two compare step for step
constexpr float kSpeed = 160.0f;
// The aeroplane flies the course between these, short of the finish, and starts over.
constexpr float kLapStart = 20.0f;
constexpr float kLapEnd = 1650.0f;

plat::EngineOptions courseOptions() {
  plat::EngineOptions o;
  o.assetsFolder = AIRRACE_SOURCE_ASSETS;
  o.dataFolder = std::filesystem::temp_directory_path() / "airrace-race-bench";
  o.seed = 7;
  o.extraScenesFolder = std::filesystem::path(AIRRACE_SOURCE_ASSETS) / ".." / "tests" / "race" / "scenes";
  return o;
}

// The race, flown until every gate has been passed once and the aeroplane laps the
// closed course: what is measured is the steady frame of the race proper.
class Race {
 public:
  explicit Race(bool flyToTheSteadyFrame) : engine_((state::resetToProgramStart(), courseOptions()), game::makeComponentRegistry()) {
    state::shared().ResultadosScript.fase = 1;
    state::shared().AviaoMovimento.tutorialAviao = true;
    if (!engine_.scenes().loadNow("TestCourse")) std::abort();
    plane_ = engine_.world().find("Aviao");
    engine_.frame(kFrame);
    if (!flyToTheSteadyFrame) return;
    for (int i = 0; i < 3000 && !state::shared().CameraScript.animCamera; ++i) engine_.frame(kFrame);
    if (!state::shared().CameraScript.animCamera) std::abort();
    for (int lap = 0; lap < 2; ++lap)
      while (plane_->transform().position().x < kLapEnd - 1.0f) frame();
    for (int i = 0; i < 100; ++i) frame();
  }

  void frame() {
    const glm::vec3 p = plane_->transform().position();
    if (p.x > kLapEnd) plane_->transform().setPosition({kLapStart, 40.0f, p.z});
    engine_.frame(kFrame);
  }

  std::size_t sequencePoolBlocks() { return engine_.sequencePool().blocksAllocated(); }
  plat::Engine& engine() { return engine_; }

 private:
  plat::Engine engine_;
  plat::GameObject* plane_ = nullptr;
};

// Every box volume of the course as a static no-contact-response object, and the
// aeroplane's capsule on a body, with the settings our physics world uses.
class BareCourse {
 public:
  explicit BareCourse(plat::Engine& engine)
      : dispatcher_(&configuration_), world_(&dispatcher_, &broadphase_, &solver_, &configuration_) {
    world_.setForceUpdateAllAabbs(false);
    std::vector<plat::BoxCollider*> boxes;
    for (plat::GameObject* root : engine.world().roots()) root->getComponentsInChildren<plat::BoxCollider>(boxes);
    for (plat::BoxCollider* box : boxes) {
      if (!box->isActiveAndEnabled()) continue;
      const glm::vec3 half = box->size * 0.5f;
      shapes_.push_back(std::make_unique<btBoxShape>(btVector3(half.x, half.y, half.z)));
      const glm::vec3 at = box->gameObject().transform().position() + box->center;
      auto volume = std::make_unique<btCollisionObject>();
      volume->setCollisionShape(shapes_.back().get());
      volume->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(at.x, at.y, at.z)));
      volume->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
      world_.addCollisionObject(volume.get());
      volume->forceActivationState(ISLAND_SLEEPING);
      volumes_.push_back(std::move(volume));
    }
    plane_ = std::make_unique<btRigidBody>(1.0f, nullptr, &planeShape_);
    plane_->forceActivationState(DISABLE_DEACTIVATION);
    world_.addRigidBody(plane_.get());
    plane_->setGravity(btVector3(0, -9.81f, 0));
    plane_->setCenterOfMassTransform(btTransform(btQuaternion::getIdentity(), btVector3(kLapStart, 40, 250)));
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
    if (plane_->getWorldTransform().getOrigin().x() > kLapEnd)
      plane_->setCenterOfMassTransform(btTransform(btQuaternion::getIdentity(), btVector3(kLapStart, 40, 250)));
    world_.stepSimulation(static_cast<btScalar>(kFrame), 1, static_cast<btScalar>(kFrame));
    return dispatcher_.getNumManifolds();
  }

 private:
  btDefaultCollisionConfiguration configuration_;
  btCollisionDispatcher dispatcher_;
  btDbvtBroadphase broadphase_;
  btSequentialImpulseConstraintSolver solver_;
  btDiscreteDynamicsWorld world_;
  btCapsuleShapeZ planeShape_{3.0f, 10.0f};
  std::vector<std::unique_ptr<btBoxShape>> shapes_;
  std::vector<std::unique_ptr<btCollisionObject>> volumes_;
  std::unique_ptr<btRigidBody> plane_;
};

void BM_RaceFrame(benchmark::State& state) {
  Race race(true);
  const std::size_t blocksBefore = race.sequencePoolBlocks();
  const std::uint64_t before = diagnostics::allocationCount();
  for (auto _ : state) race.frame();
  const auto allocations = static_cast<double>(diagnostics::allocationCount() - before);
  state.counters["allocs_per_frame"] = benchmark::Counter(allocations, benchmark::Counter::kAvgIterations);
  state.counters["sequence_pool_blocks_added"] = static_cast<double>(race.sequencePoolBlocks() - blocksBefore);
}
BENCHMARK(BM_RaceFrame);

void BM_BareBulletStepOfTheCourse(benchmark::State& state) {
  // Every volume the course starts with, before any gate has closed.
  Race race(false);
  BareCourse course(race.engine());
  for (int i = 0; i < 200; ++i) course.step();
  const std::uint64_t before = diagnostics::allocationCount();
  for (auto _ : state) benchmark::DoNotOptimize(course.step());
  const auto allocations = static_cast<double>(diagnostics::allocationCount() - before);
  state.counters["allocs_per_step"] = benchmark::Counter(allocations, benchmark::Counter::kAvgIterations);
  state.counters["volumes"] = static_cast<double>(course.volumeCount());
}
BENCHMARK(BM_BareBulletStepOfTheCourse);

}  // namespace

BENCHMARK_MAIN();
