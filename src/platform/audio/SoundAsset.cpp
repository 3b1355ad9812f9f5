#include "platform/audio/SoundAsset.hpp"

#include <fstream>
#include <iterator>
#include <vector>

#include "platform/app/Log.hpp"
#include "platform/audio/VorbisDecoder.hpp"

namespace plat {

std::unique_ptr<SoundAsset> SoundAsset::loadAsset(const std::filesystem::path& file, AssetCache&) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    log::error("sound " + file.string() + ": cannot open the file");
    return nullptr;
  }
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string error;
  std::optional<PcmData> pcm = decodeVorbis(bytes, &error);
  if (!pcm) {
    log::error("sound " + file.string() + ": " + error);
    return nullptr;
  }
  return std::make_unique<SoundAsset>(file.stem().string(), std::move(*pcm));
}

float SoundAsset::lengthSeconds() const {
  return pcm_.sampleRate > 0 ? static_cast<float>(pcm_.frameCount()) / static_cast<float>(pcm_.sampleRate) : 0.0f;
}

const std::shared_ptr<const AudioClip>& SoundAsset::clipOn(AudioDevice& device) const {
  if (!clip_) {
    AudioClip::Made made = AudioClip::fromPcm(device, name_, pcm_);
    if (!made.clip) log::error("sound " + name_ + ": " + made.error);
    clip_ = std::move(made.clip);
  }
  return clip_;
}

}  // namespace plat
