#pragma once

#include "platform/ads/HouseAd.hpp"
#include "platform/core/AliveToken.hpp"

namespace plat {

class Engine;
class GameObject;
class RectTransform;
class Text;

// What the house ad looks like on screen: an interface of its own, above every other
// canvas and kept across scene loads, with the game's title, the countdown "Ad: N", a
// progress bar and, once the ad allows it, a skip control. While it shows, its panel
// catches every finger, so that nothing of the game below is pressed; a tap on the
// skip control reaches HouseAd::skip in the frame's input phase like any control.
// The engine owns it and syncs it in every frame, so that it blocks fingers with or
// without a renderer (which draws it as one more canvas). It is built the first
// time the ad shows. Destroy it before its engine's world.
class HouseAdOverlay {
 public:
  explicit HouseAdOverlay(Engine& engine);
  ~HouseAdOverlay();
  HouseAdOverlay(const HouseAdOverlay&) = delete;
  HouseAdOverlay& operator=(const HouseAdOverlay&) = delete;

  // Shows or hides the overlay and brings the countdown, progress and skip control
  // up to date with the ad. Until the ad first shows there is nothing to build or
  // hide: the usual frame asks twice and stops here.
  void sync() {
    if (alive_ || ad_.showing()) syncBuilt();
  }

 private:
  void build();
  void syncBuilt();

  Engine& engine_;
  const HouseAd& ad_;  // the engine's, made before its overlay
  GameObject* root_ = nullptr;
  AliveToken alive_;
  Text* countdown_ = nullptr;
  RectTransform* progress_ = nullptr;
  GameObject* skip_ = nullptr;
  int shownSeconds_ = -1;
};

}  // namespace plat
