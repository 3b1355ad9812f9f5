#pragma once

#include "platform/ui/Alignment.hpp"
#include "platform/ui/Graphic.hpp"
#include "platform/ui/Sprite.hpp"

namespace plat {

// A picture filling the element's rectangle: the sprite tinted by the colour, or a
// plain quad of the colour when there is no sprite. A tiled image repeats its sprite
// at one canvas unit per sprite pixel.
class Image : public Graphic {
 public:
  Sprite* sprite = nullptr;
  ImageType imageType = ImageType::Simple;

  void appendDrawItems(const Placement& placement, std::vector<UiDrawItem>& out) const override;
};

}  // namespace plat
