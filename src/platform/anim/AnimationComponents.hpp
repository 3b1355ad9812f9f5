#pragma once

namespace plat {

class ComponentRegistry;

// Makes "Animation" (clips, default clip, play on awake; operations "Play", "Stop")
// and "Animator" (a state machine) available to scene files.
void registerAnimationComponents(ComponentRegistry& registry);

}  // namespace plat
