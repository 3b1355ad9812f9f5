#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/audio/PcmData.hpp"

namespace plat {

class AudioDevice;

// A sound held by the audio device, ready for any number of voices to play.
// Shared: voices keep the clips they hold alive. Made on a device that outlives it.
class AudioClip {
 public:
  // A clip, or why there is none.
  struct Made {
    std::shared_ptr<const AudioClip> clip;
    std::string error;
  };

  // Mono or stereo PCM at any rate from 1 kHz to 384 kHz.
  static Made fromPcm(AudioDevice& device, std::string name, const PcmData& pcm);
  // An Ogg Vorbis file; named after the file, without its extension.
  static Made fromSoundFile(AudioDevice& device, const std::filesystem::path& path);

  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  const std::string& name() const { return name_; }
  int channels() const { return channels_; }
  int sampleRate() const { return sampleRate_; }
  std::size_t frameCount() const { return frameCount_; }
  float lengthSeconds() const { return static_cast<float>(static_cast<double>(frameCount_) / sampleRate_); }

  // The OpenAL buffer; 0 when the device has no context.
  unsigned int buffer() const { return buffer_; }

 private:
  AudioClip(std::string name, const PcmData& pcm, unsigned int buffer);

  std::string name_;
  int channels_;
  int sampleRate_;
  std::size_t frameCount_;
  unsigned int buffer_;
};

}  // namespace plat
