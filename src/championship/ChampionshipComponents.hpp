#pragma once

namespace plat {
class ComponentRegistry;
}

namespace championship {

// Registers the results screen's script for scene files.
void registerChampionshipComponents(plat::ComponentRegistry& registry);

}  // namespace championship
