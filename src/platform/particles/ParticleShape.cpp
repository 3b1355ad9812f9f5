/*
 * Matches shape names exactly, so "Cone" with a capital gives nullopt.
 */
#include "platform/particles/ParticleShape.hpp"

namespace plat {

std::optional<ParticleShape> particleShapeNamed(std::string_view name) {
  if (name == "cone") return ParticleShape::Cone;
  if (name == "sphere") return ParticleShape::Sphere;
  return std::nullopt;
}

}  // namespace plat
