/*
 * Flattens a canvas's object hierarchy into one array of nodes, parents before children, where
 * each node owns a contiguous run of graphics, controls and pointer handlers in side arrays.
 * Syncing must come before layout, because it fills those arrays and sets the world whose versions
 * layout reads. Layout walks the nodes in order, derives each placement from the parent's, and
 * keeps the raycast targets so that a later pass can reuse them or place only what moved. Pointer
 * events travel the other way, from a node up the parent indices to the nearest live handler.
 */
#include "platform/ui/CanvasTree.hpp"

#include <algorithm>
#include <cstring>

#include "platform/core/Behaviour.hpp"
#include "platform/core/World.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/ui/Graphic.hpp"
#include "platform/ui/RectTransform.hpp"

namespace plat {

namespace {
// Only the x and y of the local scale enter a placement; z is dropped.
CanvasTree::LayoutInputs inputsOf(const RectTransform& r, const Transform& t) {
  const glm::vec3& s = t.localScale();
  return {r.revision(), glm::vec2(s.x, s.y)};
}
}  // namespace

// Walks the live hierarchy in the order in which add stored it, moving index on by one node per
// object. True only says that the objects seen agree with the nodes passed, so the caller must
// also check that index reached the end of the array.
bool CanvasTree::matches(const GameObject& object, std::size_t& index) const {
  if (index >= nodes_.size()) return false;
  const Node& n = nodes_[index];
  // The alive token catches a new object made where a destroyed one was.
  if (n.object != &object || !*n.alive || n.componentCount != object.components().size() ||
      n.childCount != object.children().size())
    return false;
  ++index;
  for (const GameObject* child : object.children())
    if (!matches(*child, index)) return false;
  return true;
}

void CanvasTree::resync(GameObject& root, const std::vector<const ComponentType*>& handlerTypes) {
  syncedRoot_ = &root;
  world_ = &root.world();
  // The version is stored before the comparison, so when the arrays still match they are kept and
  // sync skips the walk until the next structure change. The new version still makes the live
  // control lists and the kept layout count as outdated.
  syncedVersion_ = world_->structureVersion();
  std::size_t index = 0;
  if (matches(root, index) && index == nodes_.size()) return;
  nodes_.clear();
  graphics_.clear();
  controls_.clear();
  controlRuns_.clear();
  handlers_.clear();
  add(root, -1, handlerTypes);
  ++rebuilds_;
  // Room for every element and graphic, so that laying out again never allocates.
  laidOut_.valid = false;
  laidOut_.raycastFlags.reserve(graphics_.size());
  laidOut_.hits.reserve(graphics_.size());
  liveControls_.reserve(controls_.size());
  liveSyncing_.reserve(controls_.size());
  liveReading_.reserve(controls_.size());
}

void CanvasTree::listLiveControls() {
  liveControls_.clear();
  liveSyncing_.clear();
  liveReading_.clear();
  for (std::uint32_t r = 0; r < controlRuns_.size(); ++r) {
    const ControlRun& run = controlRuns_[r];
    if (!run.object->activeInHierarchy()) continue;
    for (std::uint32_t c = 0; c < run.count; ++c) {
      UiControl* control = controls_[run.first + c];
      if (!control->enabled()) continue;
      // The run and place let visitRuns carry on after this control if a visit changes what is
      // live. A control that asks for both frame calls ends up in all three lists.
      const LiveControl live{control, r, c};
      liveControls_.push_back(live);
      const std::uint8_t calls = control->frameCalls();
      if ((calls & kSyncVisualsCall) != 0) liveSyncing_.push_back(live);
      if ((calls & kReadInputCall) != 0) liveReading_.push_back(live);
    }
  }
  liveListed_ = true;
  liveActivation_ = world_->activationVersion();
  liveStructure_ = syncedVersion_;
}

// Lists all of the object's own components before visiting any child, which is what keeps each
// node's runs contiguous.
void CanvasTree::add(GameObject& object, std::int32_t parent, const std::vector<const ComponentType*>& handlerTypes) {
  const auto index = static_cast<std::int32_t>(nodes_.size());
  Node n;
  n.object = &object;
  n.alive = object.aliveToken();
  n.componentCount = object.components().size();
  n.childCount = object.children().size();
  n.parent = parent;
  n.firstGraphic = static_cast<std::uint32_t>(graphics_.size());
  n.firstControl = static_cast<std::uint32_t>(controls_.size());
  n.firstHandler = static_cast<std::uint32_t>(handlers_.size());
  for (const auto& owned : object.components()) {
    Component* c = owned.get();
    if (n.rect == nullptr) n.rect = dynamic_cast<RectTransform*>(c);
    if (auto* g = dynamic_cast<Graphic*>(c)) graphics_.push_back(g);
    if (auto* u = dynamic_cast<UiControl*>(c)) controls_.push_back(u);
    if (Behaviour* b = c->asBehaviour()) {
      for (const ComponentType* t : handlerTypes) {
        // One matching type is enough: without the break, a behaviour that is an instance of two
        // handler types would be listed twice and get each event twice.
        if (t->isInstance(*b)) {
          handlers_.push_back(b);
          break;
        }
      }
    }
  }
  n.graphicCount = static_cast<std::uint32_t>(graphics_.size()) - n.firstGraphic;
  n.controlCount = static_cast<std::uint32_t>(controls_.size()) - n.firstControl;
  n.handlerCount = static_cast<std::uint32_t>(handlers_.size()) - n.firstHandler;
  // The element's scale places it: its changes are reported rather than looked for.
  if (n.rect != nullptr) object.transform().watchScale(n.rect);
  if (n.controlCount > 0) controlRuns_.push_back({&object, n.firstControl, n.controlCount});
  nodes_.push_back(std::move(n));
  for (GameObject* child : object.children()) add(*child, index, handlerTypes);
  // The recursion may have reallocated nodes_, so the node is found again by index. For a root
  // with two childless children, nodes 0, 1 and 2 get the ends 3, 2 and 3.
  nodes_[static_cast<std::size_t>(index)].end = static_cast<std::int32_t>(nodes_.size());
}

void CanvasTree::layout(glm::vec2 screenSize, float scale, const Changes& changes, std::vector<UiDrawItem>* draw,
                        std::vector<RaycastEntry>& hits) {
  // Draw items are not kept between passes, so a caller that wants them gets a full layout.
  if (draw == nullptr && placeMoved(screenSize, scale, changes)) {
    hits.insert(hits.end(), laidOut_.hits.begin(), laidOut_.hits.end());
    return;
  }
  // The list may already hold entries from before this call. With 3 there and 2 added, only
  // entries 3 and 4 are kept as this tree's own.
  const std::size_t firstHit = hits.size();
  layOutAll(screenSize, scale, draw, hits);
  // An empty tree is never valid, so placeMoved can rely on node 0 being there.
  laidOut_.valid = !nodes_.empty();
  laidOut_.structure = syncedVersion_;
  laidOut_.activation = world_->activationVersion();
  laidOut_.screenSize = screenSize;
  laidOut_.scale = scale;
  laidOut_.raycast = changes.raycast;
  laidOut_.hits.assign(hits.begin() + static_cast<std::ptrdiff_t>(firstHit), hits.end());
  ++fullLayouts_;
}

bool CanvasTree::placeMoved(glm::vec2 screenSize, float scale, const Changes& changes) {
  if (!laidOut_.valid || laidOut_.structure != syncedVersion_ ||
      laidOut_.activation != world_->activationVersion() ||
      std::memcmp(&laidOut_.screenSize, &screenSize, sizeof screenSize) != 0 ||
      std::memcmp(&laidOut_.scale, &scale, sizeof scale) != 0)
    return false;
  // The count belongs to the whole interface, so a new value may come from another tree's graphic.
  // Only a flag that differs here forces a full layout; otherwise the new count is stored and the
  // flags are left alone next time.
  if (changes.raycast != laidOut_.raycast)
    for (const RaycastFlag& f : laidOut_.raycastFlags)
      if (f.graphic->raycastTarget() != f.raycastTarget) return false;
  laidOut_.raycast = changes.raycast;
  // Placing an element whose inputs did not change is no change: a tree whose list
  // overflowed is placed whole, each element checking its own inputs.
  bool moved = false;
  if (changes.overflowed) {
    placeSubtree(0, screenSize, scale);
    moved = true;
  } else {
    for (const ChangedElement& c : changes.elements) {
      // Entries of other trees are skipped, and so are those whose index no longer leads to the
      // same RectTransform. Order and duplicates do not matter: a child placed before its changed
      // ancestor is placed again with the ancestor's subtree, and an up-to-date node is left as it
      // is.
      if (c.tree != this || c.node >= nodes_.size() || nodes_[c.node].rect != c.rect) continue;
      placeSubtree(c.node, screenSize, scale);
      moved = true;
    }
  }
  // The kept targets hold copies of the screen rectangles, so they are read again from their
  // nodes.
  if (moved)
    for (RaycastEntry& hit : laidOut_.hits) hit.rect = node(hit.element.node).screenRect;
  return true;
}

// Works on the contiguous range from top to its end, jumping over the whole subtree of an inactive
// object.
void CanvasTree::placeSubtree(std::size_t top, glm::vec2 screenSize, float scale) {
  const auto end = static_cast<std::size_t>(nodes_[top].end);
  for (std::size_t i = top; i < end;) {
    if (!nodes_[i].object->activeInHierarchy()) {
      i = static_cast<std::size_t>(nodes_[i].end);
      continue;
    }
    place(i, screenSize, scale);
    ++i;
  }
}

// The parent must already be placed, which the parents-first order ensures within a walk. At a
// scale of 2, a screen of 1920 by 1080 pixels gives the root a rectangle of 960 by 540 units.
void CanvasTree::place(std::size_t i, glm::vec2 screenSize, float scale) {
  Node& n = nodes_[i];
  if (n.parent < 0) {
    // The canvas itself covers the screen, whatever its own layout says.
    settle(n, Placement{glm::vec2(0.0f), glm::vec2(scale), Rect{glm::vec2(0.0f), screenSize / scale}});
  } else {
    const Node& parent = node(n.parent);
    const Transform& transform = n.object->transform();
    if (n.placementVersion == 0 || n.parentVersionUsed != parent.placementVersion ||
        (n.rect != nullptr && n.rect->revision() != n.inputs.revision)) {
      n.parentVersionUsed = parent.placementVersion;
      if (n.rect != nullptr) {
        n.inputs = inputsOf(*n.rect, transform);
        settle(n, n.rect->place(parent.placement, n.inputs.localScale));
      } else {
        // An element without a RectTransform passes its parent's placement on unchanged to its
        // children.
        settle(n, parent.placement);
      }
    }
  }
  if (n.rect != nullptr) {
    // Written even when the placement stood still. The tree and index stored here are of the kind
    // that placeMoved checks in a reported change.
    n.rect->placement_ = n.placement;
    n.rect->laidOutBy_ = this;
    n.rect->laidOutAt_ = static_cast<std::uint32_t>(i);
  }
}

void CanvasTree::layOutAll(glm::vec2 screenSize, float scale, std::vector<UiDrawItem>* draw,
                           std::vector<RaycastEntry>& hits) {
  laidOut_.raycastFlags.clear();
  // Nothing here changes the cache: its length is read once.
  const std::size_t count = nodes_.size();
  for (std::size_t i = 0; i < count;) {
    Node& n = nodes_[i];
    if (!n.object->activeInHierarchy()) {
      i = static_cast<std::size_t>(n.end);
      continue;
    }
    place(i, screenSize, scale);
    for (std::uint32_t g = 0; g < n.graphicCount; ++g) {
      const Graphic* graphic = graphics_[n.firstGraphic + g];
      // Recorded before the enabled check, so flags of disabled graphics on active elements are
      // compared later too.
      laidOut_.raycastFlags.push_back({graphic, graphic->raycastTarget()});
      if (!graphic->enabled()) continue;
      // Being shown decides drawing only: a graphic that is enabled but not shown still catches
      // pointers if it is a raycast target.
      if (draw != nullptr && graphic->shown()) graphic->appendDrawItems(n.placement, *draw);
      if (graphic->raycastTarget()) hits.push_back({n.screenRect, {this, static_cast<std::int32_t>(i)}});
    }
    ++i;
  }
}

// Keeping the old version for a bitwise equal placement stops the change here, since children
// compare that version to decide whether to place themselves again. The counter is incremented
// before use, so 0 stays free to mean never placed.
void CanvasTree::settle(Node& n, const Placement& placement) {
  if (n.placementVersion != 0 && std::memcmp(&placement, &n.placement, sizeof placement) == 0) return;
  n.placement = placement;
  n.screenRect = placement.screenRect();
  n.placementVersion = ++placements_;
}

bool CanvasTree::hasLiveHandler(const Node& n) const {
  for (std::uint32_t c = 0; c < n.controlCount; ++c) {
    const UiControl* control = controls_[n.firstControl + c];
    if (control->receivesPointer() && control->isActiveAndEnabled()) return true;
  }
  for (std::uint32_t h = 0; h < n.handlerCount; ++h)
    if (handlers_[n.firstHandler + h]->isActiveAndEnabled()) return true;
  return false;
}

// A negative index gives -1 at once, and so does reaching the root without finding a live handler.
std::int32_t CanvasTree::handlerFor(std::int32_t index) const {
  for (std::int32_t i = index; i >= 0; i = node(i).parent)
    if (hasLiveHandler(node(i))) return i;
  return -1;
}

std::int32_t CanvasTree::find(const GameObject& object) const {
  for (std::size_t i = 0; i < nodes_.size(); ++i)
    if (nodes_[i].object == &object) return static_cast<std::int32_t>(i);
  return -1;
}

template <typename Send, typename Notify>
void CanvasTree::send(std::int32_t index, const Send& toControl, const Notify& toBehaviour) {
  // Handlers may change the hierarchy; the cache itself only follows at the next pass.
  const Node& n = node(index);
  const std::uint32_t firstControl = n.firstControl;
  const std::uint32_t controlCount = n.controlCount;
  const std::uint32_t firstHandler = n.firstHandler;
  const std::uint32_t handlerCount = n.handlerCount;
  for (std::uint32_t c = 0; c < controlCount; ++c) {
    UiControl* control = controls_[firstControl + c];
    // Liveness is asked just before each call, so a control that an earlier handler disabled is
    // passed over.
    if (control->receivesPointer() && control->isActiveAndEnabled()) toControl(*control);
  }
  for (std::uint32_t h = 0; h < handlerCount; ++h) {
    Behaviour* b = handlers_[firstHandler + h];
    if (b->isActiveAndEnabled()) toBehaviour(*b);
  }
}

void CanvasTree::sendDown(std::int32_t node, const PointerEvent& event) {
  send(node, [&](UiControl& c) { c.pointerDown(event); }, [&](Behaviour& b) { b.onPointerDown(event); });
}

void CanvasTree::sendHeld(std::int32_t node, const PointerEvent& event, bool over) {
  // Plain behaviours get no held events, hence the empty second function.
  send(node, [&](UiControl& c) { c.pointerHeld(event, over); }, [](Behaviour&) {});
}

void CanvasTree::sendUp(std::int32_t node, const PointerEvent& event, bool over) {
  send(node, [&](UiControl& c) { c.pointerUp(event, over); }, [&](Behaviour& b) { b.onPointerUp(event); });
}

}  // namespace plat
