/*
 * Feeds the Ogg Vorbis decoder with shipped sounds, with input that is not a usable Vorbis file
 * and with damaged copies. decodeVorbis returns samples or nothing, and writes its reason to an
 * optional error string. Good files are checked for their format, refused ones for a reason, and
 * damaged ones only for ending with a bounded amount of samples.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "platform/audio/VorbisDecoder.hpp"

namespace {

using Bytes = std::vector<std::uint8_t>;

// A missing file gives an empty result rather than an error, so callers check for that themselves.
Bytes shipped(const char* name) {
  std::ifstream in(std::filesystem::path(AIRRACE_SOURCE_ASSETS) / "audio" / name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(VorbisDecoder, ReadsTheShippedSoundsAsMonoPcm) {
  for (const char* name : {"click.ogg", "engine.ogg"}) {
    SCOPED_TRACE(name);
    const Bytes bytes = shipped(name);
    ASSERT_FALSE(bytes.empty());
    std::string error;
    const auto pcm = plat::decodeVorbis(bytes, &error);
    ASSERT_TRUE(pcm) << error;
    EXPECT_EQ(pcm->channels, 1);
    EXPECT_EQ(pcm->sampleRate, 22050);
    EXPECT_FALSE(pcm->samples.empty());
  }
}

TEST(VorbisDecoder, RefusesWhatIsNotOggVorbisWithAReason) {
  const Bytes click = shipped("click.ogg");
  Bytes noHeaders = click;
  // Offset 39 is the 27-byte page header, one segment entry, seven bytes of packet type and
  // signature and four of version.
  noHeaders[39] = 0xFE;  // the identification header's channel count
  // The first page ends at byte 58, 28 bytes of page header plus the 30-byte identification
  // packet, so that case starts well but lacks the other headers.
  const struct {
    const char* what;
    Bytes bytes;
  } cases[] = {
      {"nothing", {}},
      {"a WAV file", {'R', 'I', 'F', 'F', 36, 0, 0, 0, 'W', 'A', 'V', 'E'}},
      {"only the capture pattern", {'O', 'g', 'g', 'S'}},
      {"the first page alone", Bytes(click.begin(), click.begin() + 58)},
      {"254 channels", noHeaders},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(plat::decodeVorbis(c.bytes, &error)) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
  }
}

// A damaged file must never read outside itself, loop or crash (the sanitizers watch),
// and what it yields stays within the length its own pages could hold.
TEST(VorbisDecoder, SurvivesEveryTruncationAndRandomDamage) {
  const Bytes good = shipped("click.ogg");
  ASSERT_FALSE(good.empty());
  const std::size_t fullLength = plat::decodeVorbis(good)->samples.size();
  // Tries every seventh length, beginning with empty input.
  for (std::size_t length = 0; length < good.size(); length += 7) {
    const Bytes cut(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(length));
    // A cut file may still decode up to the cut or be refused; both are accepted, but it may not
    // yield more than the whole file.
    if (const auto pcm = plat::decodeVorbis(cut)) {
      EXPECT_LE(pcm->samples.size(), fullLength) << length;
    }
  }
  // The fixed seed repeats the same damage on each run, so a failure can be reproduced.
  std::mt19937 random(1234);
  for (int trial = 0; trial < 300; ++trial) {
    Bytes damaged = good;
    for (int flips = 0; flips < 3; ++flips)
      damaged[random() % damaged.size()] = static_cast<std::uint8_t>(random());
    if (const auto pcm = plat::decodeVorbis(damaged)) {
      // Ten minutes at 22050 Hz, or 13,230,000 samples: damage may change the length a file
      // claims, but not make the output grow without bound.
      EXPECT_LE(pcm->samples.size(), 600u * 22050u);
    }
  }
}

}  // namespace
