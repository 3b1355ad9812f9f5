/*
 * Builds the ad's screen once, as a tree of interface objects under a hidden root, and then copies
 * the ad's state into it on every sync. The build keeps pointers to the parts that change
 * (countdown, progress fill, skip control), and the sync touches them only after the alive token
 * confirms that the root still exists. Nothing here advances or ends the ad; it is only read.
 */
#include "platform/ads/HouseAdOverlay.hpp"

#include <limits>
#include <string>

#include "platform/ads/HouseAdSkipControl.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/ads/HouseAd.hpp"
#include "platform/app/Application.hpp"
#include "platform/core/World.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"

namespace plat {

namespace {

constexpr glm::vec4 kBackdrop{0.04f, 0.1f, 0.26f, 1.0f};
constexpr glm::vec4 kAccent{1.0f, 0.78f, 0.2f, 1.0f};
constexpr glm::vec4 kWhite{1.0f};
constexpr glm::vec4 kInk{0.08f, 0.1f, 0.16f, 1.0f};

struct Layout {
  glm::vec2 anchorMin;
  glm::vec2 anchorMax;
  glm::vec2 pivot;
  glm::vec2 position;
  glm::vec2 size;
};

GameObject& element(World& world, const char* name, GameObject& parent, const Layout& l) {
  GameObject& o = world.createObject(name, &parent);
  auto& rect = o.addComponent<RectTransform>();
  rect.setAnchorMin(l.anchorMin);
  rect.setAnchorMax(l.anchorMax);
  rect.setPivot(l.pivot);
  rect.setAnchoredPosition(l.position);
  rect.setSizeDelta(l.size);
  return o;
}

Image& image(GameObject& o, const glm::vec4& colour, bool catchesFingers) {
  auto& i = o.addComponent<Image>();
  i.colour = colour;
  i.setRaycastTarget(catchesFingers);
  return i;
}

Text& text(GameObject& o, const std::string& words, float size, const glm::vec4& colour, bool bold) {
  auto& t = o.addComponent<Text>();
  t.text = words;
  t.fontSize = size;
  t.colour = colour;
  t.bold = bold;
  t.alignment = HorizontalAlignment::Centre;
  t.verticalAlignment = VerticalAlignment::Middle;
  t.setRaycastTarget(false);
  return t;
}

// Anchors on the parent's opposite corners with no extra size make the element cover its parent.
constexpr Layout kFill{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}};

}  // namespace

HouseAdOverlay::HouseAdOverlay(Engine& engine) : engine_(engine), ad_(engine.houseAd()) {}

void HouseAdOverlay::build() {
  World& world = engine_.world();
  root_ = &world.createObject("House Ad Overlay");
  alive_ = root_->aliveToken();
  // Hidden while its children are added; syncBuilt shows it if the ad is showing.
  root_->setActive(false);
  world.keepAcrossLoads(*root_);
  // The largest sorting order there is, so no canvas can have a higher one.
  root_->addComponent<Canvas>().sortingOrder = std::numeric_limits<std::int32_t>::max();

  GameObject& panel = element(world, "Panel", *root_, kFill);
  image(panel, kBackdrop, true);
  text(element(world, "Title", panel, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 70}, {1100, 140}}), engine_.application().product().name, 110,
       kAccent, true);
  text(element(world, "Tagline", panel, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -40}, {1100, 60}}),
       engine_.application().product().tagline, 36, kWhite, false);

  Text& countdown = text(element(world, "Countdown", panel, {{0, 1}, {0, 1}, {0, 1}, {32, -24}, {260, 56}}), "", 34,
                         kWhite, true);
  countdown.alignment = HorizontalAlignment::Left;
  countdown_ = &countdown;

  GameObject& track = element(world, "Progress", panel, {{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 10}});
  image(track, glm::vec4(1.0f, 1.0f, 1.0f, 0.2f), false);
  // Both horizontal anchors start at 0, so the bar is empty at first. The sync moves only the
  // right one: at 2 of 5 seconds it stands at 0.4 of the track's width.
  GameObject& fill = element(world, "Fill", track, {{0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {0, 0}});
  image(fill, kAccent, false);
  progress_ = fill.getComponent<RectTransform>();

  skip_ = &element(world, "Skip", panel, {{1, 0}, {1, 0}, {1, 0}, {-32, 36}, {220, 76}});
  image(*skip_, glm::vec4(1.0f, 1.0f, 1.0f, 0.92f), true);
  skip_->addComponent<HouseAdSkipControl>();
  text(element(world, "Label", *skip_, kFill), "Skip", 36, kInk, true);
  skip_->setActive(false);
}

// The token is empty if the overlay was never built, and reads false if the world has already
// destroyed the root; in both cases there is nothing left to destroy.
HouseAdOverlay::~HouseAdOverlay() {
  if (alive_ && *alive_) engine_.world().destroy(*root_);
}

void HouseAdOverlay::syncBuilt() {
  if (!alive_) build();
  // The token stays set after the root is gone, so the overlay is not built again and the stored
  // pointers are not followed.
  if (!*alive_) return;
  if (root_->activeSelf() != ad_.showing()) root_->setActive(ad_.showing());
  if (!ad_.showing()) {
    // A value no countdown takes, so the next ad writes its text even if it begins on the number
    // last shown.
    shownSeconds_ = -1;
    return;
  }
  // The text is rewritten only when the whole second changes, not in every frame.
  if (const int seconds = ad_.secondsLeft(); seconds != shownSeconds_) {
    shownSeconds_ = seconds;
    countdown_->text = "Ad: " + std::to_string(seconds);
  }
  progress_->setAnchorMax({static_cast<float>(ad_.progress()), progress_->anchorMax().y});
  if (skip_->activeSelf() != ad_.canSkip()) skip_->setActive(ad_.canSkip());
}

}  // namespace plat
