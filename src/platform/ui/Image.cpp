#include "platform/ui/Image.hpp"

namespace plat {

void Image::appendDrawItems(const Placement& placement, std::vector<UiDrawItem>& out) const {
  UiDrawItem item;
  item.kind = UiDrawItem::Kind::Image;
  item.rect = placement.screenRect();
  item.colour = drawnColour();
  item.sprite = sprite;
  item.imageType = sprite != nullptr ? imageType : ImageType::Simple;
  if (item.imageType == ImageType::Tiled) item.tileSize = sprite->size * glm::abs(placement.scale);
  out.push_back(item);
}

}  // namespace plat
