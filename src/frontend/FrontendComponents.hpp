#pragma once

namespace plat {
class ComponentRegistry;
}

namespace frontend {

// Registers the main menu's, the loading screen's, the back button's and the pause
// scripts for scene files.
void registerFrontendComponents(plat::ComponentRegistry& registry);

}  // namespace frontend
