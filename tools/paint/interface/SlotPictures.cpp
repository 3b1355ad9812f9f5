#include "Picture.hpp"

namespace paint {
namespace {

// A results slot: plain straight borders and a gradient that only runs downwards, so the
// panel stretches cleanly as a 9-slice.
void drawSlot(Painter& p, Rgba colour) {
  constexpr glm::vec2 min{2, 2};
  constexpr glm::vec2 max{510, 94};
  p.fill(Path::roundedRect(min, max, 22), colour.shaded(0.45f));
  const Path face = Path::roundedRect(min + glm::vec2(3, 3), max - glm::vec2(3, 3), 19);
  p.fill(face, Paint::linear({0, 5}, {0, 91}, {{0, colour.shaded(1.25f)}, {0.5f, colour}, {1, colour.shaded(0.78f)}}));
  p.pushClip(face);
  p.fill(Path::roundedRect({8, 8}, {504, 44}, 16), Paint::vertical(8, Rgba::hex(0xffffff, 0.28f), 44, Rgba::hex(0xffffff, 0.04f)));
  p.popClip();
}

}  // namespace

Pictures slotPictures() {
  return {
      {"sprites/ganhou.png", 512, 96, [](Painter& p) { drawSlot(p, Rgba::hex(0x34b356)); }},
      {"sprites/perdeu.png", 512, 96, [](Painter& p) { drawSlot(p, Rgba::hex(0xd6453f)); }},
      {"sprites/azul.png", 512, 96, [](Painter& p) { drawSlot(p, Rgba::hex(0x3a7fe0)); }},
      {"sprites/slot.png", 512, 96, [](Painter& p) { drawSlot(p, Rgba::hex(0x364156)); }},
  };
}

}  // namespace paint
