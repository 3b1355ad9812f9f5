/*
 * Links rigid body and collider components to their counterparts in the physics world. Each
 * component holds its handle, and a table indexed by the handle's slot leads back from a
 * collider's handle to its component and remembers what it was built from. A collider's handle,
 * its body pointer and its table entry change together, or events would reach the wrong component.
 * Enabling reuses an entry that still matches, while stepping compares transform versions to tell
 * poses set by code from those it wrote itself.
 */
#include "platform/physics/PhysicsScene.hpp"

#include <algorithm>

#include "platform/core/Behaviour.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/physics/ColliderDesc.hpp"
#include "platform/physics/RigidBody.hpp"

namespace plat {

namespace {
// The collider's pose relative to its body's object.
Pose localPoseIn(const Collider& c, const RigidBody& body, const glm::vec3& center) {
  const Transform& bt = body.transform();
  const Transform& ct = c.transform();
  const glm::quat inv = glm::inverse(bt.rotation());
  // The centre goes through the collider's full matrix, then back by the body's position and
  // rotation alone. With the body at (10, 0, 0) turned 90 degrees about Y, a world centre of (10,
  // 0, -2) becomes (2, 0, 0).
  const glm::vec3 worldCenter = glm::vec3(ct.localToWorld() * glm::vec4(center, 1.0f));
  return Pose{inv * (worldCenter - bt.position()), glm::normalize(inv * ct.rotation())};
}

Pose worldPose(const Collider& c, const glm::vec3& center) {
  const Transform& t = c.transform();
  return Pose{glm::vec3(t.localToWorld() * glm::vec4(center, 1.0f)), t.rotation()};
}

// The live body on the collider's object or its nearest ancestor with one.
RigidBody* bodyAbove(const Collider& c) {
  for (const GameObject* o = &c.gameObject(); o != nullptr; o = o->parent()) {
    // The nearest RigidBody ends the search even when it has no body in the world: the collider
    // then stands alone rather than joining a body further up.
    if (RigidBody* b = o->getComponent<RigidBody>()) return b->body().valid() ? b : nullptr;
  }
  return nullptr;
}

bool sameShape(const ColliderShape& a, const ColliderShape& b) {
  // Past this check both hold the same alternative, so what is not a box is read as a capsule; a
  // third kind of shape would need its own branch here.
  if (a.index() != b.index()) return false;
  if (const auto* box = std::get_if<BoxShape>(&a)) return box->halfExtents == std::get<BoxShape>(b).halfExtents;
  const auto& ca = std::get<CapsuleShape>(a);
  const auto& cb = std::get<CapsuleShape>(b);
  return ca.radius == cb.radius && ca.height == cb.height && ca.axis == cb.axis;
}

// Exact comparison: the slightest change counts as a move, and so does a negated quaternion,
// though it is the same rotation. The cost is a rebuild, not a wrong pose.
bool samePose(const Pose& a, const Pose& b) { return a.position == b.position && a.rotation == b.rotation; }
}  // namespace

Collider* PhysicsScene::colliderOf(ColliderId id) const {
  if (!id.valid() || id.index >= colliders_.size()) return nullptr;
  const ColliderEntry& e = colliders_[id.index];
  // Slots are reused, so the whole handle is compared: an old generation finds nothing instead of
  // the slot's new owner.
  return e.id == id ? e.collider : nullptr;
}

void PhysicsScene::place(Collider& c, RigidBody* body, const Placement& at) {
  c.body_ = body;
  c.id_ = body != nullptr ? world_.addCollider(body->body(), at.desc) : world_.addStaticCollider(at.world, at.desc);
  if (!c.id_.valid()) {
    c.body_ = nullptr;
    return;
  }
  // Grows to fit the slot: index 5 in a table of 3 makes it 6 long, and the slots skipped keep
  // null colliders.
  if (colliders_.size() <= c.id_.index) colliders_.resize(c.id_.index + 1);
  colliders_[c.id_.index] = {c.id_, &c, at};
}

PhysicsScene::Placement PhysicsScene::placementOf(const Collider& c, const RigidBody* body) {
  Placement at;
  at.desc.shape = c.shape();
  at.desc.isTrigger = c.isTrigger;
  // Just one of the two poses is filled in; the other keeps its default, so enable can compare
  // both without asking which applies.
  if (body != nullptr)
    at.desc.local = localPoseIn(c, *body, c.center);
  else
    at.world = worldPose(c, c.center);
  return at;
}

// A collider switched off keeps its place in the physics world, so that switching it
// on again, as gates do all race long, allocates nothing; only a collider that has
// changed shape, pose or body since is built anew.
void PhysicsScene::enable(Collider& c) {
  RigidBody* body = bodyAbove(c);
  const Placement at = placementOf(c, body);
  if (c.id_.valid()) {
    // A valid handle was set by place, which also made its table entry, so the index is in range.
    const Placement& was = colliders_[c.id_.index].placement;
    if (c.body_ == body && c.isTrigger == was.desc.isTrigger && sameShape(at.desc.shape, was.desc.shape) &&
        samePose(at.desc.local, was.desc.local) && samePose(at.world, was.world)) {
      world_.setColliderEnabled(c.id_, true);
      return;
    }
    remove(c);
  }
  place(c, body, at);
}

void PhysicsScene::prepare(Collider& c) {
  if (c.id_.valid()) return;
  RigidBody* body = bodyAbove(c);
  Placement at = placementOf(c, body);
  // The enabled flag is not among the things enable compares, so a collider prepared here is later
  // switched on without being rebuilt.
  at.desc.enabled = false;
  place(c, body, at);
}

void PhysicsScene::disable(Collider& c) {
  if (c.id_.valid()) world_.setColliderEnabled(c.id_, false);
}

void PhysicsScene::remove(Collider& c) {
  if (!c.id_.valid()) return;
  world_.removeCollider(c.id_);
  // The entry is found through the handle, so it is emptied before the handle is reset.
  if (c.id_.index < colliders_.size()) colliders_[c.id_.index] = {};
  c.id_ = {};
  c.body_ = nullptr;
}

void PhysicsScene::enable(RigidBody& b) {
  // A second call would add another body and list this one twice.
  if (b.body_.valid()) return;
  BodyDesc desc;
  desc.pose = Pose{b.transform().position(), b.transform().rotation()};
  desc.mass = b.mass;
  desc.linearDamping = b.drag;
  desc.useGravity = b.useGravity;
  desc.rotationAllowed = glm::bvec3(!b.freezeRotation);
  b.body_ = world_.addBody(desc);
  // The body was just built from this pose, so the first step need not push it again.
  b.syncedVersion_ = b.transform().version();
  bodies_.push_back(&b);
  // Colliders below that woke first stand alone for now: move them onto the body
  // (those switched off go there when they are switched on).
  std::vector<Collider*> below;
  b.gameObject().getComponentsInChildren<Collider>(below);
  for (Collider* c : below) {
    if (!c->id_.valid() || c->body_ != nullptr) continue;
    // Read before the removal, which resets the handle this asks about.
    const bool live = world_.colliderEnabled(c->id_);
    remove(*c);
    if (live) place(*c, &b, placementOf(*c, &b));
  }
}

void PhysicsScene::disable(RigidBody& b) {
  if (!b.body_.valid()) return;
  // Removing the body also removes its colliders from the world, so here they only forget their
  // handles; they have no place there until enabled or prepared again.
  for (auto& e : colliders_)
    if (e.collider != nullptr && e.collider->body_ == &b) {
      e.collider->id_ = {};
      e.collider->body_ = nullptr;
      e = {};
    }
  world_.removeBody(b.body_);
  b.body_ = {};
  bodies_.erase(std::remove(bodies_.begin(), bodies_.end(), &b), bodies_.end());
}

void PhysicsScene::step(float dt) {
  for (RigidBody* b : bodies_) {
    const std::uint64_t v = b->transform().version();
    if (v == b->syncedVersion_) continue;
    world_.setPose(b->body_, Pose{b->transform().position(), b->transform().rotation()});
  }
  world_.step(dt);
  for (RigidBody* b : bodies_) {
    // With rotation frozen only the position is written back, which leaves the transform's
    // rotation exactly as code set it.
    if (b->freezeRotation) {
      b->transform().setPosition(world_.position(b->body_));
    } else {
      const Pose p = world_.pose(b->body_);
      b->transform().setPosition(p.position);
      b->transform().setRotation(p.rotation);
    }
    // Taken after the writes above, so that they do not look like a change made by code at the
    // next step.
    b->syncedVersion_ = b->transform().version();
  }
  const std::vector<TriggerEvent>& events = world_.triggerEvents();
  for (std::size_t i = 0; i < events.size(); ++i) {
    // Handlers run inside this loop, so the event is copied and reached by index: no reference or
    // iterator into the list is held across their calls.
    const TriggerEvent e = events[i];
    Collider* trigger = colliderOf(e.trigger);
    Collider* other = colliderOf(e.other);
    // An earlier handler may have removed either collider; its remaining events are then dropped.
    if (trigger == nullptr || other == nullptr) continue;
    deliver(e.phase, *trigger, *other);
    deliver(e.phase, *other, *trigger);
  }
}

void PhysicsScene::deliver(TriggerPhase phase, Collider& receiverSide, Collider& other) {
  auto send = [&](GameObject& o) {
    if (!o.activeInHierarchy()) return;
    for (const auto& comp : o.components()) {
      Behaviour* b = comp->asBehaviour();
      if (b == nullptr) continue;
      if (phase == TriggerPhase::Enter)
        b->onTriggerEnter(other);
      else
        b->onTriggerExit(other);
    }
  };
  GameObject& own = receiverSide.gameObject();
  send(own);
  // When collider and body share an object it has heard the event already, and must not hear it
  // twice.
  if (RigidBody* body = receiverSide.attachedRigidbody(); body != nullptr && &body->gameObject() != &own)
    send(body->gameObject());
}

}  // namespace plat
