#pragma once

#include <glm/vec4.hpp>

namespace plat {

// The tints a control gives its target graphic in each state; the graphic's own
// colour is multiplied by the tint of the control's current state.
struct ColourBlock {
  glm::vec4 normal{1.0f, 1.0f, 1.0f, 1.0f};
  glm::vec4 pressed{0.784f, 0.784f, 0.784f, 1.0f};
  glm::vec4 disabled{0.784f, 0.784f, 0.784f, 0.5f};
};

}  // namespace plat
