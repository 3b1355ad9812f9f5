#pragma once

#include <optional>
#include <string_view>

namespace plat {

// Where particles leave from, in the emitter's own space:
//  - Cone: a disc of `radius` across the emitter's forward axis (+z), each particle
//    heading forward and out, up to `angle` degrees off the axis at the disc's rim;
//  - Sphere: anywhere within a ball of `radius`, heading straight out from its centre.
enum class ParticleShape { Cone, Sphere };

// The names scene files use: "cone", "sphere".
std::optional<ParticleShape> particleShapeNamed(std::string_view name);

}  // namespace plat
