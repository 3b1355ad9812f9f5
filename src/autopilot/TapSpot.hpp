#pragma once

#include <optional>

#include <glm/vec2.hpp>

namespace plat {
class Engine;
class GameObject;
}  // namespace plat

namespace autopilot {

// The middle of a control as the latest layout placed it, once the control is on
// show and nothing lies over it there: where a finger would press it.
std::optional<glm::vec2> tapSpotOf(plat::Engine& engine, plat::GameObject* control);

}  // namespace autopilot
