#include "platform/audio/VorbisDecoder.hpp"

#include <climits>
#include <memory>
#include <vector>

// Debian's libstb (and the browser build's own copy) holds the implementation.
#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace plat {

namespace {

constexpr int kLowestSampleRate = 1000;
constexpr int kHighestSampleRate = 384000;
constexpr std::size_t kLongestSeconds = 600;
constexpr int kChunkFrames = 4096;
// Everything stb_vorbis allocates comes from this arena, never from the heap: a damaged
// header that asks for gigabytes is refused as out of memory. The game's sounds set up
// in well under a quarter of it.
constexpr int kArenaBytes = 1 << 20;

struct Closer {
  void operator()(stb_vorbis* v) const { stb_vorbis_close(v); }
};

std::optional<PcmData> refuse(std::string* error, const char* why) {
  if (error) *error = why;
  return std::nullopt;
}

}  // namespace

std::optional<PcmData> decodeVorbis(std::span<const std::uint8_t> bytes, std::string* error) {
  if (bytes.size() < 4 || bytes[0] != 'O' || bytes[1] != 'g' || bytes[2] != 'g' || bytes[3] != 'S')
    return refuse(error, "not an Ogg file");
  if (bytes.size() > static_cast<std::size_t>(INT_MAX)) return refuse(error, "Ogg file is too large");
  std::vector<char> arena(kArenaBytes);
  const stb_vorbis_alloc alloc{arena.data(), kArenaBytes};
  int failure = 0;
  const std::unique_ptr<stb_vorbis, Closer> stream(
      stb_vorbis_open_memory(bytes.data(), static_cast<int>(bytes.size()), &failure, &alloc));
  if (!stream) return refuse(error, "not a readable Ogg Vorbis stream");
  const stb_vorbis_info info = stb_vorbis_get_info(stream.get());
  if (info.channels != 1 && info.channels != 2) return refuse(error, "Ogg Vorbis is neither mono nor stereo");
  if (info.sample_rate < static_cast<unsigned>(kLowestSampleRate) ||
      info.sample_rate > static_cast<unsigned>(kHighestSampleRate))
    return refuse(error, "Ogg Vorbis sample rate is out of range");

  PcmData pcm;
  pcm.channels = info.channels;
  pcm.sampleRate = static_cast<int>(info.sample_rate);
  // Read in chunks rather than trusting the length the last page claims: a damaged
  // or hostile file is cut off at the longest length a sound may have.
  const std::size_t largest = kLongestSeconds * info.sample_rate * static_cast<std::size_t>(info.channels);
  const int chunkShorts = kChunkFrames * info.channels;
  for (;;) {
    const std::size_t at = pcm.samples.size();
    if (at > largest) return refuse(error, "Ogg Vorbis sound is too long");
    pcm.samples.resize(at + static_cast<std::size_t>(chunkShorts));
    const int frames = stb_vorbis_get_samples_short_interleaved(stream.get(), info.channels,
                                                                pcm.samples.data() + at, chunkShorts);
    pcm.samples.resize(at + static_cast<std::size_t>(frames) * static_cast<std::size_t>(info.channels));
    if (frames == 0) break;
  }
  if (stb_vorbis_get_error(stream.get()) != VORBIS__no_error && pcm.samples.empty())
    return refuse(error, "Ogg Vorbis stream is damaged");
  if (pcm.samples.empty()) return refuse(error, "Ogg Vorbis stream holds no sound");
  return pcm;
}

}  // namespace plat
