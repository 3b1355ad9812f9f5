#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/audio/AudioClip.hpp"
#include "platform/audio/PcmData.hpp"

namespace plat {

class AssetCache;
class AudioDevice;

// A sound file of the game's content, as scene fields name it ("audio/splash.wav").
// Decoded when loaded; handed to the sound device the first time a source uses it.
class SoundAsset {
 public:
  SoundAsset(std::string name, PcmData pcm) : name_(std::move(name)), pcm_(std::move(pcm)) {}

  // Sound files are WAV; larger files are refused before they are read.
  static constexpr std::uintmax_t kLargestFile = 32u << 20;
  static std::unique_ptr<SoundAsset> loadAsset(const std::filesystem::path& file, AssetCache& cache, std::string& error);

  const std::string& name() const { return name_; }
  float lengthSeconds() const;
  // The clip on the device, made once.
  const std::shared_ptr<const AudioClip>& clipOn(AudioDevice& device) const;

 private:
  std::string name_;
  PcmData pcm_;
  mutable std::shared_ptr<const AudioClip> clip_;
};

}  // namespace plat
