#pragma once

namespace plat {

class ComponentRegistry;

// Registers bodies and colliders for scene files.
void registerPhysicsComponents(ComponentRegistry& registry);

}  // namespace plat
