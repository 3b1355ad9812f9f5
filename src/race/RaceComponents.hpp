#pragma once

namespace plat {
class ComponentRegistry;
}

namespace race {

// Registers the aeroplane's and the steering control's scripts for scene files.
void registerRaceComponents(plat::ComponentRegistry& registry);

}  // namespace race
