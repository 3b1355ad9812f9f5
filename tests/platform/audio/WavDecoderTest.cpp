/*
 * Builds WAV files in memory and checks what decodeWav makes of them. Small helpers write
 * little-endian numbers and chunk bodies, appendChunk wraps a body in its header, and `riff` adds
 * the outer header around the chunks a test asks for. Well-formed files must give their samples
 * back unchanged, malformed ones nothing but a reason, and randomly damaged ones no more samples
 * than their bytes can hold.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/audio/WavDecoder.hpp"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Low byte first on any machine: 0x1234 is stored as 34 12. It writes in place, so the vector must
// already be long enough.
void putU16(Bytes& b, std::size_t at, std::uint16_t v) {
  b[at] = static_cast<std::uint8_t>(v);
  b[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

void putU32(Bytes& b, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
}

// The stored size leaves out the header and the pad byte: a body of 3 bytes stores 3 but takes up
// 8 + 3 + 1 = 12. The tag must have four characters.
void appendChunk(Bytes& b, const char* tag, const Bytes& body) {
  const std::size_t at = b.size();
  b.resize(at + 8);
  std::memcpy(b.data() + at, tag, 4);
  putU32(b, at + 4, static_cast<std::uint32_t>(body.size()));
  b.insert(b.end(), body.begin(), body.end());
  if (body.size() % 2 == 1) b.push_back(0);
}

// Byte rate and block size follow from the other values: 16-bit stereo at 48000 Hz gives blocks of
// 4 bytes and 192000 bytes a second. Nothing is checked, so tests can ask for impossible formats.
// The size must be at least 16, and bytes beyond that stay zero.
Bytes formatBody(std::uint16_t code, std::uint16_t channels, std::uint32_t rate, std::uint16_t bits,
                 std::size_t size = 16) {
  Bytes f(size);
  putU16(f, 0, code);
  putU16(f, 2, channels);
  putU32(f, 4, rate);
  putU32(f, 8, rate * channels * bits / 8);
  putU16(f, 12, static_cast<std::uint16_t>(channels * bits / 8));
  putU16(f, 14, bits);
  return f;
}

// Code 0xFFFE moves the real format code into the first two bytes of the GUID at offset 24, where
// 1 means PCM and 3 float. The other 14 GUID bytes fill the body up to 40.
Bytes extensibleFormatBody(std::uint16_t subFormat) {
  Bytes f = formatBody(0xFFFE, 2, 22050, 16, 40);
  putU16(f, 16, 22);      // extension size
  putU16(f, 18, 16);      // valid bits
  putU32(f, 20, 0x3);     // front left and right
  putU16(f, 24, subFormat);  // then the GUID shared by all sub-formats
  const std::uint8_t guidTail[] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
  std::memcpy(f.data() + 26, guidTail, sizeof guidTail);
  return f;
}

Bytes samplesBody(const std::vector<std::int16_t>& samples) {
  Bytes d(samples.size() * 2);
  // The cast keeps the bits of negative samples: -1000 becomes 0xFC18 and is stored as 18 FC.
  for (std::size_t i = 0; i < samples.size(); ++i) putU16(d, i * 2, static_cast<std::uint16_t>(samples[i]));
  return d;
}

Bytes riff(const std::function<void(Bytes&)>& chunks) {
  Bytes b = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'};
  chunks(b);
  // Known only once the chunks are in. The size leaves out the first 8 bytes: the mono file has 12
  // + 24 + 20 = 56 bytes and stores 48.
  putU32(b, 4, static_cast<std::uint32_t>(b.size() - 8));
  return b;
}

// Contains both 16-bit extremes. Six samples divide evenly into frames of one, two or three
// channels, so the three-channel case is not refused for a broken frame.
const std::vector<std::int16_t> kSamples = {0, 1000, -1000, 32767, -32768, 7};

Bytes monoWav() {
  return riff([](Bytes& b) {
    appendChunk(b, "fmt ", formatBody(1, 1, 22050, 16));
    appendChunk(b, "data", samplesBody(kSamples));
  });
}

TEST(WavDecoder, ReadsMonoAndStereoPcmPastOtherChunks) {
  const auto mono = plat::decodeWav(monoWav());
  ASSERT_TRUE(mono);
  EXPECT_EQ(mono->channels, 1);
  EXPECT_EQ(mono->sampleRate, 22050);
  EXPECT_EQ(mono->samples, kSamples);

  // An odd-sized chunk before the data is padded; the reader must skip the pad byte.
  const Bytes stereo = riff([](Bytes& b) {
    // Other chunks stand both before the format and between format and data, so the reader has to
    // go by tags and sizes, not by fixed offsets.
    appendChunk(b, "LIST", Bytes{'I', 'N', 'F'});
    appendChunk(b, "fmt ", formatBody(1, 2, 48000, 16));
    appendChunk(b, "junk", Bytes(5, 0xEE));
    appendChunk(b, "data", samplesBody(kSamples));
  });
  const auto pcm = plat::decodeWav(stereo);
  ASSERT_TRUE(pcm);
  EXPECT_EQ(pcm->channels, 2);
  EXPECT_EQ(pcm->sampleRate, 48000);
  EXPECT_EQ(pcm->frameCount(), 3u);
  EXPECT_EQ(pcm->samples, kSamples);

  const Bytes extensible = riff([](Bytes& b) {
    // An extensible format with the PCM sub-format must read just like plain code 1.
    appendChunk(b, "fmt ", extensibleFormatBody(1));
    appendChunk(b, "data", samplesBody(kSamples));
  });
  const auto fromExtensible = plat::decodeWav(extensible);
  ASSERT_TRUE(fromExtensible);
  EXPECT_EQ(fromExtensible->channels, 2);
  EXPECT_EQ(fromExtensible->samples, kSamples);
}

TEST(WavDecoder, RefusesMalformedFilesWithAReason) {
  // Two whole stereo frames, so in the block size case only the block size is wrong.
  const std::vector<std::int16_t> stereoSamples = {1, 2, 3, 4};
  struct Case {
    const char* what;
    Bytes bytes;
  };
  // Each case breaks one thing in a file that is otherwise well formed. Offset 4 holds the RIFF
  // size, 8 the WAVE tag and 16 the size of the format chunk. The truncated case corrects the RIFF
  // size after the cut, so that only the data chunk runs past the end.
  const Case cases[] = {
      {"empty", {}},
      {"not RIFF", [] { Bytes b = monoWav(); b[0] = 'X'; return b; }()},
      {"not WAVE", [] { Bytes b = monoWav(); b[8] = 'X'; return b; }()},
      {"RIFF size beyond the file", [] { Bytes b = monoWav(); putU32(b, 4, 1000); return b; }()},
      {"truncated data", [] { Bytes b = monoWav(); b.resize(b.size() - 2); putU32(b, 4, static_cast<std::uint32_t>(b.size() - 8)); return b; }()},
      {"chunk size 0xFFFFFFFF", [] { Bytes b = monoWav(); putU32(b, 16, 0xFFFFFFFFu); return b; }()},
      {"no format", riff([&](Bytes& b) { appendChunk(b, "data", samplesBody(kSamples)); })},
      {"no data", riff([](Bytes& b) { appendChunk(b, "fmt ", formatBody(1, 1, 22050, 16)); })},
      {"two formats", riff([](Bytes& b) {
         // Both formats are valid and the same, so the repetition alone has to be refused.
         appendChunk(b, "fmt ", formatBody(1, 1, 22050, 16));
         appendChunk(b, "fmt ", formatBody(1, 1, 22050, 16));
         appendChunk(b, "data", samplesBody(kSamples));
       })},
      {"format chunk too short", riff([](Bytes& b) {
         Bytes f = formatBody(1, 1, 22050, 16);
         // Drops the bits per sample, which sit at offset 14; the chunk's size then honestly says
         // 14.
         f.resize(14);
         appendChunk(b, "fmt ", f);
         appendChunk(b, "data", samplesBody(kSamples));
       })},
      {"float samples", riff([](Bytes& b) {
         appendChunk(b, "fmt ", formatBody(3, 1, 22050, 32));
         // Eight bytes are two whole 32-bit frames, so the length gives no cause for refusal.
         appendChunk(b, "data", Bytes(8, 0));
       })},
      {"8-bit samples", riff([](Bytes& b) {
         appendChunk(b, "fmt ", formatBody(1, 1, 22050, 8));
         appendChunk(b, "data", Bytes(8, 0));
       })},
      {"three channels", riff([&](Bytes& b) {
         appendChunk(b, "fmt ", formatBody(1, 3, 22050, 16));
         appendChunk(b, "data", samplesBody(kSamples));
       })},
      {"no channels", riff([&](Bytes& b) {
         appendChunk(b, "fmt ", formatBody(1, 0, 22050, 16));
         appendChunk(b, "data", samplesBody(kSamples));
       })},
      {"block size wrong", riff([&](Bytes& b) {
         Bytes f = formatBody(1, 2, 22050, 16);
         // A 16-bit stereo frame takes 4 bytes, so a block size of 2 contradicts the other fields.
         putU16(f, 12, 2);
         appendChunk(b, "fmt ", f);
         appendChunk(b, "data", samplesBody(stereoSamples));
       })},
      {"sample rate 0", riff([&](Bytes& b) {
         appendChunk(b, "fmt ", formatBody(1, 1, 0, 16));
         appendChunk(b, "data", samplesBody(kSamples));
       })},
      {"data ends inside a frame", riff([](Bytes& b) {
         appendChunk(b, "fmt ", formatBody(1, 2, 22050, 16));
         // Three samples are one and a half stereo frames.
         appendChunk(b, "data", samplesBody({1, 2, 3}));
       })},
      {"extensible but not PCM", riff([](Bytes& b) {
         appendChunk(b, "fmt ", extensibleFormatBody(3));
         appendChunk(b, "data", samplesBody({1, 2, 3, 4}));
       })},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(plat::decodeWav(c.bytes, &error)) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
  }
}

// A damaged file must never read outside itself, loop or crash (the sanitizers watch).
TEST(WavDecoder, SurvivesEveryTruncationAndRandomDamage) {
  const Bytes good = riff([](Bytes& b) {
    appendChunk(b, "LIST", Bytes{'a', 'b', 'c'});
    appendChunk(b, "fmt ", formatBody(1, 1, 22050, 16));
    appendChunk(b, "data", samplesBody(kSamples));
  });
  // Unlike the Vorbis test, every shorter length must fail: wherever the RIFF size survives the
  // cut, it still states the length of the whole file.
  for (std::size_t length = 0; length < good.size(); ++length) {
    const Bytes cut(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(length));
    EXPECT_FALSE(plat::decodeWav(cut)) << length;
  }
  std::mt19937 random(1234);
  for (int trial = 0; trial < 2000; ++trial) {
    Bytes damaged = good;
    for (int flips = 0; flips < 3; ++flips)
      damaged[random() % damaged.size()] = static_cast<std::uint8_t>(random());
    if (const auto pcm = plat::decodeWav(damaged)) {
      // Damage may leave a readable file, for instance when it hits only samples. At two bytes a
      // sample, more output than this would mean samples that were not in the file.
      EXPECT_LE(pcm->samples.size() * 2, damaged.size());
    }
  }
}

}  // namespace
