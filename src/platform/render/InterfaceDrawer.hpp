#pragma once

#include <optional>
#include <vector>

#include "platform/render/Font.hpp"
#include "platform/render/TextFit.hpp"
#include "platform/render/UiBatch.hpp"
#include "platform/ui/UiDrawItem.hpp"

namespace plat {

class TextureCache;

// Turns the interface's draw list into quads and text for the batch: images with
// their sprites (plain quads without one), texts in DejaVu Sans (bold where asked)
// aligned in their rectangles (fitted to them where the text asks, see Text), and a
// text entry's caret. The draw list counts y up
// from the bottom of the screen, the batch down from the top.
class InterfaceDrawer {
 public:
  InterfaceDrawer(std::optional<gfx::Font> regular, std::optional<gfx::Font> bold)
      : regular_(std::move(regular)), bold_(std::move(bold)) {}

  void add(const std::vector<UiDrawItem>& items, float screenHeight, TextureCache& textures, gfx::UiBatch& batch);

 private:
  void addImage(const UiDrawItem& item, float screenHeight, TextureCache& textures, gfx::UiBatch& batch);
  void addText(const UiDrawItem& item, float screenHeight, gfx::UiBatch& batch);
  gfx::Font* fontFor(const UiDrawItem& item);

  std::optional<gfx::Font> regular_;
  std::optional<gfx::Font> bold_;
  gfx::FittedText fitted_;  // reused: the batch lays each text out as it is added
};

}  // namespace plat
