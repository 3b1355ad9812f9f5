/*
 * Writes a 44-byte header and then the samples, both through putLittleEndian, so the bytes come
 * out the same whatever the machine's own byte order.
 */
#include "WavFile.hpp"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace synth {
namespace {

void putText(std::vector<std::uint8_t>& out, std::string_view text) {
  out.insert(out.end(), text.begin(), text.end());
}

// Lowest byte first: 22050 (0x5622) in four bytes gives 22 56 00 00.
void putLittleEndian(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i)
    out.push_back(static_cast<std::uint8_t>((value >> (8 * i)) & 0xFFu));
}

}  // namespace

std::vector<std::uint8_t> encodeWav(const Signal& s) {
  constexpr std::uint32_t kChannels = 1;
  constexpr std::uint32_t kBytesPerSample = 2;
  const auto dataBytes = static_cast<std::uint32_t>(s.size() * kBytesPerSample);

  std::vector<std::uint8_t> out;
  out.reserve(44 + dataBytes);
  putText(out, "RIFF");
  // The RIFF size leaves out its own tag and this field, 8 of the 44 header bytes.
  putLittleEndian(out, 36 + dataBytes, 4);
  putText(out, "WAVE");
  putText(out, "fmt ");
  putLittleEndian(out, 16, 4);
  putLittleEndian(out, 1, 2);  // integer PCM
  putLittleEndian(out, kChannels, 2);
  putLittleEndian(out, kSampleRate, 4);
  putLittleEndian(out, kSampleRate * kChannels * kBytesPerSample, 4);
  putLittleEndian(out, kChannels * kBytesPerSample, 2);
  putLittleEndian(out, 8 * kBytesPerSample, 2);
  putText(out, "data");
  putLittleEndian(out, dataBytes, 4);
  for (double x : s) {
    // Clamping first keeps the value within 16 bits: 1.5 gives 32767, and -1.0 gives -32767.
    const auto value = static_cast<std::int16_t>(std::lround(std::clamp(x, -1.0, 1.0) * 32767.0));
    putLittleEndian(out, static_cast<std::uint16_t>(value), 2);
  }
  return out;
}

}  // namespace synth
