#pragma once

#include <cstdint>
#include <cstring>

#include <glm/vec2.hpp>

#include "platform/core/Component.hpp"
#include "platform/ui/CanvasTree.hpp"

namespace plat {

// The root of an interface: its object's subtree is laid out over the whole screen
// and drawn on top of the 3D view, children over their parents, later siblings over
// earlier ones. The layout is made for referenceResolution and scaled to the screen
// by a factor between the width's ratio (matchWidthOrHeight 0) and the height's
// (1), taken in log space so that 0.5 treats a wider and a taller screen alike.
// Canvases draw in sortingOrder (equal orders in the order they were enabled). A
// Canvas belongs on a root object: one further down does nothing of its own, and its
// subtree is laid out as part of the canvas above.
class Canvas : public Component {
 public:
  glm::vec2 referenceResolution{1280.0f, 720.0f};
  float matchWidthOrHeight = 0.5f;
  std::int32_t sortingOrder = 0;

  // Pixels per canvas unit on a screen of this size. Every pass asks: the check that
  // nothing it depends on changed is inline.
  float scaleFactor(glm::vec2 screenSize) const {
    const ScaleInputs in{screenSize, referenceResolution, matchWidthOrHeight};
    if (scaleFactor_ == 0.0f || std::memcmp(&in, &scaleInputs_, sizeof in) != 0) workOutScaleFactor(in);
    return scaleFactor_;
  }

  CanvasTree& tree() { return tree_; }
  std::uint64_t enabledSequence() const { return enabledSequence_; }

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  friend class UiSystem;
  // What the factor is worked out from, compared bit for bit: every pass asks for it,
  // and it changes only with the screen or the canvas's settings.
  struct ScaleInputs {
    glm::vec2 screenSize{0.0f};
    glm::vec2 referenceResolution{0.0f};
    float matchWidthOrHeight = 0.0f;
  };
  // Keeps in and the factor worked out from it.
  void workOutScaleFactor(const ScaleInputs& in) const;

  // What every pass reads first, beside the public settings; the tree after them.
  std::uint64_t enabledSequence_ = 0;
  mutable ScaleInputs scaleInputs_;
  mutable float scaleFactor_ = 0.0f;  // 0: not worked out yet
  CanvasTree tree_;
};

}  // namespace plat
