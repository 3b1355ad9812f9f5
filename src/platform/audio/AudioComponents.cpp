/*
 * Ties five AudioSource fields to the names scene files use for them, through member pointers;
 * changing a string here breaks the scenes that use it.
 */
#include "platform/audio/AudioComponents.hpp"

#include "platform/audio/AudioSource.hpp"
#include "platform/audio/SoundAsset.hpp"
#include "platform/scene/ComponentRegistry.hpp"

namespace plat {

void registerAudioComponents(ComponentRegistry& registry) {
  registry.add<AudioSource>("AudioSource")
      .field("clip", &AudioSource::clip)
      .field("volume", &AudioSource::volume)
      .field("pitch", &AudioSource::pitch)
      .field("loop", &AudioSource::loop)
      .field("playOnAwake", &AudioSource::playOnAwake);
}

}  // namespace plat
