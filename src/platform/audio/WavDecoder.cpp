/*
 * Walks the chunks of a RIFF file held in memory and returns as soon as the sample data is
 * decoded, so nothing after that chunk is looked at. The format chunk has to come first, because
 * its channel count sets the frame size; chunks with other tags are stepped over. Every chunk is
 * checked against the RIFF end before its body is touched, since the byte readers check no bounds
 * themselves.
 */
#include "platform/audio/WavDecoder.hpp"

#include <algorithm>
#include <array>
#include <cstring>

namespace plat {

namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;
constexpr std::size_t kChunkHeaderSize = 8;
constexpr std::size_t kPlainFormatSize = 16;
constexpr std::size_t kExtensibleFormatSize = 40;
constexpr std::uint32_t kLowestSampleRate = 1000;
constexpr std::uint32_t kHighestSampleRate = 384000;

// The GUID tail shared by every WAVE_FORMAT_EXTENSIBLE sub-format; the first two
// bytes carry the plain format code.
constexpr std::array<std::uint8_t, 14> kSubFormatTail = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                                         0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

// Low byte first: 0x44 0xAC reads as 0xAC44, or 44100. The caller must know that both bytes exist.
std::uint16_t readU16(std::span<const std::uint8_t> b, std::size_t at) {
  return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

std::uint32_t readU32(std::span<const std::uint8_t> b, std::size_t at) {
  return static_cast<std::uint32_t>(b[at]) | (static_cast<std::uint32_t>(b[at + 1]) << 8) |
         (static_cast<std::uint32_t>(b[at + 2]) << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

// The array of five is a four-letter tag and its terminating zero, which is not compared.
bool hasTag(std::span<const std::uint8_t> b, std::size_t at, const char (&tag)[5]) {
  return std::memcmp(b.data() + at, tag, 4) == 0;
}

struct Format {
  std::uint16_t channels = 0;
  std::uint32_t sampleRate = 0;
};

std::optional<PcmData> refuse(std::string* error, const char* why) {
  if (error) *error = why;
  return std::nullopt;
}

// Checks a "fmt " chunk body; on success fills `out`, otherwise returns why not.
const char* readFormat(std::span<const std::uint8_t> body, Format& out) {
  if (body.size() < kPlainFormatSize) return "WAV format chunk is too short";
  std::uint16_t code = readU16(body, 0);
  const std::uint16_t channels = readU16(body, 2);
  const std::uint32_t sampleRate = readU32(body, 4);
  const std::uint16_t blockAlign = readU16(body, 12);
  const std::uint16_t bitsPerSample = readU16(body, 14);
  // The extensible form keeps the real format code in bytes 24 and 25, and the GUID tail fills
  // bytes 26 to 39, hence the 40-byte minimum. The code read here then passes the same PCM check
  // as a plain one.
  if (code == kFormatExtensible) {
    if (body.size() < kExtensibleFormatSize) return "WAV extensible format chunk is too short";
    if (!std::equal(kSubFormatTail.begin(), kSubFormatTail.end(), body.begin() + 26))
      return "WAV sub-format is not PCM";
    code = readU16(body, 24);
  }
  if (code != kFormatPcm) return "WAV data is not PCM";
  if (bitsPerSample != 16) return "WAV samples are not 16-bit";
  if (channels != 1 && channels != 2) return "WAV is neither mono nor stereo";
  // At 16 bits a frame is 2 bytes in mono and 4 in stereo.
  if (blockAlign != channels * 2) return "WAV block size does not match its channels";
  if (sampleRate < kLowestSampleRate || sampleRate > kHighestSampleRate) return "WAV sample rate is out of range";
  // Written only after every check has passed, so a refusal leaves the output untouched.
  out.channels = channels;
  out.sampleRate = sampleRate;
  return nullptr;
}

}  // namespace

std::optional<PcmData> decodeWav(std::span<const std::uint8_t> bytes, std::string* error) {
  if (bytes.size() < 12 || !hasTag(bytes, 0, "RIFF") || !hasTag(bytes, 8, "WAVE"))
    return refuse(error, "not a RIFF WAVE file");
  // The stored size leaves out the eight bytes of tag and size before it: a 44-byte file stores
  // 36. The sum is 64-bit so that a size near 4 GiB cannot wrap and slip under the check.
  const std::uint64_t riffEnd = std::uint64_t{readU32(bytes, 4)} + kChunkHeaderSize;
  if (riffEnd > bytes.size()) return refuse(error, "WAV file is shorter than its header says");

  std::optional<Format> format;
  std::size_t at = 12;
  // Fewer than eight bytes left cannot hold a chunk header and are ignored. The padding step may
  // also land one past the end, which just ends the loop.
  while (at + kChunkHeaderSize <= riffEnd) {
    const std::uint64_t size = readU32(bytes, at + 4);
    const std::size_t bodyAt = at + kChunkHeaderSize;
    if (bodyAt + size > riffEnd) return refuse(error, "WAV chunk runs past the end of the file");
    const auto body = bytes.subspan(bodyAt, static_cast<std::size_t>(size));

    if (hasTag(bytes, at, "fmt ")) {
      if (format) return refuse(error, "WAV has two format chunks");
      Format f;
      if (const char* why = readFormat(body, f)) return refuse(error, why);
      format = f;
    } else if (hasTag(bytes, at, "data")) {
      if (!format) return refuse(error, "WAV data comes before its format");
      const std::size_t frameBytes = format->channels * std::size_t{2};
      // Stereo frames take 4 bytes, so 10 bytes of data are refused and 8 give two frames. An
      // empty chunk passes and yields no samples.
      if (body.size() % frameBytes != 0) return refuse(error, "WAV data ends inside a frame");
      PcmData pcm;
      pcm.channels = format->channels;
      pcm.sampleRate = static_cast<int>(format->sampleRate);
      pcm.samples.resize(body.size() / 2);
      for (std::size_t i = 0; i < pcm.samples.size(); ++i)
        pcm.samples[i] = static_cast<std::int16_t>(readU16(body, i * 2));
      return pcm;
    }
    // Chunks are padded to an even length.
    at = bodyAt + static_cast<std::size_t>(size) + (size & 1);
  }
  return refuse(error, format ? "WAV has no data chunk" : "WAV has no format chunk");
}

}  // namespace plat
