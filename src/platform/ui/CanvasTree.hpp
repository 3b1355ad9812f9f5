#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/AliveToken.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/World.hpp"
#include "platform/ui/Placement.hpp"
#include "platform/ui/UiControl.hpp"
#include "platform/ui/UiDrawItem.hpp"
#include "platform/ui/UiNodeRef.hpp"

namespace plat {

class Behaviour;
class Graphic;
class RectTransform;
class Transform;
struct ComponentType;
struct PointerEvent;

// What a canvas knows of its subtree: every object in hierarchy (draw) order with
// its layout, graphics, controls and pointer-handling behaviours. The components
// are looked up (with casts) only when objects or components come or go; a frame
// in steady play just checks that the hierarchy is still the one cached, lays it
// out and lists what to draw, without touching the heap.
class CanvasTree {
 public:
  // What an element's placement is made of besides its parent's: its layout's
  // revision (which also counts its local scale's changes) and its local scale.
  struct LayoutInputs {
    std::uint64_t revision = 0;
    glm::vec2 localScale{0.0f};
  };

  // An element whose layout inputs changed, by the tree that last laid it out and its
  // place there (compared, never followed).
  struct ChangedElement {
    const CanvasTree* tree = nullptr;
    std::uint32_t node = 0;
    const RectTransform* rect = nullptr;
  };

  // What changed since the latest pass (kept by UiSystem): the elements whose layout
  // inputs changed, unless more changed than the list holds, and the count of the
  // graphics' raycast flag changes.
  struct Changes {
    std::vector<ChangedElement> elements;
    bool overflowed = false;
    std::uint64_t raycast = 0;
  };

  struct Node {
    GameObject* object = nullptr;
    AliveToken alive;
    std::size_t componentCount = 0;
    std::size_t childCount = 0;
    std::int32_t parent = -1;
    std::int32_t end = 0;  // one past the last node of this one's subtree
    RectTransform* rect = nullptr;
    std::uint32_t firstGraphic = 0;
    std::uint32_t graphicCount = 0;
    std::uint32_t firstControl = 0;
    std::uint32_t controlCount = 0;
    std::uint32_t firstHandler = 0;
    std::uint32_t handlerCount = 0;
    Placement placement;
    Rect screenRect;  // the placement's, worked out when it changes
    // The placement is worked out again only when its inputs or the parent's placement
    // changed: versions count the changes of each node's placement.
    LayoutInputs inputs;
    std::uint64_t placementVersion = 0;  // 0: never placed
    std::uint64_t parentVersionUsed = 0;
  };

  // Brings the cache in line with root's subtree. handlerTypes: the registered
  // behaviour types that handle pointers.
  // Every pass asks, and the hierarchy rarely changes: the check is inline.
  void sync(GameObject& root, const std::vector<const ComponentType*>& handlerTypes) {
    if (syncedRoot_ != &root || syncedVersion_ != world_->structureVersion()) resync(root, handlerTypes);
  }
  // Counts the rebuilds, for tests and benchmarks to see a steady state.
  std::uint64_t rebuilds() const { return rebuilds_; }

  // Lets each live control show its state.
  void syncControls() {
    eachLiveControl(kSyncVisualsCall, [](UiControl& c) { c.syncVisuals(); });
  }
  // Lays the subtree out over a screen of screenSize pixels at scale pixels per
  // unit, and appends its raycast targets and, unless draw is null, its drawn items.
  // Without a draw list, a pass in which nothing the latest layout depended on has
  // changed (the steady frame) appends the same targets without laying out again,
  // and one in which only some elements' own layout inputs changed (a knob that
  // slides) places only the changed elements' subtrees again: those changes lists
  // (every element of the tree when its list overflowed). While the raycast count in
  // changes stands still, the raycast flags are not looked at.
  void layout(glm::vec2 screenSize, float scale, const Changes& changes, std::vector<UiDrawItem>* draw,
              std::vector<RaycastEntry>& hits);
  // Counts the layouts that went through the tree, for tests to see the steady state.
  std::uint64_t fullLayouts() const { return fullLayouts_; }

  // The nearest element from node up (node included) with a live pointer handler, or -1.
  std::int32_t handlerFor(std::int32_t node) const;
  std::int32_t find(const GameObject& object) const;
  const Node& node(std::int32_t index) const { return nodes_[static_cast<std::size_t>(index)]; }

  // To an element's live controls that receive pointers, then to its live
  // pointer-handling behaviours.
  void sendDown(std::int32_t node, const PointerEvent& event);
  void sendHeld(std::int32_t node, const PointerEvent& event, bool over);
  void sendUp(std::int32_t node, const PointerEvent& event, bool over);

  // Every enabled control on an active element that does something in the calls
  // (UiFrameCall, all of them; 0: every such control), in hierarchy order. Only the
  // elements with controls are looked at: an element under an inactive one is inactive
  // itself. While neither the hierarchy nor any object's or component's state has
  // changed since the live controls were listed, the list is visited as it stands;
  // should a visit change any of it, the walk goes on from the next control as the
  // plain walk would.
  template <typename Visit>
  void eachLiveControl(std::uint8_t calls, const Visit& visit) {
    if (controlRuns_.empty()) return;
    const World& world = *world_;
    if (!liveListed_ || liveActivation_ != world.activationVersion() || liveStructure_ != syncedVersion_)
      listLiveControls();
    for (const LiveControl& live : liveCalling(calls)) {
      visit(*live.control);
      if (world.activationVersion() != liveActivation_) {
        visitRuns(calls, visit, live.run, live.place + 1);
        return;
      }
    }
  }

 private:
  void resync(GameObject& root, const std::vector<const ComponentType*>& handlerTypes);
  bool matches(const GameObject& object, std::size_t& index) const;
  void listLiveControls();
  struct LiveControl;
  const std::vector<LiveControl>& liveCalling(std::uint8_t calls) const {
    return calls == kSyncVisualsCall ? liveSyncing_ : calls == kReadInputCall ? liveReading_ : liveControls_;
  }
  // The plain walk from the control at place in run on; that run's element was active
  // when the walk came to it.
  template <typename Visit>
  void visitRuns(std::uint8_t calls, const Visit& visit, std::uint32_t run, std::uint32_t place) {
    for (std::size_t r = run; r < controlRuns_.size(); ++r) {
      const ControlRun& controls = controlRuns_[r];
      if (r != run && !controls.object->activeInHierarchy()) continue;
      for (std::uint32_t c = r == run ? place : 0; c < controls.count; ++c) {
        UiControl* control = controls_[controls.first + c];
        if (control->enabled() && (control->frameCalls() & calls) == calls) visit(*control);
      }
    }
  }
  void add(GameObject& object, std::int32_t parent, const std::vector<const ComponentType*>& handlerTypes);
  bool hasLiveHandler(const Node& n) const;
  void layOutAll(glm::vec2 screenSize, float scale, std::vector<UiDrawItem>* draw, std::vector<RaycastEntry>& hits);
  // Takes a newly worked-out placement, counting it as a change only when it differs.
  void settle(Node& n, const Placement& placement);
  // Brings the latest layout up to date when at most elements' own layout inputs
  // changed since; false when more changed and the tree must be laid out whole.
  bool placeMoved(glm::vec2 screenSize, float scale, const Changes& changes);
  void placeSubtree(std::size_t top, glm::vec2 screenSize, float scale);
  // Places node i from its parent's placement (the root covers the screen) when its
  // own inputs or its parent's placement changed.
  void place(std::size_t i, glm::vec2 screenSize, float scale);
  template <typename Send, typename Notify>
  void send(std::int32_t node, const Send& toControl, const Notify& toBehaviour);

  // The controls of each element that has any, in order.
  struct ControlRun {
    GameObject* object = nullptr;
    std::uint32_t first = 0;
    std::uint32_t count = 0;
  };
  // A live control, and its run and place there (for the walk that goes on after a
  // visit changed what is live).
  struct LiveControl {
    UiControl* control = nullptr;
    std::uint32_t run = 0;
    std::uint32_t place = 0;
  };
  struct RaycastFlag {
    const Graphic* graphic = nullptr;
    bool raycastTarget = false;
  };
  // What the latest layout depended on besides the hierarchy: the world's activation
  // count (objects shown or hidden, components enabled or disabled), the screen, the
  // interface's count of raycast flag changes, each active graphic's raycast flag and
  // the elements' layout inputs (each element reports its changes); and the raycast
  // targets it listed.
  struct LaidOut {
    bool valid = false;
    std::uint64_t structure = 0;
    std::uint64_t activation = 0;
    glm::vec2 screenSize{0.0f};
    float scale = 0.0f;
    std::uint64_t raycast = 0;
    std::vector<RaycastEntry> hits;
    std::vector<RaycastFlag> raycastFlags;
  };

  // What every pass reads comes first, side by side, so that a steady pass touches
  // few cache lines: whether the hierarchy, the live controls and the layout are as
  // cached. The world's structure when the cache was last found to match: until it
  // changes, the hierarchy need not be walked again.
  const GameObject* syncedRoot_ = nullptr;
  std::uint64_t syncedVersion_ = 0;
  const World* world_ = nullptr;  // the root's
  // What the live controls were listed at.
  bool liveListed_ = false;
  std::uint64_t liveActivation_ = 0;
  std::uint64_t liveStructure_ = 0;
  LaidOut laidOut_;
  // Every live control, and those of them each frame call is for.
  std::vector<LiveControl> liveControls_;
  std::vector<LiveControl> liveSyncing_;
  std::vector<LiveControl> liveReading_;
  std::vector<UiControl*> controls_;
  std::vector<ControlRun> controlRuns_;
  std::vector<Node> nodes_;
  std::vector<Graphic*> graphics_;
  std::vector<Behaviour*> handlers_;
  std::uint64_t rebuilds_ = 0;
  std::uint64_t placements_ = 0;
  std::uint64_t fullLayouts_ = 0;
};

}  // namespace plat
