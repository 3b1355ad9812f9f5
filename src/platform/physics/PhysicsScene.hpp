#pragma once

#include <vector>

#include "platform/physics/PhysicsWorld.hpp"

namespace plat {

class Collider;
class RigidBody;

// The scene's bodies and volumes in the physics world, and the fixed step that
// moves them: push the poses code has changed, step, write positions back, then
// deliver the step's trigger enters and exits.
//
// A trigger event goes to the behaviours of both objects (the volume's and the
// other collider's), and also to the object of the other collider's body when
// that is another object, so that a script on a vehicle hears about volumes
// its child colliders pass. Each side hears the other collider as its argument.
class PhysicsScene {
 public:
  PhysicsScene() = default;
  PhysicsScene(const PhysicsScene&) = delete;
  PhysicsScene& operator=(const PhysicsScene&) = delete;

  PhysicsWorld& world() { return world_; }

  void step(float dt);
  void settle() { world_.settle(); }

  // Called by the components as they come and go.
  void enable(RigidBody& body);
  void disable(RigidBody& body);
  void enable(Collider& collider);
  // Builds a collider that is off, ready to be switched on without building it then.
  void prepare(Collider& collider);
  void disable(Collider& collider);
  void remove(Collider& collider);

 private:
  // What a collider was built from: its shape and pose on its body, or where it stands.
  struct Placement {
    ColliderDesc desc;
    Pose world;
  };
  struct ColliderEntry {
    ColliderId id;
    Collider* collider = nullptr;
    Placement placement;
  };
  static Placement placementOf(const Collider& c, const RigidBody* body);
  void place(Collider& c, RigidBody* body, const Placement& at);
  Collider* colliderOf(ColliderId id) const;
  void deliver(TriggerPhase phase, Collider& receiverSide, Collider& other);

  PhysicsWorld world_;
  std::vector<RigidBody*> bodies_;
  std::vector<ColliderEntry> colliders_;  // by handle index
};

}  // namespace plat
