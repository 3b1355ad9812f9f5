/*
 * Ties a clip to live objects in two stages: bind resolves each track's path and each event's
 * component into tables, and pose and fire then work from those tables by index. The tables run
 * parallel to the clip's tracks and events, so pose and fire need the same clip that bind was
 * given. A track that could not be bound keeps an empty target, which pose skips.
 */
#include "platform/anim/ClipBinding.hpp"

#include <string_view>

#include "platform/anim/AnimatedProperties.hpp"
#include "platform/app/Log.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Math.hpp"
#include "platform/scene/ComponentRegistry.hpp"

namespace plat {

namespace {
// Walks down one name per slash: "A/B" looks for A among root's children, then for B among A's. An
// empty path yields root itself. When siblings share a name, the first one not destroyed is taken,
// with no going back to try the others.
GameObject* childAt(GameObject& root, std::string_view path) {
  GameObject* at = &root;
  while (!path.empty()) {
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    GameObject* next = nullptr;
    for (GameObject* c : at->children())
      if (!c->destroyed() && c->name() == head) {
        next = c;
        break;
      }
    if (next == nullptr) return nullptr;
    at = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return at;
}

AnimatedProperties* propertiesOn(const GameObject& o, AnimatedProperty property) {
  for (const auto& c : o.components())
    if (auto* p = dynamic_cast<AnimatedProperties*>(c.get()); p != nullptr && p->drives(property)) return p;
  return nullptr;
}
}  // namespace

void ClipBinding::bind(const AnimationClip& clip, GameObject& root) {
  root_ = &root;
  targets_.assign(clip.tracks.size(), Target{});
  for (std::size_t i = 0; i < clip.tracks.size(); ++i) {
    const AnimationTrack& track = clip.tracks[i];
    GameObject* o = childAt(root, track.path);
    if (o == nullptr) {
      log::error("animation \"" + clip.name + "\" on " + root.path() + ": no object \"" + track.path + "\"");
      continue;
    }
    if (isInterfaceProperty(track.property)) {
      AnimatedProperties* p = propertiesOn(*o, track.property);
      if (p == nullptr) {
        log::error("animation \"" + clip.name + "\" on " + root.path() + ": \"" + o->path() +
                   "\" has no interface element to animate");
        continue;
      }
      targets_[i].properties = p;
    }
    // Set last, so that a track that failed above keeps a null object and pose does not reach its
    // null properties pointer.
    targets_[i].object = o->weak(o);
  }
  listeners_.assign(clip.events.size(), nullptr);
  for (std::size_t i = 0; i < clip.events.size(); ++i)
    if (const MethodInfo* m = clip.events[i].method) listeners_[i] = m->owner->findOn(root);
}

void ClipBinding::pose(const AnimationClip& clip, double time) const {
  const auto t = static_cast<float>(time);
  for (std::size_t i = 0; i < targets_.size() && i < clip.tracks.size(); ++i) {
    GameObject* o = targets_[i].object.get();
    if (o == nullptr) continue;
    const AnimationTrack& track = clip.tracks[i];
    const glm::vec4 v = track.sample(t);
    switch (track.property) {
      case AnimatedProperty::Position:
        o->transform().setLocalPosition(glm::vec3(v));
        break;
      case AnimatedProperty::Rotation:
        // Rotation keys hold Euler angles: sample blends the angles themselves and only the result
        // becomes a quaternion, so a turn follows the keyed numbers, not the shortest arc.
        o->transform().setLocalRotation(eulerToQuat(glm::vec3(v)));
        break;
      case AnimatedProperty::Scale:
        o->transform().setLocalScale(glm::vec3(v));
        break;
      case AnimatedProperty::InterfacePosition:
      case AnimatedProperty::InterfaceScale:
      case AnimatedProperty::InterfaceColour:
        targets_[i].properties->setAnimatedValue(track.property, v);
        break;
    }
  }
}

void ClipBinding::fire(const AnimationClip& clip, const AnimationEvent& event) {
  if (root_ == nullptr || event.method == nullptr || root_->destroyed()) return;
  // The index comes from the event's address within clip.events, so the event must be a reference
  // into that vector, not a copy.
  const auto index = static_cast<std::size_t>(&event - clip.events.data());
  if (index >= listeners_.size()) return;
  // Components stay on their object for its whole life, so one found stays valid; one
  // not found at binding may have been added since.
  Component*& listener = listeners_[index];
  if (listener == nullptr) listener = event.method->owner->findOn(*root_);
  if (listener == nullptr) {
    log::error("animation event on " + root_->path() + ": no " + event.method->owner->name + " to call " +
               event.method->name + " on");
    return;
  }
  event.method->call(*listener);
}

}  // namespace plat
