#pragma once

#include <cstddef>
#include <vector>

#include "platform/anim/AnimationClip.hpp"
#include "platform/core/Weak.hpp"

namespace plat {

class AnimatedProperties;
class Component;
class GameObject;

// A clip's tracks and events tied to the objects they drive below one animated
// object. Binding looks the targets up once (names, component kinds), so that posing
// and firing in the frame do neither; targets destroyed since are skipped.
class ClipBinding {
 public:
  // A track whose target is missing is logged once here and then left out.
  void bind(const AnimationClip& clip, GameObject& root);

  // Poses every bound target at `time` in the clip.
  void pose(const AnimationClip& clip, double time) const;

  // Calls the event's operation on its component of the animated object; the event
  // is one of the bound clip's.
  void fire(const AnimationClip& clip, const AnimationEvent& event);

 private:
  struct Target {
    Weak<GameObject> object;
    AnimatedProperties* properties = nullptr;  // for interface properties; lives as long as `object`
  };

  GameObject* root_ = nullptr;
  std::vector<Target> targets_;         // one per track
  std::vector<Component*> listeners_;   // one per event; null until found on the object
};

}  // namespace plat
