/*
 * Makes clips from PCM samples or from a Vorbis file. The file route checks the size, reads and
 * decodes, then joins the PCM route, which checks the samples and copies them into an OpenAL
 * buffer that the clip owns and deletes. Each refusal gives a null clip and a text with the name
 * in front. On a device without a context the checks still run and the clip is made with buffer 0.
 */
#include "platform/audio/AudioClip.hpp"

#include <AL/al.h>

#include <climits>
#include <fstream>
#include <system_error>
#include <vector>

#include "platform/audio/AudioDevice.hpp"
#include "platform/audio/VorbisDecoder.hpp"

namespace plat {

namespace {

constexpr int kLowestSampleRate = 1000;
constexpr int kHighestSampleRate = 384000;
// The longest music is well under a minute; a file beyond this is not one of ours.
constexpr std::uintmax_t kLargestSoundFile = 16u * 1024u * 1024u;

const char* pcmProblem(const PcmData& pcm) {
  if (pcm.channels != 1 && pcm.channels != 2) return "sound is neither mono nor stereo";
  if (pcm.sampleRate < kLowestSampleRate || pcm.sampleRate > kHighestSampleRate)
    return "sound sample rate is out of range";
  // The channel count is 1 or 2 by now, so this never divides by zero; 5 stereo samples leave 1
  // over and are refused.
  if (pcm.samples.size() % static_cast<std::size_t>(pcm.channels) != 0) return "sound ends inside a frame";
  // The byte count is passed to OpenAL as a signed 32-bit size, so at most 1073741823 samples of
  // two bytes fit.
  if (pcm.samples.size() > static_cast<std::size_t>(INT_MAX) / sizeof(std::int16_t)) return "sound is too long";
  return nullptr;
}

AudioClip::Made refuse(const std::string& name, const std::string& why) { return {nullptr, name + ": " + why}; }

}  // namespace

AudioClip::AudioClip(std::string name, const PcmData& pcm, unsigned int buffer)
    : name_(std::move(name)),
      channels_(pcm.channels),
      sampleRate_(pcm.sampleRate),
      frameCount_(pcm.frameCount()),
      buffer_(buffer) {}

AudioClip::~AudioClip() {
  if (buffer_ != 0) alDeleteBuffers(1, &buffer_);
}

AudioClip::Made AudioClip::fromPcm(AudioDevice& device, std::string name, const PcmData& pcm) {
  if (const char* why = pcmProblem(pcm)) return refuse(name, why);
  ALuint buffer = 0;
  if (device.hasContext()) {
    // Clears an error left by earlier calls, which the check below would otherwise take for its
    // own.
    alGetError();
    alGenBuffers(1, &buffer);
    if (alGetError() != AL_NO_ERROR) return refuse(name, "no sound buffer left");
    alBufferData(buffer, pcm.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, pcm.samples.data(),
                 static_cast<ALsizei>(pcm.samples.size() * sizeof(std::int16_t)), pcm.sampleRate);
    if (alGetError() != AL_NO_ERROR) {
      alDeleteBuffers(1, &buffer);
      return refuse(name, "the sound could not be loaded");
    }
  }
  // The constructor is private, so std::make_shared could not call it.
  return {std::shared_ptr<const AudioClip>(new AudioClip(std::move(name), pcm, buffer)), {}};
}

AudioClip::Made AudioClip::fromSoundFile(AudioDevice& device, const std::filesystem::path& path) {
  const std::string shown = path.string();
  std::error_code failure;
  const std::uintmax_t size = std::filesystem::file_size(path, failure);
  if (failure) return refuse(shown, "cannot be read");
  if (size > kLargestSoundFile) return refuse(shown, "is too large for a sound");
  std::ifstream in(path, std::ios::binary);
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())))
    return refuse(shown, "cannot be read");
  std::string why;
  const auto pcm = decodeVorbis(bytes, &why);
  if (!pcm) return refuse(shown, why);
  return fromPcm(device, path.stem().string(), *pcm);
}

}  // namespace plat
