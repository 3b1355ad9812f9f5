#pragma once

namespace plat {
class ComponentRegistry;
}

namespace presentation {

// Registers the race texts, the water and scenery motion and the music scripts.
void registerPresentationComponents(plat::ComponentRegistry& registry);

}  // namespace presentation
