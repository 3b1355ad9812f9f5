/*
 * Stores a pose relative to the parent and works out the world pose on request by recursing up the
 * parent chain; no world value is cached. The world setters convert their argument into the
 * parent's space and go through the local setters, which raise ownVersion_ by way of touched().
 */
#include "platform/core/Transform.hpp"

#include <cstring>

#include <glm/ext/quaternion_float.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/GameObject.hpp"
#include "platform/core/Math.hpp"
#include "platform/core/ScaleWatcher.hpp"

namespace plat {

namespace {
// glm's constructor takes w first, while the stored vector keeps it last.
glm::quat asQuat(const glm::vec4& xyzw) { return glm::quat(xyzw.w, xyzw.x, xyzw.y, xyzw.z); }
glm::vec4 asXyzw(const glm::quat& q) { return glm::vec4(q.x, q.y, q.z, q.w); }
}  // namespace

Transform* Transform::parent() const {
  GameObject* p = owner_->parent();
  return p != nullptr ? &p->transform() : nullptr;
}

void Transform::setLocalPosition(const glm::vec3& p) {
  localPosition_ = p;
  touched();
}
glm::quat Transform::localRotation() const { return asQuat(localRotation_); }
void Transform::setLocalRotation(const glm::quat& q) {
  localRotation_ = asXyzw(glm::normalize(q));
  touched();
}
void Transform::setLocalScale(const glm::vec3& s) {
  // Compared before the assignment overwrites the old scale, and by bytes, so going from 0.0 to
  // -0.0 counts as a change. The watcher is told last, when the new scale can already be read.
  const bool changed = scaleWatcher_ != nullptr && std::memcmp(&s, &localScale_, sizeof s) != 0;
  localScale_ = s;
  touched();
  if (changed) scaleWatcher_->localScaleChanged();
}

glm::vec3 Transform::position() const {
  const Transform* p = parent();
  if (p == nullptr) return localPosition_;
  return glm::vec3(p->localToWorld() * glm::vec4(localPosition_, 1.0f));
}

glm::quat Transform::rotation() const {
  const Transform* p = parent();
  // With the parent on the left, the local rotation applies first. Normalizing at each level keeps
  // rounding errors from building up down the chain.
  return p == nullptr ? localRotation() : glm::normalize(p->rotation() * localRotation());
}

void Transform::setPosition(const glm::vec3& world) {
  const Transform* p = parent();
  if (p == nullptr) {
    setLocalPosition(world);
    return;
  }
  // Undoes the parent's whole matrix, scale included: under an unrotated parent at x = 10 with
  // scale 2, world x 14 becomes local x 2. The matrix must be invertible, so no ancestor may have
  // a zero scale on an axis.
  setLocalPosition(glm::vec3(glm::inverse(p->localToWorld()) * glm::vec4(world, 1.0f)));
}

void Transform::setRotation(const glm::quat& world) {
  const Transform* p = parent();
  setLocalRotation(p == nullptr ? world : glm::inverse(p->rotation()) * world);
}

glm::vec3 Transform::eulerAngles() const { return quatToEuler(rotation()); }
float Transform::eulerAngleX() const { return quatToEulerX(rotation()); }
void Transform::setEulerAngles(const glm::vec3& degrees) { setRotation(eulerToQuat(degrees)); }
glm::vec3 Transform::localEulerAngles() const { return quatToEuler(localRotation()); }
void Transform::setLocalEulerAngles(const glm::vec3& degrees) { setLocalRotation(eulerToQuat(degrees)); }

void Transform::rotateSelf(const glm::vec3& degrees) { rotateSelf(eulerToQuat(degrees)); }
// Multiplying on the right turns about the object's own axes; on the left it would turn about the
// parent's.
void Transform::rotateSelf(const glm::quat& turn) { setLocalRotation(localRotation() * turn); }

glm::vec3 Transform::forward() const { return rotation() * glm::vec3(0, 0, 1); }
glm::vec3 Transform::right() const { return rotation() * glm::vec3(1, 0, 0); }
glm::vec3 Transform::up() const { return rotation() * glm::vec3(0, 1, 0); }

glm::mat4 Transform::localMatrix() const {
  // Translation times rotation times scale, composed directly: every entry the
  // products would make is a single product or a copy, so the numbers are the same
  // (an entry that comes out zero may differ in its sign only), without two whole
  // matrix products per level.
  glm::mat4 m = glm::mat4_cast(localRotation());
  m[0] *= localScale_.x;
  m[1] *= localScale_.y;
  m[2] *= localScale_.z;
  m[3] = glm::vec4(localPosition_, 1.0f);
  return m;
}

glm::mat4 Transform::localToWorld() const {
  const glm::mat4 m = localMatrix();
  const Transform* p = parent();
  return p == nullptr ? m : p->localToWorld() * m;
}

// The counters only grow, so within an unchanged chain two changes cannot cancel out: own 3 and
// parent 2 give 5, and moving the parent gives 6.
std::uint64_t Transform::version() const {
  std::uint64_t v = ownVersion_;
  for (const Transform* p = parent(); p != nullptr; p = p->parent()) v += p->ownVersion_;
  return v;
}

}  // namespace plat
