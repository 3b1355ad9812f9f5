#pragma once

namespace plat {

class ComponentRegistry;

// Registers the sound components for scene files.
void registerAudioComponents(ComponentRegistry& registry);

}  // namespace plat
