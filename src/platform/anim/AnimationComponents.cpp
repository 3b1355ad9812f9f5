/*
 * Ties the scene-file names of the two animation components to their members.
 */
#include "platform/anim/AnimationComponents.hpp"

#include "platform/anim/Animation.hpp"
#include "platform/anim/AnimationFieldTraits.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/scene/ComponentRegistry.hpp"

namespace plat {

void registerAnimationComponents(ComponentRegistry& registry) {
  // The clips go through their setter, not a plain field, because it also rebuilds the playback
  // states and drops the current one, which refer to the old clips.
  registry.add<Animation>("Animation")
      .property("clips", &Animation::setClips)
      .field("clip", &Animation::clip)
      .field("playAutomatically", &Animation::playAutomatically)
      .field("unscaledTime", &Animation::unscaledTime)
      .method("Play", &Animation::play)
      .method("Stop", &Animation::stop);
  registry.add<Animator>("Animator")
      .property("controller", &Animator::setController)
      .field("unscaledTime", &Animator::unscaledTime);
}

}  // namespace plat
