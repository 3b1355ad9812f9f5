#pragma once

namespace plat {

class ComponentRegistry;

// Makes "ParticleSystem" (its settings; operations "Play", "Stop") available to scene files.
void registerParticleComponents(ComponentRegistry& registry);

}  // namespace plat
