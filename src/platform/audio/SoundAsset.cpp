/*
 * Loading reads a whole WAV file and decodes it at once; the device clip is built from the kept
 * PCM on first request. A failed read or decode gives null, with the reason left in the error
 * string.
 */
#include "platform/audio/SoundAsset.hpp"

#include <vector>

#include "platform/app/Log.hpp"
#include "platform/assets/BoundedFile.hpp"
#include "platform/audio/WavDecoder.hpp"

namespace plat {

std::unique_ptr<SoundAsset> SoundAsset::loadAsset(const std::filesystem::path& file, AssetCache&, std::string& error) {
  const std::optional<std::string> bytes = readBoundedFile(file, kLargestFile, error);
  if (!bytes) return nullptr;
  std::optional<PcmData> pcm = decodeWav(
      std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()), &error);
  if (!pcm) return nullptr;
  return std::make_unique<SoundAsset>(file.stem().string(), std::move(*pcm));
}

float SoundAsset::lengthSeconds() const {
  return pcm_.sampleRate > 0 ? static_cast<float>(pcm_.frameCount()) / static_cast<float>(pcm_.sampleRate) : 0.0f;
}

const std::shared_ptr<const AudioClip>& SoundAsset::clipOn(AudioDevice& device) const {
  // A failed build leaves the clip null, so the next call tries again and logs again.
  if (!clip_) {
    AudioClip::Made made = AudioClip::fromPcm(device, name_, pcm_);
    if (!made.clip) log::error("sound " + name_ + ": " + made.error);
    clip_ = std::move(made.clip);
  }
  return clip_;
}

}  // namespace plat
