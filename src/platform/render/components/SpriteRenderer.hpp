#pragma once

#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/core/Component.hpp"

namespace plat {

// A flat picture in the world, in its object's xy plane. In tiled mode the texture
// repeats every `tileSize` units across the drawn `size`, so changing the size (the
// water's swell) shows more or less of the pattern instead of stretching it.
class SpriteRenderer : public Component {
 public:
  std::string texture;  // below the assets folder
  glm::vec4 color{1.0f};
  glm::vec2 size{1.0f};
  glm::vec2 pivot{0.5f};
  bool tiled = false;
  glm::vec2 tileSize{1.0f};
  bool transparent = false;

  glm::vec2 drawnSize() const { return size; }
  void setDrawnSize(glm::vec2 s) { size = s; }

 protected:
  void onEnable() override;
  void onDisable() override;
};

}  // namespace plat
