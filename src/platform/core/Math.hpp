#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace plat {

// The game's conventions: y up, left-handed, angles in degrees. Euler angles are
// applied in the order z, then x, then y (about fixed axes), so that heading is the
// outermost rotation. A positive rotation about x lowers the nose; a heading of 90
// degrees about y points forward (+z) along +x.
glm::quat eulerToQuat(const glm::vec3& degrees);

// Euler angles of a rotation, each in [0, 360).
glm::vec3 quatToEuler(const glm::quat& q);
// quatToEuler(q).x alone, for a caller that needs only the pitch.
float quatToEulerX(const glm::quat& q);

// An angle in degrees brought into [0, 360).
float wrapDegrees(float degrees);

// The projection of v onto the direction of onNormal (zero for a zero normal).
glm::vec3 project(const glm::vec3& v, const glm::vec3& onNormal);

inline float lerp(float a, float b, float t) { return a + (b - a) * t; }
inline glm::vec3 lerp(const glm::vec3& a, const glm::vec3& b, float t) { return a + (b - a) * t; }

}  // namespace plat
