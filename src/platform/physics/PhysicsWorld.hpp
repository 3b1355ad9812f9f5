#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/physics/BodyDesc.hpp"
#include "platform/physics/ColliderDesc.hpp"
#include "platform/physics/PhysicsHandle.hpp"
#include "platform/physics/Pose.hpp"
#include "platform/physics/TriggerEvent.hpp"

namespace plat {

struct BodySlot;
struct ColliderSlot;

// Rigid bodies, their colliders and standalone static volumes over Bullet,
// stepped at a fixed rate, with trigger enters and exits reported per step.
//
// Handles that have gone stale (their body or collider removed) are ignored by
// every call, and read as defaults.
class PhysicsWorld {
 public:
  PhysicsWorld();
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // One step of dt seconds (nothing for dt <= 0). Afterwards triggerEvents()
  // lists what entered and left trigger volumes during this step, in order.
  void step(float dt);
  const std::vector<TriggerEvent>& triggerEvents() const { return events_; }

  // Bullet keeps a new standing volume among its moving objects until two of its
  // broadphase passes have gone by, then moves it to its tree of resting ones, which
  // allocates; its pair cache and the ghosts' overlap lists grow as pairs first form,
  // and a body leaving the resting tree allocates again. Settling makes those passes
  // now for the volumes added since the last time, makes the pairs' room, and files
  // the bodies and their ghosts among the moving objects (nothing when no collider has
  // joined since), so that a scene's set-up pays for all of it rather than its first steps.
  void settle();

  // Gravity for every body that uses it; (0, -9.81, 0) to begin with.
  void setGravity(const glm::vec3& gravity);
  glm::vec3 gravity() const { return gravity_; }

  BodyId addBody(const BodyDesc& desc);
  // Removes the body with all its colliders; no trigger exits follow.
  void removeBody(BodyId body);
  bool contains(BodyId body) const;

  void setUseGravity(BodyId body, bool use);
  bool usesGravity(BodyId body) const;
  void setVelocity(BodyId body, const glm::vec3& velocity);
  glm::vec3 velocity(BodyId body) const;
  // Moving or turning a body between steps is part of its motion over the next
  // step: the volumes it sweeps through on the way see it enter and leave.
  void setPosition(BodyId body, const glm::vec3& position);
  void setRotation(BodyId body, const glm::quat& rotation);
  // Both at once, as setPosition then setRotation would.
  void setPose(BodyId body, const Pose& pose);
  Pose pose(BodyId body) const;
  // The pose's position alone, without working out its rotation.
  glm::vec3 position(BodyId body) const;
  // A force that acts over the next step only.
  void addForce(BodyId body, const glm::vec3& force);

  // A collider on a body; an invalid handle when the body is unknown.
  ColliderId addCollider(BodyId body, const ColliderDesc& desc);
  // A collider that stands alone at a world pose and never moves by itself.
  ColliderId addStaticCollider(const Pose& world, const ColliderDesc& desc);
  // Removing or disabling a collider gives no trigger exits; enabling it again
  // gives an enter on the next step for every overlap that exists by then.
  // Disabling and enabling allocate nothing once the collider has been enabled.
  void removeCollider(ColliderId collider);
  void setColliderEnabled(ColliderId collider, bool enabled);
  bool colliderEnabled(ColliderId collider) const;
  bool contains(ColliderId collider) const;
  // Places a standalone collider anew (no sweep: it is simply there now).
  void setStaticPose(ColliderId collider, const Pose& world);

 private:
  ColliderId insertCollider(ColliderSlot slot, bool enabled);
  void attach(ColliderId id, ColliderSlot& collider);
  void detach(ColliderId id, ColliderSlot& collider);
  void leave(ColliderId id, ColliderSlot& collider);
  void join(ColliderSlot& collider, int group, int mask);
  void filterOut(ColliderSlot& collider);
  void refreshMass(BodySlot& body);
  void followBodies();
  void makeRoomForPairs();
  void keepMoversMoving();
  void countSolids(const ColliderSlot& collider, int change);
  void refreshContactFree();

  // Bullet's world, the bodies and colliders in it and the trigger tracking: only
  // this world's implementation file sees Bullet.
  struct Parts;
  std::unique_ptr<Parts> parts_;
  std::vector<TriggerEvent> events_;
  glm::vec3 gravity_{0.0f, -9.81f, 0.0f};
  bool unsettled_ = false;
  bool unpaired_ = false;  // colliders have joined Bullet since the pair cache last made room
  // What can touch: with one body at most and no standing solid enabled, nothing can.
  bool volumesSwitchedOn_ = false;  // since the ghosts' leaves were last refitted exactly
  int bodyCount_ = 0;
  int standingSolids_ = 0;
};

}  // namespace plat
