/*
 * Owns the objects and maintains the lists that point at them: roots, kept roots, a name index, a
 * queue of scripts to start and one list per frame hook. destroy only marks an object, and
 * collectDestroyed later takes it out of those lists before freeing it. Searches walk the roots
 * depth first, except that a plain name goes through the index and is then put in the same order.
 */
#include "platform/core/World.hpp"

#include <algorithm>

#include "platform/core/Behaviour.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/core/Scheduler.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/NameIndex.hpp"
#include "platform/core/StartQueue.hpp"

namespace plat {

namespace {
// Matches one path segment per level and recurses with the rest: for "a/b" it looks for a here,
// then for b among its children. Siblings may share a name, so a branch without a match does not
// end the search. Only the object of the last segment is tested for being active.
GameObject* findIn(const std::vector<GameObject*>& level, std::string_view path, bool activeOnly) {
  const auto slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (GameObject* o : level) {
    if (o->destroyed() || o->name() != head) continue;
    if (slash == std::string_view::npos) {
      if (!activeOnly || o->activeInHierarchy()) return o;
      continue;
    }
    if (GameObject* found = findIn(o->children(), path.substr(slash + 1), activeOnly)) return found;
  }
  return nullptr;
}

template <typename Match>
GameObject* firstDepthFirst(const std::vector<GameObject*>& level, const Match& match) {
  for (GameObject* o : level) {
    if (match(*o)) return o;
    if (GameObject* found = firstDepthFirst(o->children(), match)) return found;
  }
  return nullptr;
}

template <typename Visit>
void eachDepthFirst(const std::vector<GameObject*>& level, const Visit& visit) {
  for (GameObject* o : level) {
    visit(*o);
    eachDepthFirst(o->children(), visit);
  }
}
}  // namespace

World::World(Engine& engine) : engine_(&engine), names_(makeOwned<NameIndex>()), starts_(makeOwned<StartQueue>()) {
  for (auto* list : {&fixedUpdaters_, &updaters_, &lateUpdaters_}) list->reserve(1024);
}

World::~World() {
  // Tear down without callbacks into a half-destroyed engine.
  for (auto* list : {&fixedUpdaters_, &updaters_, &lateUpdaters_}) list->clear();
  starts_->clear();
  roots_.clear();
  names_->clear();
  objects_.clear();
}

GameObject& World::createObject(std::string name, GameObject* parent) {
  structureChanged();
  objects_.push_back(makeOwned<GameObject>(*this, std::move(name)));
  GameObject& o = *objects_.back();
  names_->add(o, o.name());
  if (parent != nullptr) {
    o.parent_ = parent;
    parent->children_.push_back(&o);
    // A child takes over its parent's state, so one made under an inactive parent starts inactive
    // and does not raise readinessVersion_.
    o.activeInHierarchy_ = parent->activeInHierarchy_;
    activationChanged(o.activeInHierarchy_);
  } else {
    roots_.push_back(&o);
  }
  return o;
}

void World::destroy(GameObject& object) {
  if (object.destroyed()) return;
  object.markDestroyed();
  object.refreshHierarchy();
  pendingDestroy_ = true;
}

void World::flushDestroyed() {
  if (!pendingDestroy_) return;
  pendingDestroy_ = false;
  collectDestroyed();
}

void World::collectDestroyed() {
  structureChanged();
  for (auto& o : objects_)
    if (o->destroyed())
      for (auto& c : o->components_) c->onDestroy();
  // The queue and the lists below ask each script for its object, so they are filtered while the
  // objects still exist.
  starts_->dropDestroyed();
  for (auto* list : {&fixedUpdaters_, &updaters_, &lateUpdaters_})
    list->erase(std::remove_if(list->begin(), list->end(), [](Behaviour* b) { return b->gameObject().destroyed(); }),
                list->end());
  roots_.erase(std::remove_if(roots_.begin(), roots_.end(), [](GameObject* o) { return o->destroyed(); }),
               roots_.end());
  kept_.erase(std::remove_if(kept_.begin(), kept_.end(), [](GameObject* o) { return o->destroyed(); }), kept_.end());
  for (auto& o : objects_) {
    if (o->destroyed()) {
      // The name is needed to find the index entry, so this comes before the object is freed. Its
      // own child list goes with it and needs no trimming.
      names_->remove(*o, o->name());
      continue;
    }
    auto& ch = o->children_;
    ch.erase(std::remove_if(ch.begin(), ch.end(), [](GameObject* c) { return c->destroyed(); }), ch.end());
  }
  objects_.erase(std::remove_if(objects_.begin(), objects_.end(),
                                [](const Owned<GameObject>& o) { return o->destroyed(); }),
                 objects_.end());
}

GameObject* World::find(std::string_view nameOrPath) const {
  if (nameOrPath.find('/') != std::string_view::npos) return findIn(roots_, nameOrPath, true);
  // Names are nearly always unique in a scene, so ordering the few candidates is cheap
  // where walking the world, cold in cache, is not.
  GameObject* first = nullptr;
  names_->eachNamed(nameOrPath, [&](GameObject& o) {
    if (o.destroyed() || !o.activeInHierarchy() || o.name() != nameOrPath) return;
    // Nothing here relies on the order of the candidates: the one kept is the earliest in the
    // hierarchy walk.
    if (first == nullptr || walksBefore(o, *first)) first = &o;
  });
  return first;
}

// Lifts the deeper object to the other's depth, then both together until they share a parent, and
// compares the places of those two siblings. For a/b/c against a/d, c rises to b, then b and d are
// looked up among the children of a.
bool World::walksBefore(const GameObject& a, const GameObject& b) const {
  const auto depthOf = [](const GameObject* o) {
    int depth = 0;
    for (; o->parent() != nullptr; o = o->parent()) ++depth;
    return depth;
  };
  const GameObject* x = &a;
  const GameObject* y = &b;
  int dx = depthOf(x);
  int dy = depthOf(y);
  // An ancestor is visited before everything below it.
  for (; dx > dy; --dx) x = x->parent();
  for (; dy > dx; --dy) y = y->parent();
  // Meeting here means that one is an ancestor of the other, or that both are the same object; `a`
  // comes first only if it is the ancestor.
  if (x == y) return x == &a && &a != &b;
  // Two different roots both have a null parent, so the climb ends there as well and roots_
  // supplies the order.
  while (x->parent() != y->parent()) {
    x = x->parent();
    y = y->parent();
  }
  const std::vector<GameObject*>& siblings = x->parent() != nullptr ? x->parent()->children() : roots_;
  for (const GameObject* s : siblings) {
    if (s == x) return true;
    if (s == y) return false;
  }
  return false;
}

GameObject* World::findByPath(std::string_view path) const { return findIn(roots_, path, false); }

GameObject* World::findWithTag(std::string_view tag) const {
  return firstDepthFirst(roots_, [&](const GameObject& o) {
    return !o.destroyed() && o.activeInHierarchy() && o.tag() == tag;
  });
}

void World::findAllWithTag(std::string_view tag, std::vector<GameObject*>& out) const {
  eachDepthFirst(roots_, [&](GameObject& o) {
    if (!o.destroyed() && o.activeInHierarchy() && o.tag() == tag) out.push_back(&o);
  });
}

void World::keepAcrossLoads(GameObject& object) {
  // Keeping works on whole roots, so a child stands for its topmost ancestor, which is listed
  // once.
  GameObject* root = &object;
  while (root->parent() != nullptr) root = root->parent();
  if (!isKept(*root)) kept_.push_back(root);
}

bool World::isKept(const GameObject& root) const {
  return std::find(kept_.begin(), kept_.end(), &root) != kept_.end();
}

void World::destroySceneObjects() {
  // A copy, so that the loop does not depend on roots_ staying unchanged while objects are being
  // deactivated.
  const std::vector<GameObject*> roots = roots_;
  for (GameObject* r : roots)
    if (!isKept(*r)) destroy(*r);
  pendingDestroy_ = false;
  collectDestroyed();
}

void World::beginBuild() { ++building_; }

void World::endBuild(const std::vector<GameObject*>& newRoots) {
  // Builds can nest; components wake only when the outermost one ends, from the roots given to
  // that call.
  if (--building_ > 0) return;
  eachDepthFirst(newRoots, [&](GameObject& o) { wake(o); });
}

void World::wake(GameObject& o) {
  for (auto& c : o.components_) o.refreshComponent(*c);
}

void World::registerBehaviour(Behaviour& b) {
  // Raises readinessVersion_ too; without that, Engine could skip the pass that starts this
  // script.
  activationChanged(true);
  starts_->offer(b);
  if (b.frameHooks_ & kFixedUpdateHook) fixedUpdaters_.push_back(&b);
  if (b.frameHooks_ & kUpdateHook) updaters_.push_back(&b);
  if (b.frameHooks_ & kLateUpdateHook) lateUpdaters_.push_back(&b);
}


bool World::offerStart(Component& c) {
  Behaviour* b = c.asBehaviour();
  if (b == nullptr || b->started() || !b->enabled()) return false;
  // Whether the object is active is not tested here; StartQueue::next checks it when the script's
  // turn comes.
  starts_->offer(*b);
  return true;
}

void World::behaviourDeactivated(Behaviour& b) { engine_->scheduler().stop(b, nullptr); }

void World::addRoot(GameObject& o) { roots_.push_back(&o); }

void World::renamed(GameObject& o, std::string_view oldName) {
  // The object already carries its new name, so the old one has to be passed in to find the entry
  // to remove.
  names_->remove(o, oldName);
  names_->add(o, o.name());
}

void World::removeRoot(GameObject& o) { roots_.erase(std::remove(roots_.begin(), roots_.end(), &o), roots_.end()); }

}  // namespace plat
