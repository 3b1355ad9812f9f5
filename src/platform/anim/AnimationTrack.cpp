#include "platform/anim/AnimationTrack.hpp"

#include <algorithm>

namespace plat {

namespace {
// The slope at key i from its neighbours; flat at the first and last key.
glm::vec4 slopeAt(const std::vector<Keyframe>& keys, std::size_t i) {
  if (i == 0 || i + 1 >= keys.size()) return glm::vec4(0.0f);
  const float span = keys[i + 1].time - keys[i - 1].time;
  if (span <= 0.0f) return glm::vec4(0.0f);
  return (keys[i + 1].value - keys[i - 1].value) / span;
}
}  // namespace

glm::vec4 AnimationTrack::sample(float time) const {
  if (keys.empty()) return glm::vec4(0.0f);
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  // First key after `time`: the segment is [next - 1, next].
  const auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                      [](float t, const Keyframe& k) { return t < k.time; });
  const auto next = static_cast<std::size_t>(after - keys.begin());
  const Keyframe& a = keys[next - 1];
  const Keyframe& b = keys[next];
  const float span = b.time - a.time;
  if (span <= 0.0f) return b.value;
  const float s = (time - a.time) / span;
  if (!smooth) return a.value + (b.value - a.value) * s;
  // Cubic Hermite segment.
  const float s2 = s * s;
  const float s3 = s2 * s;
  const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
  const float h10 = s3 - 2.0f * s2 + s;
  const float h01 = -2.0f * s3 + 3.0f * s2;
  const float h11 = s3 - s2;
  return h00 * a.value + h10 * span * slopeAt(keys, next - 1) + h01 * b.value + h11 * span * slopeAt(keys, next);
}

}  // namespace plat
