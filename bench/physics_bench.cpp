// One physics step of a race course: 300 gate volumes and the aeroplane flying
// through them, through our PhysicsWorld and through a bare Bullet world.
#include <cstdlib>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include "platform/physics/PhysicsWorld.hpp"
#include "diagnostics/AllocationCounter.hpp"

namespace {

// Course and BareCourse lay out the same gates from the constants below and offer the same step,
// so the runCourse template can drive either. A step sets the aeroplane's speed again, sends it
// back to the start if it has passed the end, and then advances the simulation once. The returned
// count differs, trigger events for one and contact manifolds for the other, and serves only to
// keep the work from being optimised away. runCourse flies a full lap before it reads the
// allocation count.
constexpr float kStep = 0.02f;
constexpr float kSpeed = 160.0f;
constexpr int kGatesPerLane = 150;
constexpr float kGateSpacing = 100.0f;
constexpr float kFirstGateX = 100.0f;
// The aeroplane flies along z = 0. The second lane's gates span z from 230 to 270, so they add to
// the world's load without being flown through.
constexpr float kLanes[] = {0.0f, 250.0f};
// Past the last gate the aeroplane starts the course over, sweeping back through
// every gate of its lane in that one step.
constexpr float kCourseEnd = kFirstGateX + kGatesPerLane * kGateSpacing;
// The course ends at 100 + 150 * 100 = 15100 and a step covers 3.2 units, which gives 4718 whole
// steps. The 2 added cover the cut-off fraction and the restart.
constexpr int kStepsPerLap = static_cast<int>(kCourseEnd / (kSpeed * kStep)) + 2;
// Gates are 2 units thick, less than the 3.2 of one step, but the 8-unit hull still overlaps each
// for about three steps.
const btVector3 kGateHalfExtents(1.0f, 30.0f, 20.0f);

class Course {
 public:
  Course() {
    for (float lane : kLanes) {
      for (int i = 0; i < kGatesPerLane; ++i) {
        plat::ColliderDesc gate;
        gate.shape = plat::BoxShape{glm::vec3(kGateHalfExtents.x(), kGateHalfExtents.y(), kGateHalfExtents.z())};
        gate.isTrigger = true;
        world_.addStaticCollider(plat::Pose{{kFirstGateX + i * kGateSpacing, 0.0f, lane}, {1, 0, 0, 0}}, gate);
      }
    }
    plat::BodyDesc plane;
    plane.useGravity = false;
    plane_ = world_.addBody(plane);
    plat::ColliderDesc hull;
    hull.shape = plat::CapsuleShape{1.0f, 8.0f, plat::CapsuleAxis::X};
    world_.addCollider(plane_, hull);
  }

  std::size_t step() {
    // Set on every step, so the speed stays the same whatever the last step did to it.
    world_.setVelocity(plane_, {kSpeed, 0.0f, 0.0f});
    if (world_.pose(plane_).position.x > kCourseEnd) world_.setPosition(plane_, {0.0f, 0.0f, 0.0f});
    world_.step(kStep);
    return world_.triggerEvents().size();
  }

 private:
  plat::PhysicsWorld world_;
  plat::BodyId plane_;
};

// The same course as plain Bullet objects: static no-contact-response boxes and a
// capsule body, with Bullet's defaults or with the settings PhysicsWorld uses.
class BareCourse {
 public:
  explicit BareCourse(bool tuned) : dispatcher_(&configuration_), world_(&dispatcher_, &broadphase_, &solver_, &configuration_) {
    // Bullet by default recomputes the bounds of every object on each step; when tuned, it does so
    // only for active ones.
    world_.setForceUpdateAllAabbs(!tuned);
    for (float lane : kLanes) {
      for (int i = 0; i < kGatesPerLane; ++i) {
        auto gate = std::make_unique<btCollisionObject>();
        gate->setCollisionShape(&gateShape_);
        gate->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(kFirstGateX + i * kGateSpacing, 0, lane)));
        gate->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
        world_.addCollisionObject(gate.get());
        // Static objects start out active, so without this the gates would still have their bounds
        // refreshed.
        if (tuned) gate->forceActivationState(ISLAND_SLEEPING);
        gates_.push_back(std::move(gate));
      }
    }
    // No inertia is given, so Bullet takes it as zero and contacts cannot turn the body.
    plane_ = std::make_unique<btRigidBody>(1.0f, nullptr, &planeShape_);
    plane_->forceActivationState(DISABLE_DEACTIVATION);
    world_.addRigidBody(plane_.get());
    // Has to follow addRigidBody, which gives the body the world's gravity.
    plane_->setGravity(btVector3(0, 0, 0));
  }
  BareCourse(const BareCourse&) = delete;
  BareCourse& operator=(const BareCourse&) = delete;

  // The gates and the body are destroyed before world_, whose own destructor walks the objects it
  // still holds, so they must be taken out first.
  ~BareCourse() {
    world_.removeRigidBody(plane_.get());
    for (auto& gate : gates_) world_.removeCollisionObject(gate.get());
  }

  int step() {
    plane_->setLinearVelocity(btVector3(kSpeed, 0, 0));
    if (plane_->getWorldTransform().getOrigin().x() > kCourseEnd) {
      plane_->setCenterOfMassTransform(btTransform::getIdentity());
    }
    // The fixed step equals the time passed in, so each call makes one substep and interpolates
    // nothing.
    world_.stepSimulation(kStep, 1, kStep);
    return dispatcher_.getNumManifolds();
  }

 private:
  // The order of these members matters: the world is built from the four above it and must be
  // destroyed before them.
  btDefaultCollisionConfiguration configuration_;
  btCollisionDispatcher dispatcher_;
  btDbvtBroadphase broadphase_;
  btSequentialImpulseConstraintSolver solver_;
  btDiscreteDynamicsWorld world_;
  btBoxShape gateShape_{kGateHalfExtents};
  // Bullet's height leaves out the round ends: 6 + 2 * 1 = 8, the length given to Course's hull.
  btCapsuleShapeX planeShape_{1.0f, 6.0f};
  std::vector<std::unique_ptr<btCollisionObject>> gates_;
  std::unique_ptr<btRigidBody> plane_;
};

template <typename World>
void runCourse(benchmark::State& state, World& course) {
  // A whole lap and a restart first, so that every buffer has reached its size.
  for (int i = 0; i < kStepsPerLap + 10; ++i) course.step();
  const std::uint64_t before = diagnostics::allocationCount();
  for (auto _ : state) benchmark::DoNotOptimize(course.step());
  const auto allocations = static_cast<double>(diagnostics::allocationCount() - before);
  state.counters["allocs_per_step"] = benchmark::Counter(allocations, benchmark::Counter::kAvgIterations);
}

void BM_PhysicsWorldCourse(benchmark::State& state) {
  Course course;
  runCourse(state, course);
}
BENCHMARK(BM_PhysicsWorldCourse);

void BM_BareBulletCourse(benchmark::State& state) {
  BareCourse course(false);
  runCourse(state, course);
}
BENCHMARK(BM_BareBulletCourse);

void BM_BareBulletCourseSleepingVolumes(benchmark::State& state) {
  BareCourse course(true);
  runCourse(state, course);
}
BENCHMARK(BM_BareBulletCourseSleepingVolumes);

}  // namespace

BENCHMARK_MAIN();
