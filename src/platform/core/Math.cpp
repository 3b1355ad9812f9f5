#include "platform/core/Math.hpp"

#include <cmath>
#include <cstring>

namespace plat {

namespace {
bool isPositiveZero(float f) {
  const float kZero = 0.0f;
  return std::memcmp(&f, &kZero, sizeof f) == 0;
}

// The turn about one axis. For +0 it is the identity to the bit (the sine of +0 is +0
// and its cosine 1, so every part is exact), made without asking the library for them:
// a heading alone or a pitch and heading without roll would otherwise pay for three.
glm::quat turnAbout(float radians, float degrees, const glm::vec3& axis) {
  return isPositiveZero(degrees) ? glm::quat(1.0f, 0.0f, 0.0f, 0.0f) : glm::angleAxis(radians, axis);
}
}  // namespace

glm::quat eulerToQuat(const glm::vec3& degrees) {
  // No turn at all (a body steered straight asks for one every step):
  // the same bits as the product below gives for three positive zeros, without its sines.
  const glm::vec3 kNoTurn(0.0f);
  if (std::memcmp(&degrees, &kNoTurn, sizeof degrees) == 0) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
  const glm::vec3 r = glm::radians(degrees);
  const glm::quat qx = turnAbout(r.x, degrees.x, glm::vec3(1, 0, 0));
  // A turn about x alone (the aeroplane's pitch, applied every frame): the other two
  // factors are exact identities, and multiplying by them leaves the x turn with its
  // zero parts positive, bit for bit, while its sine and cosine are finite and non-zero.
  const glm::vec2 others(degrees.y, degrees.z);
  const glm::vec2 kNoOtherTurn(0.0f);
  if (std::memcmp(&others, &kNoOtherTurn, sizeof others) == 0 && std::isfinite(qx.x) && qx.x != 0.0f &&
      qx.w != 0.0f)
    return glm::normalize(glm::quat(qx.w, qx.x, 0.0f, 0.0f));
  const glm::quat qy = turnAbout(r.y, degrees.y, glm::vec3(0, 1, 0));
  const glm::quat qz = turnAbout(r.z, degrees.z, glm::vec3(0, 0, 1));
  return glm::normalize(qy * qx * qz);
}

float wrapDegrees(float degrees) {
  // Already in range, as read-back angles mostly are: fmod would return it unchanged.
  if (degrees >= 0.0f && degrees < 360.0f) return degrees;
  float d = std::fmod(degrees, 360.0f);
  if (d < 0.0f) d += 360.0f;
  // fmod of a tiny negative number can round up to exactly 360.
  if (d >= 360.0f) d -= 360.0f;
  return d;
}

namespace {
// The sine of the x angle of a unit rotation: minus the matrix element at row 1,
// column 2, worked out as glm::mat3_cast does, so that both readings agree to the bit.
float sineOfX(const glm::quat& unit) {
  const float m12 = 2.0f * (unit.y * unit.z - unit.w * unit.x);
  return glm::clamp(-m12, -1.0f, 1.0f);
}
}  // namespace

glm::vec3 quatToEuler(const glm::quat& q) {
  // R = Ry * Rx * Rz; read the angles back from the matrix elements.
  const glm::quat unit = glm::normalize(q);
  const glm::mat3 m = glm::mat3_cast(unit);
  // glm is column-major: m[col][row].
  const float sx = sineOfX(unit);
  const float x = std::asin(sx);
  float y = 0.0f;
  float z = 0.0f;
  if (std::abs(sx) < 0.9999f) {
    y = std::atan2(m[2][0], m[2][2]);  // m02, m22
    z = std::atan2(m[0][1], m[1][1]);  // m10, m11
  } else {
    // Looking straight up or down: heading and roll share one axis; keep roll at 0.
    y = std::atan2(-m[0][2], m[0][0]);  // -m20, m00
  }
  return {wrapDegrees(glm::degrees(x)), wrapDegrees(glm::degrees(y)), wrapDegrees(glm::degrees(z))};
}

float quatToEulerX(const glm::quat& q) { return wrapDegrees(glm::degrees(std::asin(sineOfX(glm::normalize(q))))); }

glm::vec3 project(const glm::vec3& v, const glm::vec3& onNormal) {
  const float len2 = glm::dot(onNormal, onNormal);
  if (len2 < 1e-12f) return glm::vec3(0.0f);
  return onNormal * (glm::dot(v, onNormal) / len2);
}

}  // namespace plat
