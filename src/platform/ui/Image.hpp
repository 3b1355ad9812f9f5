#pragma once

#include <glm/vec4.hpp>

#include "platform/ui/Alignment.hpp"
#include "platform/ui/Graphic.hpp"
#include "platform/ui/Sprite.hpp"

namespace plat {

// A picture filling the element's rectangle: the sprite tinted by the colour, or a
// plain quad of the colour when there is no sprite. A tiled image repeats its sprite
// at one canvas unit per sprite pixel. A sliced image keeps the sprite's borders
// (left, bottom, right, top, in sprite pixels) at pixelsPerUnit sprite pixels per
// canvas unit and stretches only what lies between them, so that one rounded frame
// fits every size; a rectangle too small for its borders shrinks all four alike,
// which keeps round corners round.
class Image : public Graphic {
 public:
  Sprite* sprite = nullptr;
  ImageType imageType = ImageType::Simple;
  glm::vec4 border{0.0f};
  float pixelsPerUnit = 1.0f;

  void appendDrawItems(const Placement& placement, std::vector<UiDrawItem>& out) const override;
};

}  // namespace plat
