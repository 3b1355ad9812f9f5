/*
 * Draws shapes by carrying them to pixels, covering them with a mask and blending the paint
 * through it. fill and shadow build one mask per wrap offset, and paintMask multiplies it by the
 * current clip and looks colours up in drawing units through the inverse transform.
 */
#include "raster/Painter.hpp"

#include <cmath>

namespace paint {

Painter::Painter(Canvas& canvas) : canvas_(canvas) {}

void Painter::setWrap(bool x, bool y) {
  wrapX_ = x;
  wrapY_ = y;
}

std::vector<glm::vec2> Painter::wrapOffsets() const {
  const float w = static_cast<float>(canvas_.width());
  const float h = static_cast<float>(canvas_.height());
  std::vector<glm::vec2> offsets;
  for (int j = wrapY_ ? -1 : 0; j <= (wrapY_ ? 1 : 0); ++j) {
    for (int i = wrapX_ ? -1 : 0; i <= (wrapX_ ? 1 : 0); ++i) offsets.emplace_back(i * w, j * h);
  }
  return offsets;
}

void Painter::fill(const Path& path, const Paint& paint, float opacity) {
  for (glm::vec2 offset : wrapOffsets()) {
    // The wrap offset is applied after the transform because it is in pixels.
    const Affine toPixels = Affine::translate(offset) * transform_;
    const Mask mask = Mask::cover(path.transformed(toPixels), canvas_.box());
    paintMask(mask, paint, toPixels.inverse(), opacity);
  }
}

void Painter::shadow(const Path& path, glm::vec2 offset, float blur, Rgba colour) {
  // The root of the determinant is the transform's average scale. At scale 0.5 a blur of 6 gives a
  // radius of 6 * 0.5 / 3 = 1.
  const float scale = std::sqrt(std::fabs(transform_.a * transform_.d - transform_.b * transform_.c));
  const int radius = static_cast<int>(std::lround(blur * scale / 3));
  for (glm::vec2 wrap : wrapOffsets()) {
    const Affine toPixels = Affine::translate(wrap) * transform_ * Affine::translate(offset);
    // The limits grow by the blur's reach, so a shape just off the canvas still casts its shadow
    // onto it.
    const Mask mask = Mask::cover(path.transformed(toPixels), canvas_.box().grown(3 * radius)).blurred(radius);
    paintMask(mask, colour, toPixels.inverse(), 1);
  }
}

void Painter::pushClip(const Path& path) {
  Mask mask = Mask::cover(path.transformed(transform_), canvas_.box());
  // The top clip already includes those below it, so clipAt reads just that one.
  if (!clips_.empty()) mask.intersect(clips_.back());
  clips_.push_back(std::move(mask));
}

void Painter::popClip() { clips_.pop_back(); }

float Painter::clipAt(int x, int y) const { return clips_.empty() ? 1.0f : clips_.back().at(x, y); }

void Painter::paintMask(const Mask& mask, const Paint& paint, const Affine& toDrawing, float opacity) {
  const PixelBox box = mask.box().clippedTo(canvas_.box());
  for (int y = box.y0; y < box.y1; ++y) {
    for (int x = box.x0; x < box.x1; ++x) {
      const float amount = mask.at(x, y) * clipAt(x, y) * opacity;
      if (amount <= 0) continue;
      // Colours are sampled at the pixel's centre, hence the added 0.5.
      const glm::vec2 centre = toDrawing.apply({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
      canvas_.blend(x, y, paint.premultipliedAt(centre), amount);
    }
  }
}

}  // namespace paint
