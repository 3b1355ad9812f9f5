#include "platform/ui/UiSystem.hpp"

#include <algorithm>

#include "platform/input/Input.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/InputField.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/ScreenKeyboard.hpp"

namespace plat {
namespace {

// Changes a pass usually sees: the knob and a title's animation. More are rare
// enough that placing every element again costs nothing worth a longer list.
constexpr std::size_t kListedChanges = 32;

// The live controls of the root canvases that do something in calls (0: all), back
// to front.
template <typename Visit>
void eachLiveRootControl(const std::vector<Canvas*>& canvases, std::uint8_t calls, const Visit& visit) {
  for (Canvas* c : canvases)
    if (c->gameObject().parent() == nullptr) c->tree().eachLiveControl(calls, visit);
}

}  // namespace

UiSystem::UiSystem(const ComponentRegistry& registry) {
  for (const auto& type : registry.types())
    if (type->handlesPointer) handlerTypes_.push_back(type.get());
  canvases_.reserve(8);
  drawItems_.reserve(256);
  hits_.reserve(256);
  frontToBack_.reserve(64);
  changes_.elements.reserve(kListedChanges);
}

void UiSystem::layoutChanged(const CanvasTree::ChangedElement& element) {
  if (changes_.overflowed) return;
  for (const CanvasTree::ChangedElement& listed : changes_.elements)
    if (listed.rect == element.rect && listed.tree == element.tree && listed.node == element.node) return;
  if (changes_.elements.size() == kListedChanges) {
    changes_.overflowed = true;
    return;
  }
  changes_.elements.push_back(element);
}

void UiSystem::addCanvas(Canvas& canvas) {
  canvas.enabledSequence_ = ++canvasesEnabled_;
  canvases_.push_back(&canvas);
}

void UiSystem::removeCanvas(Canvas& canvas) {
  canvases_.erase(std::remove(canvases_.begin(), canvases_.end(), &canvas), canvases_.end());
  // What the last pass listed may name the canvas's elements: nothing is hit or drawn
  // until the next pass.
  drawItems_.clear();
  hits_.clear();
}

void UiSystem::pass(glm::ivec2 screenSize, bool listDrawItems) {
  drawItems_.clear();
  hits_.clear();
  const auto drawsBefore = [](const Canvas* a, const Canvas* b) {
    if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
    return a->enabledSequence() < b->enabledSequence();
  };
  // The order rarely changes: checking it costs less than sorting again.
  if (!std::is_sorted(canvases_.begin(), canvases_.end(), drawsBefore))
    std::sort(canvases_.begin(), canvases_.end(), drawsBefore);
  const glm::vec2 screen(screenSize);
  for (Canvas* c : canvases_)
    if (c->gameObject().parent() == nullptr) c->tree().sync(c->gameObject(), handlerTypes_);
  for (Canvas* c : canvases_)
    if (c->gameObject().parent() == nullptr) c->tree().syncControls();
  for (Canvas* c : canvases_)
    if (c->gameObject().parent() == nullptr)
      c->tree().layout(screen, c->scaleFactor(screen), changes_, listDrawItems ? &drawItems_ : nullptr, hits_);
  // Every tree has now placed what changed.
  changes_.elements.clear();
  changes_.overflowed = false;
}

void UiSystem::inputPhase(Input& input, glm::ivec2 screenSize) {
  // Routing needs the layout and the raycast targets only; the renderer's own pass
  // lists what to draw.
  pass(screenSize, false);
  router_.route(input, *this);
  eachLiveRootControl(canvases_, kReadInputCall, [&](UiControl& control) { control.readInput(input); });
  // The keys go to the controls live once every control has read its held keys,
  // whatever those readings showed, hid, enabled or disabled. A frame in which no key
  // went down and no focus ring shows has nothing for them: most frames stop here.
  focus_.hideOnTouch(input);
  if (!input.anyKeyDown() && !focus_.ringMayShow()) return;
  frontToBack_.clear();
  eachLiveRootControl(canvases_, 0, [&](UiControl& control) { frontToBack_.push_back(&control); });
  std::reverse(frontToBack_.begin(), frontToBack_.end());
  focus_.readKeys(input, *this, frontToBack_);
  if (!input.anyKeyDown()) return;
  for (UiControl* control : frontToBack_) control->readKeyPresses(input);
}

const std::vector<UiDrawItem>& UiSystem::buildDrawList(glm::ivec2 screenSize) {
  pass(screenSize, true);
  if (focus_.ringShown()) addFocusRing(screenSize);
  return drawItems_;
}

void UiSystem::addFocusRing(glm::ivec2 screenSize) {
  // Four bars just outside the control, thick enough to see on a phone.
  const Rect r = focus_.ringRect();
  const float w = std::max(3.0f, 4.0f * static_cast<float>(screenSize.y) / 720.0f);
  const glm::vec4 colour{1.0f, 0.82f, 0.2f, 1.0f};
  const Rect bars[] = {
      {{r.min.x - w, r.max.y}, {r.max.x + w, r.max.y + w}},
      {{r.min.x - w, r.min.y - w}, {r.max.x + w, r.min.y}},
      {{r.min.x - w, r.min.y}, {r.min.x, r.max.y}},
      {{r.max.x, r.min.y}, {r.max.x + w, r.max.y}},
  };
  for (const Rect& bar : bars) {
    UiDrawItem item;
    item.rect = bar;
    item.colour = colour;
    drawItems_.push_back(item);
  }
}

UiNodeRef UiSystem::handlerAt(glm::vec2 position) const {
  for (auto it = hits_.rbegin(); it != hits_.rend(); ++it) {
    if (!it->rect.contains(position)) continue;
    // The topmost target decides, even when nothing there handles pointers.
    return {it->element.tree, it->element.tree->handlerFor(it->element.node)};
  }
  return {};
}

GameObject* UiSystem::pointerHandlerAt(glm::vec2 position) const {
  const UiNodeRef ref = handlerAt(position);
  return ref ? ref.tree->node(ref.node).object : nullptr;
}

UiNodeRef UiSystem::locate(const GameObject& object) const {
  for (Canvas* c : canvases_) {
    const std::int32_t index = c->tree().find(object);
    if (index >= 0) return {&c->tree(), index};
  }
  return {};
}

void UiSystem::focus(InputField& field) {
  if (focused_ == &field) return;
  unfocus();
  focused_ = &field;
  field.focused_ = true;
  if (keyboard_ == nullptr) return;
  const RectTransform* rect = field.gameObject().getComponent<RectTransform>();
  keyboard_->show(rect != nullptr ? rect->screenRect() : Rect{});
}

void UiSystem::unfocus() {
  if (focused_ == nullptr) return;
  focused_->focused_ = false;
  focused_ = nullptr;
  if (keyboard_ != nullptr) keyboard_->hide();
}

}  // namespace plat
