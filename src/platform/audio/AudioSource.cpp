/*
 * Drives one AudioVoice from the component's public fields. The voice is made by the first call
 * that needs it and takes the fields' values at that moment; later changes reach it through the
 * setters, not by writing a field. Queries make no voice: without one they answer from the fields,
 * or with false or 0.
 */
#include "platform/audio/AudioSource.hpp"

#include "platform/audio/AudioVoice.hpp"
#include "platform/audio/SoundAsset.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/audio/AudioDevice.hpp"

namespace plat {

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

AudioVoice& AudioSource::voice() {
  if (!voice_) {
    voice_ = makeOwned<AudioVoice>(engine().audio());
    voice_->setVolume(volume);
    voice_->setPitch(pitch);
    voice_->setLooping(loop);
    voice_->setEnabled(isActiveAndEnabled());
    if (clip != nullptr) voice_->setClip(clip->clipOn(engine().audio()));
  }
  return *voice_;
}

void AudioSource::awake() {
  voice();
  if (playOnAwake && clip != nullptr) voice_->play();
}

void AudioSource::onEnable() { voice().setEnabled(true); }
void AudioSource::onDisable() {
  // Makes no voice just to mute it: one made later reads isActiveAndEnabled() for itself.
  if (voice_) voice_->setEnabled(false);
}

void AudioSource::setClip(SoundAsset* c) {
  clip = c;
  voice().setClip(c != nullptr ? c->clipOn(engine().audio()) : nullptr);
}
void AudioSource::setVolume(float v) {
  voice().setVolume(v);
  // Keeps what the voice accepted: 1.5 is stored as 1, and not-a-number leaves the voice's
  // previous volume.
  volume = voice_->volume();
}
void AudioSource::setPitch(float p) {
  voice().setPitch(p);
  pitch = voice_->pitch();
}
void AudioSource::setLoop(bool l) {
  loop = l;
  voice().setLooping(l);
}

void AudioSource::play() { voice().play(); }
void AudioSource::stop() { voice().stop(); }
void AudioSource::pause() { voice().pause(); }
void AudioSource::unPause() { voice().resume(); }
bool AudioSource::isPlaying() const { return voice_ && voice_->isPlaying(); }
float AudioSource::currentVolume() const { return voice_ ? voice_->volume() : volume; }
float AudioSource::currentPitch() const { return voice_ ? voice_->pitch() : pitch; }
float AudioSource::time() const { return voice_ ? voice_->position() : 0.0f; }

}  // namespace plat
