#pragma once

namespace plat {

// Hears of changes to one transform's local scale (an interface element, whose scale
// places it), so that nobody has to keep comparing the scale to see whether it moved.
class ScaleWatcher {
 public:
  virtual void localScaleChanged() = 0;

 protected:
  ~ScaleWatcher() = default;
};

}  // namespace plat
