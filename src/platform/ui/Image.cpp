/*
 * Turns an image into a single draw item, working out tile size or border widths in screen pixels
 * from the element's placement.
 */
#include "platform/ui/Image.hpp"

#include <algorithm>

#include <glm/common.hpp>

namespace plat {

namespace {

// The screen pixels a sliced image's borders cover, shrunk alike when the rectangle is
// too small for them.
glm::vec4 drawnBorder(const glm::vec4& border, float pixelsPerUnit, const glm::vec2& scale, const glm::vec2& size) {
  // Zero or a negative value counts as 1, which avoids dividing by zero.
  const float perUnit = pixelsPerUnit > 0.0f ? pixelsPerUnit : 1.0f;
  const glm::vec2 s = glm::abs(scale) / perUnit;
  const glm::vec4 drawn{border.x * s.x, border.y * s.y, border.z * s.x, border.w * s.y};
  const float across = drawn.x + drawn.z;
  const float down = drawn.y + drawn.w;
  // The tighter direction sets one factor for all four borders. Borders of 40 and 40 across a
  // width of 60 give 60 / 80 = 0.75, and the vertical borders shrink by 0.75 too.
  float fit = 1.0f;
  if (across > size.x) fit = std::min(fit, size.x / across);
  if (down > size.y) fit = std::min(fit, size.y / down);
  return drawn * fit;
}

}  // namespace

void Image::appendDrawItems(const Placement& placement, std::vector<UiDrawItem>& out) const {
  UiDrawItem item;
  item.kind = UiDrawItem::Kind::Image;
  item.rect = placement.screenRect();
  item.colour = drawnColour();
  item.sprite = sprite;
  // Without a sprite the type falls back to Simple, so the tiled branch can read the sprite's
  // size.
  item.imageType = sprite != nullptr ? imageType : ImageType::Simple;
  if (item.imageType == ImageType::Tiled) item.tileSize = sprite->size * glm::abs(placement.scale);
  if (item.imageType == ImageType::Sliced) {
    item.border = glm::max(border, glm::vec4(0.0f));
    item.drawnBorder = drawnBorder(item.border, pixelsPerUnit, placement.scale, item.rect.size());
  }
  out.push_back(item);
}

}  // namespace plat
