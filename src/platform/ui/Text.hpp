#pragma once

#include <cstdint>
#include <string>

#include "platform/ui/Alignment.hpp"
#include "platform/ui/Graphic.hpp"

namespace plat {

// A text label: UTF-8 text in the element's rectangle. fontSize is in canvas units.
// Shown or hidden with the component's enabled flag.
class Text : public Graphic {
 public:
  // Room for a line set aside with the label, so that rewriting it in play (a clock, a
  // score) through assignment or formatCompositeInto reuses it instead of allocating.
  static constexpr std::size_t kRoom = 64;

  Text() {
    colour = glm::vec4(0.196f, 0.196f, 0.196f, 1.0f);
    text.reserve(kRoom);
  }

  std::string text;
  float fontSize = 14.0f;
  HorizontalAlignment alignment = HorizontalAlignment::Left;
  VerticalAlignment verticalAlignment = VerticalAlignment::Top;
  bool bold = false;
  // Above 0, the text keeps to one line in its rectangle: it shrinks down to this size
  // (canvas units), and past that it ends with an ellipsis; a text entry's shows the
  // part around its caret instead. For names and numbers, whose length varies.
  float minFontSize = 0.0f;

  // Where a focused text entry shows its caret: a byte offset into text, or -1.
  void setCaret(std::int32_t byteOffset) { caret_ = byteOffset; }
  std::int32_t caret() const { return caret_; }

  void appendDrawItems(const Placement& placement, std::vector<UiDrawItem>& out) const override;

 private:
  std::int32_t caret_ = -1;
};

}  // namespace plat
