#pragma once

#include "platform/core/Component.hpp"
#include "platform/core/Owned.hpp"

namespace plat {

class AudioVoice;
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

  AudioSource();
  ~AudioSource() override;

  void setClip(SoundAsset* c);
  void setVolume(float v);
  void setPitch(float p);
  void setLoop(bool l);
  float currentVolume() const;
  float currentPitch() const;

  void play();
  void stop();
  void pause();
  void unPause();
  bool isPlaying() const;
  float time() const;

 protected:
  void awake() override;
  void onEnable() override;
  void onDisable() override;

 private:
  AudioVoice& voice();
  // Made on first use, on the engine's device.
  Owned<AudioVoice> voice_;
};

}  // namespace plat
