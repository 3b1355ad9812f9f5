/*
 * Turns a label into one draw item for the renderer, with its sizes converted to screen pixels.
 */
#include "platform/ui/Text.hpp"

namespace plat {

void Text::appendDrawItems(const Placement& placement, std::vector<UiDrawItem>& out) const {
  UiDrawItem item;
  item.kind = UiDrawItem::Kind::Text;
  item.rect = placement.screenRect();
  item.colour = drawnColour();
  item.text = text;
  // At 2 pixels per unit, the default 14 units become 28 pixels.
  item.fontSize = fontSize * placement.pixelsPerUnit();
  item.minFontSize = minFontSize * placement.pixelsPerUnit();
  item.alignment = alignment;
  item.verticalAlignment = verticalAlignment;
  item.bold = bold;
  item.caret = caret_;
  out.push_back(item);
}

}  // namespace plat
