#pragma once

#include <memory>

#include "platform/audio/AudioClip.hpp"

namespace plat {

class AudioDevice;

// One sound source: plays a clip at a volume and pitch, once or looping.
// Cheap to make and drop (one OpenAL source); setting the same value again costs
// no call into OpenAL, so per-frame updates are free when nothing changes.
//
// Disabling works like a mute switch, which is what a player expects of the
// sound-effects option: a disabled voice is silent and reports not playing, but
// carries on underneath, so re-enabling a looping engine brings it straight
// back, while a one-shot that ended in the meantime stays ended. Nothing is
// restarted by re-enabling. Made on a device that outlives it.
class AudioVoice {
 public:
  explicit AudioVoice(AudioDevice& device);
  ~AudioVoice();
  AudioVoice(AudioVoice&& other) noexcept;
  AudioVoice& operator=(AudioVoice&& other) noexcept;
  AudioVoice(const AudioVoice&) = delete;
  AudioVoice& operator=(const AudioVoice&) = delete;

  // Stops the voice, whatever it was playing; play() starts the new clip.
  void setClip(std::shared_ptr<const AudioClip> clip);
  const std::shared_ptr<const AudioClip>& clip() const { return clip_; }

  // Clamped to [0, 1]; not-a-number is ignored.
  void setVolume(float volume);
  float volume() const { return volume_; }
  // Playback rate, 1 for the clip as recorded. Clamped to [0, 3]; not-a-number is ignored.
  void setPitch(float pitch);
  float pitch() const { return pitch_; }
  void setLooping(bool looping);
  bool looping() const { return looping_; }

  // Plays the clip from its start, also when paused or already playing.
  void play();
  // Stops and returns to the start.
  void stop();
  // Holds the position; does nothing unless playing.
  void pause();
  // Continues a paused voice where it was; does nothing to one that is not paused.
  void resume();

  // Playing and enabled; false once a clip that does not loop has ended.
  bool isPlaying() const;
  // Seconds into the clip; 0 when stopped.
  float position() const;

  void setEnabled(bool enabled);
  bool enabled() const { return enabled_; }

 private:
  int sourceState() const;
  void applyGain() const;

  unsigned int source_ = 0;
  std::shared_ptr<const AudioClip> clip_;
  float volume_ = 1.0f;
  float pitch_ = 1.0f;
  bool looping_ = false;
  bool enabled_ = true;
};

}  // namespace plat
