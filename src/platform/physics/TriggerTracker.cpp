#include "platform/physics/TriggerTracker.hpp"

#include <algorithm>

#include <BulletCollision/CollisionDispatch/btGhostObject.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include "platform/physics/ConvexContact.hpp"

namespace plat {
namespace {

bool boxesOverlap(const btVector3& minA, const btVector3& maxA, const btVector3& minB, const btVector3& maxB) {
  for (int axis = 0; axis < 3; ++axis) {
    if (minA[axis] > maxB[axis] + kContactSlop) return false;
    if (minB[axis] > maxA[axis] + kContactSlop) return false;
  }
  return true;
}

bool boundsOverlap(const ColliderSlot& a, const ColliderSlot& b) {
  return boxesOverlap(a.boundsMin, a.boundsMax, b.boundsMin, b.boundsMax);
}

// The exact test at one of the mover's poses, skipped when the mover's bounds there
// are apart from all the volume's places over the step (shapes whose bounds do not
// meet cannot touch, and most candidates are only near) or when a box's frame tells.
bool touchesAt(const ColliderSlot& mover, const btTransform& moverPose, const btVector3& moverMin,
               const btVector3& moverMax, const ColliderSlot& volume, const btTransform& volumePose) {
  if (!boxesOverlap(moverMin, moverMax, volume.boundsMin, volume.boundsMax)) return false;
  if (volume.shape->getShapeType() == BOX_SHAPE_PROXYTYPE) {
    const BoxContact seen =
        contactWithBox(*mover.shape, moverPose, static_cast<const btBoxShape&>(*volume.shape), volumePose);
    if (seen != BoxContact::Unsure) return seen == BoxContact::Touching;
  }
  return shapesTouch(*mover.shape, moverPose, *volume.shape, volumePose);
}

// A box volume along the world axes that holds a mover's whole bounds at its end
// pose holds the mover: the exact test could only say so too, at far more cost, and
// a mover spends most of a race inside the course's large volumes.
bool surelyInside(const ColliderSlot& mover, const ColliderSlot& volume) {
  if (!volume.alignedBox) return false;
  const btVector3& half = volume.alignedHalf;
  const btVector3& centre = volume.current.getOrigin();
  const btVector3& low = mover.currentMin;
  const btVector3& high = mover.currentMax;
  for (int axis = 0; axis < 3; ++axis)
    if (low[axis] < centre[axis] - half[axis] || high[axis] > centre[axis] + half[axis]) return false;
  return true;
}

bool contains(const std::vector<ColliderId>& ids, std::size_t count, ColliderId id) {
  return std::find(ids.begin(), ids.begin() + static_cast<std::ptrdiff_t>(count), id) !=
         ids.begin() + static_cast<std::ptrdiff_t>(count);
}

}  // namespace

TriggerTracker::TriggerTracker() { pending_.reserve(64); }

void TriggerTracker::collect(ColliderSlots& colliders, const std::vector<std::uint32_t>& movers,
                             std::vector<TriggerEvent>& events) {
  pending_.clear();
  for (std::uint32_t index : movers) collectFor(colliders, index);
  // Events are timed and ordered only when there are several to order; most steps have none.
  if (pending_.size() > 1) {
    for (TimedEvent& e : pending_) e.time = timeOf(colliders, e);
    std::sort(pending_.begin(), pending_.end(), [](const TimedEvent& a, const TimedEvent& b) {
      return a.time != b.time ? a.time < b.time : a.order < b.order;
    });
  }
  for (const TimedEvent& e : pending_) events.push_back(e.event);
}

void TriggerTracker::collectFor(ColliderSlots& colliders, std::uint32_t moverIndex) {
  ColliderSlot& mover = colliders.at(moverIndex);
  const ColliderId moverId = colliders.handleAt(moverIndex);
  const btGhostObject* ghost = btGhostObject::upcast(mover.object.get());
  const std::size_t known = mover.inside.size();

  // Volumes the mover was not in: it may have entered, or passed right through.
  for (int i = 0; i < ghost->getNumOverlappingObjects(); ++i) {
    const auto volumeIndex = static_cast<std::uint32_t>(ghost->getOverlappingObject(i)->getUserIndex());
    const ColliderSlot& volume = colliders.at(volumeIndex);
    if (!volume.trigger) continue;
    if (volume.onBody()) {
      if (volume.body == mover.body) continue;
      // Two triggers on bodies see each other from both ghosts: one of them judges.
      if (mover.trigger && moverIndex > volumeIndex) continue;
    }
    const ColliderId volumeId = colliders.handleAt(volumeIndex);
    if (contains(mover.inside, known, volumeId)) continue;
    if (!boundsOverlap(mover, volume)) continue;
    if (judge(moverId, moverIndex, mover, volumeId, volumeIndex, volume, false)) mover.inside.push_back(volumeId);
  }

  // Volumes it was in: it may have left. Those are judged even when the
  // broadphase has dropped the pair already.
  for (std::size_t i = 0; i < known; ++i) {
    const ColliderId volumeId = mover.inside[i];
    const ColliderSlot* volume = colliders.find(volumeId);
    if (volume == nullptr || !judge(moverId, moverIndex, mover, volumeId, volumeId.index, *volume, true))
      mover.inside[i] = ColliderId{};
  }
  mover.inside.erase(std::remove(mover.inside.begin(), mover.inside.end(), ColliderId{}), mover.inside.end());
}

bool TriggerTracker::judge(ColliderId moverId, std::uint32_t moverIndex, const ColliderSlot& mover,
                           ColliderId volumeId, std::uint32_t volumeIndex, const ColliderSlot& volume,
                           bool wasInside) {
  const bool isInside = surelyInside(mover, volume) ||
                        touchesAt(mover, mover.current, mover.currentMin, mover.currentMax, volume, volume.current);
  if (wasInside && isInside) return true;
  const auto note = [&](float time, Timing timing, TriggerPhase phase) {
    record(time, timing, phase, volumeId, moverId, moverIndex, volumeIndex);
  };
  if (wasInside) {
    note(1.0f, Timing::Leaving, TriggerPhase::Exit);
    return false;
  }
  // Not known to be inside: already there at the start (a volume switched back
  // on, or a collider that has just appeared), coming in, or passing through.
  if (touchesAt(mover, mover.previous, mover.previousMin, mover.previousMax, volume, volume.previous)) {
    note(0.0f, Timing::Known, TriggerPhase::Enter);
    if (!isInside) note(0.0f, Timing::PassingOut, TriggerPhase::Exit);
    return isInside;
  }
  if (isInside) {
    note(1.0f, Timing::Arriving, TriggerPhase::Enter);
    return true;
  }
  // Neither at the start nor at the end: only a sweep tells whether it passed through.
  const std::optional<float> enterTime = firstTouch({mover.shape.get(), mover.previous, mover.current},
                                                    {volume.shape.get(), volume.previous, volume.current});
  if (!enterTime) return false;
  note(*enterTime, Timing::Known, TriggerPhase::Enter);
  note(*enterTime, Timing::PassingOut, TriggerPhase::Exit);
  return false;
}

void TriggerTracker::record(float time, Timing timing, TriggerPhase phase, ColliderId volume, ColliderId mover,
                            std::uint32_t moverIndex, std::uint32_t volumeIndex) {
  pending_.push_back(
      {time, static_cast<std::uint32_t>(pending_.size()), {phase, volume, mover}, timing, moverIndex, volumeIndex});
}

// An enter is timed by sweeping forward from the step's start; an exit by sweeping
// back from its end, which finds the moment of leaving.
float TriggerTracker::timeOf(ColliderSlots& colliders, const TimedEvent& e) {
  if (e.timing == Timing::Known) return e.time;
  const ColliderSlot& mover = colliders.at(e.mover);
  const ColliderSlot& volume = colliders.at(e.volume);
  if (e.timing == Timing::Arriving)
    return firstTouch({mover.shape.get(), mover.previous, mover.current},
                      {volume.shape.get(), volume.previous, volume.current})
        .value_or(1.0f);
  const float otherwise = e.timing == Timing::Leaving ? 1.0f : e.time;
  const float exit = 1.0f - firstTouch({mover.shape.get(), mover.current, mover.previous},
                                       {volume.shape.get(), volume.current, volume.previous})
                                .value_or(1.0f - otherwise);
  return e.timing == Timing::Leaving ? exit : std::max(otherwise, exit);
}

}  // namespace plat
