#pragma once

#include <cstdint>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace plat {

class GameObject;

// Position, rotation and scale of an object relative to its parent, with world
// read-outs through the parent chain. Rotations follow the conventions of Math.hpp.
class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}

  GameObject& gameObject() const { return *owner_; }
  Transform* parent() const;

  const glm::vec3& localPosition() const { return localPosition_; }
  const glm::quat& localRotation() const { return localRotation_; }
  const glm::vec3& localScale() const { return localScale_; }
  void setLocalPosition(const glm::vec3& p);
  void setLocalRotation(const glm::quat& q);
  void setLocalScale(const glm::vec3& s);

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

  glm::vec3 forward() const;
  glm::vec3 right() const;
  glm::vec3 up() const;

  // Local-to-world matrix (scale, rotation, translation through every ancestor).
  glm::mat4 localToWorld() const;

  // Counts every change of this transform or of an ancestor's; systems that mirror
  // the pose (physics) compare it to know when to push the pose again.
  std::uint64_t version() const;

 private:
  void touched() { ++ownVersion_; }

  GameObject* owner_;
  glm::vec3 localPosition_{0.0f};
  glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 localScale_{1.0f};
  std::uint64_t ownVersion_ = 0;
};

}  // namespace plat
