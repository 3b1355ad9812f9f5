/*
 * Wraps one OpenAL source and keeps its own copy of volume, pitch, looping and enabled. Setters
 * compare with that copy first and call OpenAL only on a change, while play state and position are
 * asked of the source itself. The clip is held as long as its buffer is attached, so the source
 * must let go of the buffer before the clip is released. With source id 0 the settings are still
 * stored, but playback calls do nothing.
 */
#include "platform/audio/AudioVoice.hpp"

#include <AL/al.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/app/Log.hpp"
#include "platform/audio/AudioDevice.hpp"

namespace plat {

namespace {
constexpr float kHighestPitch = 3.0f;
}

AudioVoice::AudioVoice(AudioDevice& device) {
  if (!device.hasContext()) return;
  alGetError();
  alGenSources(1, &source_);
  if (alGetError() != AL_NO_ERROR) {
    source_ = 0;
    log::error("Audio: no sound source left; this one stays silent");
    return;
  }
  // Game sounds are not placed in the world: they play at the listener.
  alSourcei(source_, AL_SOURCE_RELATIVE, AL_TRUE);
  alSourcef(source_, AL_ROLLOFF_FACTOR, 0.0f);
}

// The body deletes the source before the members go, so the buffer is detached by the time clip_
// may free it.
AudioVoice::~AudioVoice() {
  if (source_ != 0) alDeleteSources(1, &source_);
}

AudioVoice::AudioVoice(AudioVoice&& other) noexcept
    : source_(std::exchange(other.source_, 0)),
      clip_(std::move(other.clip_)),
      volume_(other.volume_),
      pitch_(other.pitch_),
      looping_(other.looping_),
      enabled_(other.enabled_) {}

AudioVoice& AudioVoice::operator=(AudioVoice&& other) noexcept {
  if (this != &other) {
    // Takes over the old source and clip and drops them in that order at the end of this block, so
    // source_ can be overwritten without leaking.
    AudioVoice dropped(std::move(*this));
    source_ = std::exchange(other.source_, 0);
    clip_ = std::move(other.clip_);
    volume_ = other.volume_;
    pitch_ = other.pitch_;
    looping_ = other.looping_;
    enabled_ = other.enabled_;
  }
  return *this;
}

void AudioVoice::setClip(std::shared_ptr<const AudioClip> clip) {
  // Detach the old buffer before letting go of its clip: OpenAL refuses to
  // delete a buffer a source still holds. It only swaps the buffer of a source
  // that is neither playing nor paused.
  if (source_ != 0) {
    alSourceStop(source_);
    alSourcei(source_, AL_BUFFER, clip ? static_cast<ALint>(clip->buffer()) : 0);
  }
  clip_ = std::move(clip);
}

void AudioVoice::setVolume(float volume) {
  if (std::isnan(volume)) return;
  const float clamped = std::clamp(volume, 0.0f, 1.0f);
  // The starting values (volume 1, pitch 1, not looping) are also OpenAL's defaults, so a new
  // source needs no call for them.
  if (clamped == volume_) return;
  volume_ = clamped;
  applyGain();
}

void AudioVoice::setPitch(float pitch) {
  if (std::isnan(pitch)) return;
  const float clamped = std::clamp(pitch, 0.0f, kHighestPitch);
  if (clamped == pitch_) return;
  pitch_ = clamped;
  if (source_ != 0) alSourcef(source_, AL_PITCH, pitch_);
}

void AudioVoice::setLooping(bool looping) {
  if (looping == looping_) return;
  looping_ = looping;
  if (source_ != 0) alSourcei(source_, AL_LOOPING, looping_ ? AL_TRUE : AL_FALSE);
}

void AudioVoice::play() {
  if (source_ == 0) return;
  // Playing a paused source would resume it: rewind first so play always starts over.
  alSourceRewind(source_);
  alSourcePlay(source_);
}

void AudioVoice::stop() {
  if (source_ != 0) alSourceStop(source_);
}

void AudioVoice::pause() {
  if (sourceState() == AL_PLAYING) alSourcePause(source_);
}

void AudioVoice::resume() {
  if (sourceState() == AL_PAUSED) alSourcePlay(source_);
}

bool AudioVoice::isPlaying() const { return enabled_ && sourceState() == AL_PLAYING; }

float AudioVoice::position() const {
  if (source_ == 0) return 0.0f;
  ALfloat seconds = 0.0f;
  alGetSourcef(source_, AL_SEC_OFFSET, &seconds);
  return seconds;
}

void AudioVoice::setEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  applyGain();
}

int AudioVoice::sourceState() const {
  if (source_ == 0) return AL_INITIAL;
  ALint state = AL_INITIAL;
  alGetSourcei(source_, AL_SOURCE_STATE, &state);
  return state;
}

void AudioVoice::applyGain() const {
  // Disabling leaves volume_ alone: at 0.6 it sends a gain of 0, and enabling sends 0.6 again.
  if (source_ != 0) alSourcef(source_, AL_GAIN, enabled_ ? volume_ : 0.0f);
}

}  // namespace plat
