#pragma once

#include <optional>

#include "platform/audio/AudioVoice.hpp"
#include "platform/core/Component.hpp"

namespace plat {

class SoundAsset;

// A sound source on an object. Editor-set: clip, volume, pitch, loop, playOnAwake.
// Disabling the component (or hiding its object) mutes it, as the sound-effects
// option expects; it carries on underneath and re-enabling never restarts it.
class AudioSource : public Component {
 public:
  SoundAsset* clip = nullptr;
  float volume = 1.0f;
  float pitch = 1.0f;
  bool loop = false;
  bool playOnAwake = false;

  void setClip(SoundAsset* c);
  void setVolume(float v);
  void setPitch(float p);
  void setLoop(bool l);
  float currentVolume() const { return voice_ ? voice_->volume() : volume; }
  float currentPitch() const { return voice_ ? voice_->pitch() : pitch; }

  void play();
  void stop();
  void pause();
  void unPause();
  bool isPlaying() const;
  float time() const { return voice_ ? voice_->position() : 0.0f; }

 protected:
  void awake() override;
  void onEnable() override;
  void onDisable() override;

 private:
  AudioVoice& voice();
  std::optional<AudioVoice> voice_;
};

}  // namespace plat
