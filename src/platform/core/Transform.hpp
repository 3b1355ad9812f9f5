#pragma once

#include <cstdint>

#include <glm/fwd.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace plat {

class GameObject;
class ScaleWatcher;
struct WorldPose;

// Position, rotation and scale of an object relative to its parent, with world
// read-outs through the parent chain. Rotations follow the conventions of Math.hpp.
//
// Every file that reaches an object includes this header, so it declares the
// rotations and matrices only (glm/fwd.hpp) and holds the rotation as its four
// components: a caller that reads or sets one includes glm's quaternion itself.
class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}

  GameObject& gameObject() const { return *owner_; }
  Transform* parent() const;

  const glm::vec3& localPosition() const { return localPosition_; }
  glm::quat localRotation() const;
  const glm::vec3& localScale() const { return localScale_; }
  void setLocalPosition(const glm::vec3& p);
  void setLocalRotation(const glm::quat& q);
  void setLocalScale(const glm::vec3& s);
  // Told whenever setLocalScale changes the scale (bit for bit); one watcher at most.
  void watchScale(ScaleWatcher* watcher) { scaleWatcher_ = watcher; }
  const ScaleWatcher* scaleWatcher() const { return scaleWatcher_; }

  glm::vec3 position() const;
  glm::quat rotation() const;
  void setPosition(const glm::vec3& world);
  void setRotation(const glm::quat& world);

  // World rotation as Euler angles, each in [0, 360).
  glm::vec3 eulerAngles() const;
  // eulerAngles().x alone, at a fraction of the cost.
  float eulerAngleX() const;
  void setEulerAngles(const glm::vec3& degrees);
  glm::vec3 localEulerAngles() const;
  void setLocalEulerAngles(const glm::vec3& degrees);

  // Rotates about the object's own axes by the given Euler angles (degrees).
  void rotateSelf(const glm::vec3& degrees);
  // The same by a turn already made from the angles (eulerToQuat), for a caller that
  // keeps one it turns by again.
  void rotateSelf(const glm::quat& turn);

  glm::vec3 forward() const;
  glm::vec3 right() const;
  glm::vec3 up() const;

  // Local-to-world matrix (scale, rotation, translation through every ancestor).
  glm::mat4 localToWorld() const;
  // localToWorld() and rotation() at once, for a reader that needs both.
  WorldPose worldPose() const;

  // Counts every change of this transform or of an ancestor's; systems that mirror
  // the pose (physics) compare it to know when to push the pose again.
  std::uint64_t version() const;

 private:
  void touched() { ++ownVersion_; }
  glm::mat4 localMatrix() const;

  GameObject* owner_;
  glm::vec3 localPosition_{0.0f};
  glm::vec4 localRotation_{0.0f, 0.0f, 0.0f, 1.0f};  // x, y, z, w: the identity
  glm::vec3 localScale_{1.0f};
  std::uint64_t ownVersion_ = 0;
  ScaleWatcher* scaleWatcher_ = nullptr;
};

}  // namespace plat
