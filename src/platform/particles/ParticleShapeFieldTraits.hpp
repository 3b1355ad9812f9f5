/*
 * Lets scene files set a ParticleShape: check() and apply() both use particleShapeNamed(), so they
 * agree on the names.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/particles/ParticleShape.hpp"
#include "platform/scene/FieldTraits.hpp"

namespace plat {

// A particle shape in scene files: "cone" or "sphere".
template <>
struct FieldTraits<ParticleShape> {
  static constexpr bool kReference = false;
  // The && keeps text() from being called on a value that is not a string.
  static std::string check(const nlohmann::json& v, const ComponentRegistry&) {
    return fieldtraits::expect(fieldtraits::isString(v) && particleShapeNamed(fieldtraits::text(v)), "\"cone\" or \"sphere\"");
  }
  static void apply(ParticleShape& f, const nlohmann::json& v, SceneContext&) {
    // An unknown name falls back to Cone instead of throwing.
    f = particleShapeNamed(fieldtraits::text(v)).value_or(ParticleShape::Cone);
  }
  static void referencedPaths(const nlohmann::json&, std::vector<std::string>&) {}
};

}  // namespace plat
