#pragma once

namespace plat {
class ComponentRegistry;
}

namespace gates {

// Registers the gate scripts for scene files.
void registerGateComponents(plat::ComponentRegistry& registry);

}  // namespace gates
