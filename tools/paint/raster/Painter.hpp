#pragma once

#include <vector>

#include "raster/Affine.hpp"
#include "raster/Canvas.hpp"
#include "raster/Mask.hpp"
#include "raster/Paint.hpp"
#include "raster/Path.hpp"

namespace paint {

// Fills shapes on a canvas through a transform, inside the current clip. A canvas
// that wraps (a tiling texture) gets every shape again one width or height away,
// so whatever crosses an edge comes back in on the other side.
class Painter {
 public:
  explicit Painter(Canvas& canvas);

  Canvas& canvas() { return canvas_; }
  const Affine& transform() const { return transform_; }
  void setTransform(const Affine& transform) { transform_ = transform; }
  void setWrap(bool x, bool y);

  void fill(const Path& path, const Paint& paint, float opacity = 1);
  // A blurred copy of the shape's outline, moved by `offset` (in drawing units).
  void shadow(const Path& path, glm::vec2 offset, float blur, Rgba colour);

  // Nested clips intersect; each push needs its pop.
  void pushClip(const Path& path);
  void popClip();

 private:
  std::vector<glm::vec2> wrapOffsets() const;
  void paintMask(const Mask& mask, const Paint& paint, const Affine& toDrawing, float opacity);
  float clipAt(int x, int y) const;

  Canvas& canvas_;
  Affine transform_;
  bool wrapX_ = false;
  bool wrapY_ = false;
  std::vector<Mask> clips_;
};

// Restores the painter's transform when it goes out of scope.
class TransformScope {
 public:
  TransformScope(Painter& painter, const Affine& local)
      : painter_(painter), saved_(painter.transform()) {
    painter.setTransform(saved_ * local);
  }
  ~TransformScope() { painter_.setTransform(saved_); }
  TransformScope(const TransformScope&) = delete;
  TransformScope& operator=(const TransformScope&) = delete;

 private:
  Painter& painter_;
  Affine saved_;
};

}  // namespace paint
