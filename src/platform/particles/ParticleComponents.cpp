/*
 * Describes ParticleSystem to the scene registry: the names by which scene files reach its
 * settings and operations.
 */
#include "platform/particles/ParticleComponents.hpp"

#include "platform/particles/ParticleShapeFieldTraits.hpp"
#include "platform/particles/ParticleSystem.hpp"
#include "platform/scene/ComponentRegistry.hpp"

namespace plat {

void registerParticleComponents(ComponentRegistry& registry) {
  // The strings are what scene files contain, so changing one breaks the files that use it, while
  // a C++ member can be renamed freely. maxParticles goes through its setter and has a lower bound
  // of 0; the fields name data members directly. The shape field needs the FieldTraits
  // specialisation included above.
  registry.add<ParticleSystem>("ParticleSystem")
      .property("maxParticles", &ParticleSystem::setMaxParticles)
      .within(0, INT32_MAX)
      .field("duration", &ParticleSystem::duration)
      .field("looping", &ParticleSystem::looping)
      .field("playOnAwake", &ParticleSystem::playOnAwake)
      .field("emissionRate", &ParticleSystem::emissionRate)
      .field("burst", &ParticleSystem::burst)
      .field("startLifetime", &ParticleSystem::startLifetime)
      .field("startSpeed", &ParticleSystem::startSpeed)
      .field("startSize", &ParticleSystem::startSize)
      .field("endSize", &ParticleSystem::endSize)
      .field("startColour", &ParticleSystem::startColour)
      .field("endColour", &ParticleSystem::endColour)
      .field("gravity", &ParticleSystem::gravity)
      .field("shape", &ParticleSystem::shape)
      .field("angle", &ParticleSystem::angle)
      .field("radius", &ParticleSystem::radius)
      .method("Play", &ParticleSystem::play)
      .method("Stop", &ParticleSystem::stop);
}

}  // namespace plat
