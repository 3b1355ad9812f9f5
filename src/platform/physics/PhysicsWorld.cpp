#include "platform/physics/PhysicsWorld.hpp"

#include <algorithm>
#include <memory>
#include <utility>

#include <BulletCollision/CollisionDispatch/btGhostObject.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

#include "platform/physics/BodySlot.hpp"
#include "platform/physics/BulletConvert.hpp"
#include "platform/physics/BulletWorld.hpp"
#include "platform/physics/ColliderSlot.hpp"
#include "platform/physics/CollisionGroups.hpp"
#include "platform/physics/SlotArray.hpp"
#include "platform/physics/TriggerTracker.hpp"

namespace plat {
namespace {

constexpr float kMinimumMass = 1e-4f;
constexpr float kMinimumExtent = 1e-3f;

// Also turns NaN into the minimum.
float atLeast(float value, float minimum) { return value >= minimum ? value : minimum; }

std::unique_ptr<btConvexShape> makeShape(const ColliderShape& shape) {
  struct Maker {
    std::unique_ptr<btConvexShape> operator()(const BoxShape& box) const {
      const btVector3 half(atLeast(box.halfExtents.x, kMinimumExtent), atLeast(box.halfExtents.y, kMinimumExtent),
                           atLeast(box.halfExtents.z, kMinimumExtent));
      return std::make_unique<btBoxShape>(half);
    }
    std::unique_ptr<btConvexShape> operator()(const CapsuleShape& capsule) const {
      const float radius = atLeast(capsule.radius, kMinimumExtent);
      // Bullet measures the straight part only, between the centres of the caps.
      const float straight = atLeast(capsule.height - 2.0f * radius, 0.0f);
      switch (capsule.axis) {
        case CapsuleAxis::X: return std::make_unique<btCapsuleShapeX>(radius, straight);
        case CapsuleAxis::Z: return std::make_unique<btCapsuleShapeZ>(radius, straight);
        case CapsuleAxis::Y: break;
      }
      return std::make_unique<btCapsuleShape>(radius, straight);
    }
  };
  return std::visit(Maker{}, static_cast<const ColliderShape::Alternatives&>(shape));
}

ColliderSlot makeSlot(const ColliderDesc& desc) {
  ColliderSlot slot;
  slot.shape = makeShape(desc.shape);
  slot.local = toBullet(desc.local);
  slot.trigger = desc.isTrigger;
  return slot;
}

void eraseValue(std::vector<std::uint32_t>& values, std::uint32_t value) {
  values.erase(std::remove(values.begin(), values.end(), value), values.end());
}

void eraseValue(std::vector<ColliderId>& values, ColliderId value) {
  values.erase(std::remove(values.begin(), values.end(), value), values.end());
}

}  // namespace

struct PhysicsWorld::Parts {
  // Bodies and colliders are declared before the Bullet world, which is thus
  // destroyed first, while the objects it still holds exist.
  SlotArray<BodySlot, BodyTag> bodies;
  ColliderSlots colliders;
  BulletWorld bullet;
  TriggerTracker tracker;
  std::vector<std::uint32_t> movers;  // indices of the enabled colliders on bodies
};

PhysicsWorld::PhysicsWorld() : parts_(std::make_unique<Parts>()) {
  parts_->movers.reserve(8);
  events_.reserve(64);
}

PhysicsWorld::~PhysicsWorld() = default;

bool PhysicsWorld::contains(BodyId body) const { return parts_->bodies.find(body) != nullptr; }
bool PhysicsWorld::contains(ColliderId collider) const { return parts_->colliders.find(collider) != nullptr; }

void PhysicsWorld::step(float dt) {
  events_.clear();
  if (!(dt > 0.0f)) return;
  parts_->bullet.dynamics().stepSimulation(dt, 1, dt);
  followBodies();
  parts_->tracker.collect(parts_->colliders, parts_->movers, events_);
  for (std::uint32_t index : parts_->movers) {
    ColliderSlot& c = parts_->colliders.at(index);
    c.previous = c.current;
  }
}

void PhysicsWorld::settle() {
  if (unsettled_) {
    unsettled_ = false;
    for (int pass = 0; pass < btDbvtBroadphase::STAGECOUNT; ++pass)
      parts_->bullet.broadphase().calculateOverlappingPairs(&parts_->bullet.dispatcher());
  }
  if (unpaired_) {
    unpaired_ = false;
    makeRoomForPairs();
    keepMoversMoving();
  }
}

// The pair cache and each ghost's list of overlaps grow as pairs first form, which
// would be in play, as a moving body meets a scene's volumes. Every pair that a
// collider on a body could ever have is made here and taken out again, last first,
// so that both keep their room and hold exactly what they held, in the same order.
void PhysicsWorld::makeRoomForPairs() {
  // Switched-off colliders are in the broadphase too, filtered out: let every pair
  // form while room is made.
  struct EveryPair : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy*, btBroadphaseProxy*) const override { return true; }
  } everyPair;
  btOverlappingPairCache& cache = *parts_->bullet.broadphase().getOverlappingPairCache();
  const int held = cache.getNumOverlappingPairs();
  cache.setOverlapFilterCallback(&everyPair);
  parts_->colliders.forEach([&](ColliderSlot& mover) {
    if (!mover.inWorld || !mover.onBody()) return;
    parts_->colliders.forEach([&](ColliderSlot& volume) {
      if (!volume.inWorld || !volume.trigger || volume.body == mover.body) return;
      btBroadphaseProxy* a = mover.object->getBroadphaseHandle();
      btBroadphaseProxy* b = volume.object->getBroadphaseHandle();
      if (cache.findPair(a, b) == nullptr) cache.addOverlappingPair(a, b);
    });
  });
  cache.setOverlapFilterCallback(nullptr);
  // The new pairs follow those held; taken out last first, nothing else moves.
  while (cache.getNumOverlappingPairs() > held) {
    const btBroadphasePair& last = cache.getOverlappingPairArray()[cache.getNumOverlappingPairs() - 1];
    cache.removeOverlappingPair(last.m_pProxy0, last.m_pProxy1, &parts_->bullet.dispatcher());
  }
}

// Bullet files a broadphase object that has not moved for two passes among the
// resting ones, as it does a body and its colliders' ghosts before their first step;
// moving them back then allocates tree nodes. Refitting each to the bounds it has, in
// the order a step does (bodies in Bullet's step, then the ghosts), moves them among
// the moving ones now, where they stay, since every step refits them.
void PhysicsWorld::keepMoversMoving() {
  parts_->bodies.forEach([&](BodySlot& b) { parts_->bullet.dynamics().updateSingleAabb(b.body.get()); });
  parts_->colliders.forEach([&](ColliderSlot& c) {
    if (!c.inWorld || !c.onBody()) return;
    btBroadphaseProxy* proxy = c.object->getBroadphaseHandle();
    parts_->bullet.broadphase().setAabbForceUpdate(proxy, proxy->m_aabbMin, proxy->m_aabbMax,
                                                   &parts_->bullet.dispatcher());
  });
}

namespace {

// Whether a ghost's broadphase leaf has grown far past what its sweep needs: a plain
// update keeps a leaf that still contains the new bounds, so after one long sweep
// (a teleport) the ghost would go on proposing the whole course.
bool leafOutgrown(btBroadphaseProxy* proxy, const btVector3& low, const btVector3& high, btScalar prediction) {
  const btDbvtVolume& leaf = static_cast<btDbvtProxy*>(proxy)->leaf->volume;
  const btVector3 needed = (high - low) * (2.0f + prediction) + btVector3(1.0f, 1.0f, 1.0f);
  const btVector3 held = leaf.Maxs() - leaf.Mins();
  return held.x() > needed.x() || held.y() > needed.y() || held.z() > needed.z();
}

}  // namespace

void PhysicsWorld::followBodies() {
  // The ghosts' bounds cover each collider's whole sweep, so the broadphase
  // proposes every volume passed on the way, however thin. A plain update lets the
  // leaf reach a few steps ahead, as a body's does, so that the tree is refitted and
  // searched only every few steps; every volume it proposes is confirmed by the
  // tracking's own test. A leaf grown from a long sweep is refitted exactly, and so
  // is every leaf after a volume has been switched on: the broadphase pairs a leaf
  // only as it is refitted, and the volume's own leaf stays where it is.
  btDbvtBroadphase& broadphase = parts_->bullet.broadphase();
  for (std::uint32_t index : parts_->movers) {
    ColliderSlot& c = parts_->colliders.at(index);
    c.placeOn(c.carrier->getWorldTransform());
    c.object->setWorldTransform(c.current);
    // The sweep starts where the last step ended (or tracking began), whose bounds are known.
    c.previousMin = c.boundsMin = c.currentMin;
    c.previousMax = c.boundsMax = c.currentMax;
    c.shape->getAabb(c.current, c.currentMin, c.currentMax);
    c.boundsMin.setMin(c.currentMin);
    c.boundsMax.setMax(c.currentMax);
    btBroadphaseProxy* proxy = c.object->getBroadphaseHandle();
    if (volumesSwitchedOn_ || leafOutgrown(proxy, c.boundsMin, c.boundsMax, broadphase.m_prediction))
      broadphase.setAabbForceUpdate(proxy, c.boundsMin, c.boundsMax, &parts_->bullet.dispatcher());
    else
      broadphase.setAabb(proxy, c.boundsMin, c.boundsMax, &parts_->bullet.dispatcher());
  }
  volumesSwitchedOn_ = false;
}

void PhysicsWorld::setGravity(const glm::vec3& gravity) {
  gravity_ = gravity;
  parts_->bodies.forEach([&](BodySlot& b) {
    if (b.useGravity) b.body->setGravity(toBullet(gravity_));
  });
}

BodyId PhysicsWorld::addBody(const BodyDesc& desc) {
  BodySlot slot;
  slot.mass = atLeast(desc.mass, kMinimumMass);
  slot.useGravity = desc.useGravity;
  slot.compound = std::make_unique<btCompoundShape>(false);
  btRigidBody::btRigidBodyConstructionInfo info(slot.mass, nullptr, slot.compound.get());
  info.m_startWorldTransform = toBullet(desc.pose);
  info.m_linearDamping = std::clamp(atLeast(desc.linearDamping, 0.0f), 0.0f, 1.0f);
  slot.body = std::make_unique<btRigidBody>(info);
  btRigidBody& body = *slot.body;
  // Gravity is ours to switch per body; the world must not reset it.
  body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
  // A body that may not turn never spins, and the gyroscopic term of a body that
  // does not spin is nothing: not working it out every step changes nothing.
  if (!desc.rotationAllowed.x && !desc.rotationAllowed.y && !desc.rotationAllowed.z)
    body.setFlags(body.getFlags() & ~BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY);
  body.setAngularFactor(btVector3(desc.rotationAllowed.x ? 1 : 0, desc.rotationAllowed.y ? 1 : 0,
                                  desc.rotationAllowed.z ? 1 : 0));
  body.forceActivationState(DISABLE_DEACTIVATION);
  refreshMass(slot);
  parts_->bullet.dynamics().addRigidBody(&body, collision_groups::kBody, collision_groups::kBodyMask);
  body.setGravity(slot.useGravity ? toBullet(gravity_) : btVector3(0, 0, 0));
  ++bodyCount_;
  refreshContactFree();
  return parts_->bodies.insert(std::move(slot));
}

void PhysicsWorld::removeBody(BodyId id) {
  BodySlot* b = parts_->bodies.find(id);
  if (b == nullptr) return;
  for (ColliderId c : std::exchange(b->colliders, {})) removeCollider(c);
  parts_->bullet.dynamics().removeRigidBody(b->body.get());
  parts_->bodies.erase(id);
  --bodyCount_;
  refreshContactFree();
}

void PhysicsWorld::setUseGravity(BodyId id, bool use) {
  BodySlot* b = parts_->bodies.find(id);
  // Scripts set it every frame; the body's gravity follows the world's already.
  if (b == nullptr || b->useGravity == use) return;
  b->useGravity = use;
  b->body->setGravity(use ? toBullet(gravity_) : btVector3(0, 0, 0));
}

bool PhysicsWorld::usesGravity(BodyId id) const {
  const BodySlot* b = parts_->bodies.find(id);
  return b != nullptr && b->useGravity;
}

void PhysicsWorld::setVelocity(BodyId id, const glm::vec3& velocity) {
  if (BodySlot* b = parts_->bodies.find(id)) b->body->setLinearVelocity(toBullet(velocity));
}

glm::vec3 PhysicsWorld::velocity(BodyId id) const {
  const BodySlot* b = parts_->bodies.find(id);
  return b != nullptr ? fromBullet(b->body->getLinearVelocity()) : glm::vec3(0.0f);
}

void PhysicsWorld::setPosition(BodyId id, const glm::vec3& position) {
  BodySlot* b = parts_->bodies.find(id);
  if (b == nullptr) return;
  btTransform t = b->body->getWorldTransform();
  t.setOrigin(toBullet(position));
  parts_->bullet.dynamics().placeBody(*b->body, t);
}

void PhysicsWorld::setRotation(BodyId id, const glm::quat& rotation) {
  BodySlot* b = parts_->bodies.find(id);
  if (b == nullptr) return;
  btTransform t = b->body->getWorldTransform();
  t.setRotation(toBullet(rotation));
  parts_->bullet.dynamics().placeBody(*b->body, t);
}

void PhysicsWorld::setPose(BodyId id, const Pose& pose) {
  BodySlot* b = parts_->bodies.find(id);
  if (b == nullptr) return;
  // Both parts are replaced: nothing of the old transform needs copying first.
  parts_->bullet.dynamics().placeBody(*b->body, toBullet(pose));
}

Pose PhysicsWorld::pose(BodyId id) const {
  const BodySlot* b = parts_->bodies.find(id);
  return b != nullptr ? fromBullet(b->body->getWorldTransform()) : Pose{};
}

glm::vec3 PhysicsWorld::position(BodyId id) const {
  const BodySlot* b = parts_->bodies.find(id);
  return b != nullptr ? fromBullet(b->body->getWorldTransform().getOrigin()) : glm::vec3(0.0f);
}

void PhysicsWorld::addForce(BodyId id, const glm::vec3& force) {
  // Bullet clears accumulated forces at the end of every step.
  if (BodySlot* b = parts_->bodies.find(id)) b->body->applyCentralForce(toBullet(force));
}

ColliderId PhysicsWorld::addCollider(BodyId bodyId, const ColliderDesc& desc) {
  BodySlot* b = parts_->bodies.find(bodyId);
  if (b == nullptr) return {};
  ColliderSlot slot = makeSlot(desc);
  slot.body = bodyId;
  slot.carrier = b->body.get();
  // Room for every volume it can be in at once, set aside now rather than in play.
  slot.inside.reserve(32);
  slot.object = std::make_unique<btGhostObject>();
  slot.object->setCollisionShape(slot.shape.get());
  slot.object->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE | btCollisionObject::CF_STATIC_OBJECT);
  const ColliderId id = insertCollider(std::move(slot), desc.enabled);
  b->colliders.push_back(id);
  return id;
}

ColliderId PhysicsWorld::addStaticCollider(const Pose& world, const ColliderDesc& desc) {
  ColliderSlot slot = makeSlot(desc);
  slot.object = std::make_unique<btCollisionObject>();
  slot.object->setCollisionShape(slot.shape.get());
  slot.object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                                 (desc.isTrigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
  slot.placeOn(toBullet(world));
  slot.previous = slot.current;
  slot.object->setWorldTransform(slot.current);
  slot.shape->getAabb(slot.current, slot.boundsMin, slot.boundsMax);
  return insertCollider(std::move(slot), desc.enabled);
}

ColliderId PhysicsWorld::insertCollider(ColliderSlot slot, bool enabled) {
  const ColliderId id = parts_->colliders.insert(std::move(slot));
  ColliderSlot& c = *parts_->colliders.find(id);
  c.object->setUserIndex(static_cast<int>(id.index));
  if (enabled) {
    attach(id, c);
  } else {
    // Into Bullet now, filtered out, so that switching it on in play allocates nothing.
    c.object->forceActivationState(c.onBody() ? DISABLE_SIMULATION : ISLAND_SLEEPING);
    join(c, 0, 0);
  }
  return id;
}

void PhysicsWorld::removeCollider(ColliderId id) {
  ColliderSlot* c = parts_->colliders.find(id);
  if (c == nullptr) return;
  leave(id, *c);
  if (BodySlot* b = parts_->bodies.find(c->body)) eraseValue(b->colliders, id);
  parts_->colliders.erase(id);
}

void PhysicsWorld::setColliderEnabled(ColliderId id, bool enabled) {
  ColliderSlot* c = parts_->colliders.find(id);
  if (c == nullptr || c->enabled == enabled) return;
  if (enabled) {
    attach(id, *c);
  } else {
    detach(id, *c);
  }
}

bool PhysicsWorld::colliderEnabled(ColliderId id) const {
  const ColliderSlot* c = parts_->colliders.find(id);
  return c != nullptr && c->enabled;
}

void PhysicsWorld::setStaticPose(ColliderId id, const Pose& world) {
  ColliderSlot* c = parts_->colliders.find(id);
  if (c == nullptr || c->onBody()) return;
  c->placeOn(toBullet(world));
  c->previous = c->current;
  c->object->setWorldTransform(c->current);
  c->shape->getAabb(c->current, c->boundsMin, c->boundsMax);
  if (c->inWorld) parts_->bullet.dynamics().updateSingleAabb(c->object.get());
}

// Switching a collider off and on again must not allocate (gates do it mid-race), so
// its Bullet object joins the world once and is then only filtered: a disabled one
// keeps its broadphase node but belongs to no group, so no pair with it can form.
void PhysicsWorld::join(ColliderSlot& c, int group, int mask) {
  btCollisionObject* object = c.object.get();
  if (!c.inWorld) {
    parts_->bullet.dynamics().addCollisionObject(object, group, mask);
    c.inWorld = true;
    unsettled_ = unsettled_ || !c.onBody();
    unpaired_ = true;
    return;
  }
  btBroadphaseProxy* proxy = object->getBroadphaseHandle();
  proxy->m_collisionFilterGroup = group;
  proxy->m_collisionFilterMask = mask;
}

void PhysicsWorld::filterOut(ColliderSlot& c) {
  btBroadphaseProxy* proxy = c.object->getBroadphaseHandle();
  proxy->m_collisionFilterGroup = 0;
  proxy->m_collisionFilterMask = 0;
  // Also drops the pair from the ghosts that had it, through the ghost pair callback.
  parts_->bullet.broadphase().getOverlappingPairCache()->removeOverlappingPairsContainingProxy(proxy, &parts_->bullet.dispatcher());
}

void PhysicsWorld::attach(ColliderId id, ColliderSlot& c) {
  namespace groups = collision_groups;
  btCollisionObject* object = c.object.get();
  c.enabled = true;
  countSolids(c, 1);
  if (!c.onBody()) {
    if (c.trigger) {
      join(c, groups::kVolume, groups::kVolumeMask);
    } else {
      join(c, groups::kStaticSolid, groups::kStaticSolidMask);
    }
    // Asleep, a static object costs nothing per step; it still meets moving ones.
    object->forceActivationState(ISLAND_SLEEPING);
    volumesSwitchedOn_ = volumesSwitchedOn_ || c.trigger;
    return;
  }
  BodySlot& b = *parts_->bodies.find(c.body);
  // Tracking starts here: the collider has swept nothing yet.
  c.placeOn(b.body->getWorldTransform());
  c.previous = c.current;
  object->setWorldTransform(c.current);
  c.shape->getAabb(c.current, c.boundsMin, c.boundsMax);
  c.currentMin = c.boundsMin;
  c.currentMax = c.boundsMax;
  if (!c.trigger) {
    b.compound->addChildShape(c.local, c.shape.get());
    refreshMass(b);
  }
  // The ghost takes no part in the simulation; we set its bounds ourselves.
  object->forceActivationState(DISABLE_SIMULATION);
  join(c, c.trigger ? groups::kTriggerMoverGroup : groups::kMover,
       c.trigger ? groups::kTriggerMoverMask : groups::kSolidMoverMask);
  if (c.inWorld)
    parts_->bullet.broadphase().setAabbForceUpdate(object->getBroadphaseHandle(), c.boundsMin, c.boundsMax,
                                           &parts_->bullet.dispatcher());
  parts_->movers.push_back(id.index);
}

void PhysicsWorld::detach(ColliderId id, ColliderSlot& c) {
  if (!c.enabled) return;
  c.enabled = false;
  countSolids(c, -1);
  filterOut(c);
  if (c.onBody()) {
    BodySlot& b = *parts_->bodies.find(c.body);
    if (!c.trigger) {
      b.compound->removeChildShape(c.shape.get());
      refreshMass(b);
    }
    c.inside.clear();
    eraseValue(parts_->movers, id.index);
  }
  // Whoever was inside this volume forgets it, silently.
  if (c.trigger) {
    for (std::uint32_t index : parts_->movers) eraseValue(parts_->colliders.at(index).inside, id);
  }
}

void PhysicsWorld::countSolids(const ColliderSlot& c, int change) {
  if (c.onBody() || c.trigger) return;
  standingSolids_ += change;
  refreshContactFree();
}

void PhysicsWorld::refreshContactFree() {
  parts_->bullet.dynamics().setContactFree(bodyCount_ <= 1 && standingSolids_ == 0);
}

void PhysicsWorld::leave(ColliderId id, ColliderSlot& c) {
  detach(id, c);
  if (c.inWorld) parts_->bullet.dynamics().removeCollisionObject(c.object.get());
  c.inWorld = false;
}

void PhysicsWorld::refreshMass(BodySlot& b) {
  btVector3 inertia(0, 0, 0);
  if (b.compound->getNumChildShapes() > 0) b.compound->calculateLocalInertia(b.mass, inertia);
  b.body->setMassProps(b.mass, inertia);
  b.body->updateInertiaTensor();
}

}  // namespace plat
