#pragma once

#include <cstdint>
#include <string_view>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/ui/Alignment.hpp"
#include "platform/ui/Rect.hpp"

namespace plat {

struct Sprite;

// One thing the interface renderer draws, in the order of the draw list (bottom
// first). Everything is already in screen pixels and final colours.
struct UiDrawItem {
  enum class Kind { Image, Text };
  Kind kind = Kind::Image;
  Rect rect;                      // pixels, origin bottom-left, y up
  glm::vec4 colour{1.0f};         // the graphic's colour times its control's tint
  // Images.
  const Sprite* sprite = nullptr;  // null: a plain quad of the colour
  ImageType imageType = ImageType::Simple;
  glm::vec2 tileSize{0.0f};       // pixels covered by one repeat of a tiled sprite
  glm::vec4 border{0.0f};         // a sliced sprite's borders: left, bottom, right, top in sprite pixels
  glm::vec4 drawnBorder{0.0f};    // and the screen pixels they cover
  // Texts: the string stays valid until its text is next changed.
  std::string_view text;
  float fontSize = 0.0f;          // pixels
  float minFontSize = 0.0f;       // pixels; above 0 the text fits its rectangle (see Text)
  HorizontalAlignment alignment = HorizontalAlignment::Left;
  VerticalAlignment verticalAlignment = VerticalAlignment::Top;
  bool bold = false;
  std::int32_t caret = -1;        // byte offset of a text entry's caret, -1 for none
};

}  // namespace plat
