#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/VorbisDecoder.hpp"

namespace {

namespace fs = std::filesystem;

// Every sound the game ships, with the length it is meant to have.
struct Expected {
  const char* file;
  double minSeconds;
  double maxSeconds;
  bool loops;
};

constexpr Expected kSounds[] = {
    {"engine.ogg", 1.0, 2.0, true},
    {"splash.ogg", 0.4, 3.0, false},
    {"susto.ogg", 0.2, 2.0, false},
    {"celebration.ogg", 0.5, 3.0, false},
    {"click.ogg", 0.01, 0.2, false},
    {"countdown.ogg", 0.05, 0.6, false},
    {"music_menu_intro.ogg", 20.0, 30.0, false},
    {"music_menu_loop.ogg", 20.0, 30.0, true},
};

constexpr int kSampleRate = 22050;
constexpr double kFullScale = 32768.0;
constexpr std::uintmax_t kFolderBudgetBytes = 400'000;

struct Pcm {
  int channels = 0;
  int sampleRate = 0;
  std::vector<std::int16_t> samples;

  double seconds() const { return static_cast<double>(samples.size()) / sampleRate; }
};

fs::path audioFolder() {
  const char* assets = std::getenv("AIRRACE_ASSETS");
  return fs::path(assets != nullptr ? assets : AIRRACE_SOURCE_ASSETS) / "audio";
}

// Decodes a shipped sound with the game's own decoder. Says why when it is not sound.
std::optional<Pcm> readSound(const fs::path& path, std::string& why) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    why = "cannot open";
    return std::nullopt;
  }
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file),
                                        std::istreambuf_iterator<char>()};
  std::optional<plat::PcmData> decoded = plat::decodeVorbis(bytes, &why);
  if (!decoded) return std::nullopt;
  return Pcm{decoded->channels, decoded->sampleRate, std::move(decoded->samples)};
}

double rmsOf(const std::vector<std::int16_t>& s, std::size_t from, std::size_t count) {
  double sum = 0.0;
  for (std::size_t i = from; i < from + count; ++i) sum += static_cast<double>(s[i]) * s[i];
  return std::sqrt(sum / static_cast<double>(count)) / kFullScale;
}

double dbfs(double level) { return 20.0 * std::log10(std::max(level, 1e-9)); }

// Longest run of consecutive samples at (or within a hair of) full scale.
std::size_t longestClippedRun(const std::vector<std::int16_t>& s) {
  std::size_t longest = 0;
  std::size_t run = 0;
  for (std::int16_t x : s) {
    run = std::abs(static_cast<int>(x)) >= 32700 ? run + 1 : 0;
    longest = std::max(longest, run);
  }
  return longest;
}

int largestStep(const std::vector<std::int16_t>& s, std::size_t from, std::size_t count) {
  int largest = 0;
  for (std::size_t i = from + 1; i < from + count; ++i)
    largest = std::max(largest, std::abs(s[i] - s[i - 1]));
  return largest;
}

class AudioAssetsTest : public ::testing::Test {
 protected:
  // Reads one listed sound, failing the test (not crashing it) when it cannot.
  static std::optional<Pcm> load(const Expected& sound) {
    std::string why;
    std::optional<Pcm> pcm = readSound(audioFolder() / sound.file, why);
    EXPECT_TRUE(pcm.has_value()) << sound.file << ": " << why;
    if (pcm && pcm->samples.empty()) {
      ADD_FAILURE() << sound.file << ": no samples";
      return std::nullopt;
    }
    return pcm;
  }
};

TEST_F(AudioAssetsTest, EverySoundIsMonoOfItsIntendedLength) {
  for (const Expected& sound : kSounds) {
    SCOPED_TRACE(sound.file);
    const std::optional<Pcm> pcm = load(sound);
    if (!pcm) continue;
    EXPECT_EQ(pcm->channels, 1);
    EXPECT_EQ(pcm->sampleRate, kSampleRate);
    EXPECT_GE(pcm->seconds(), sound.minSeconds);
    EXPECT_LE(pcm->seconds(), sound.maxSeconds);
  }
}

TEST_F(AudioAssetsTest, EverySoundIsAudibleWithHeadroomUnclippedAndCentred) {
  for (const Expected& sound : kSounds) {
    SCOPED_TRACE(sound.file);
    const std::optional<Pcm> pcm = load(sound);
    if (!pcm) continue;
    const std::vector<std::int16_t>& s = pcm->samples;
    int peak = 0;
    double sum = 0.0;
    for (std::int16_t x : s) {
      peak = std::max(peak, std::abs(static_cast<int>(x)));
      sum += x;
    }
    EXPECT_GT(dbfs(rmsOf(s, 0, s.size())), -35.0) << "too quiet to be heard";
    EXPECT_GT(dbfs(peak / kFullScale), -6.0) << "not mastered to its peak level";
    EXPECT_LT(dbfs(peak / kFullScale), -1.0) << "no headroom left for the mixer";
    EXPECT_LT(longestClippedRun(s), 2u);
    EXPECT_LT(std::abs(sum / static_cast<double>(s.size())) / kFullScale, 0.002) << "DC offset";
  }
}

TEST_F(AudioAssetsTest, SoundsPlayedOnceStartAndEndInSilence) {
  // A sample far from zero at either end is heard as a click when the sound starts or stops.
  constexpr int kSilence = 64;  // about -54 dBFS
  for (const Expected& sound : kSounds) {
    if (sound.loops) continue;
    SCOPED_TRACE(sound.file);
    const std::optional<Pcm> pcm = load(sound);
    if (!pcm) continue;
    EXPECT_LE(std::abs(static_cast<int>(pcm->samples.front())), kSilence);
    EXPECT_LE(std::abs(static_cast<int>(pcm->samples.back())), kSilence);
  }
}

TEST_F(AudioAssetsTest, LoopsRunFromTheirEndIntoTheirStartWithoutASeam) {
  for (const Expected& sound : kSounds) {
    if (!sound.loops) continue;
    SCOPED_TRACE(sound.file);
    const std::optional<Pcm> pcm = load(sound);
    if (!pcm) continue;
    const std::vector<std::int16_t>& s = pcm->samples;
    const std::size_t edge = 256;
    ASSERT_GT(s.size(), 4 * edge);
    // Across the loop point the wave moves no more than at any step near it: in
    // a seamless loop it is one step among the others, while a cut that lands
    // the wave elsewhere jumps by about the wave's own size, and is heard as a click.
    const int seam = std::abs(s.front() - s.back());
    const int nearby = std::max(largestStep(s, 0, edge), largestStep(s, s.size() - edge, edge));
    EXPECT_LE(seam, nearby) << "a click at the loop point";
    // Neither end is faded: a fade would be heard as the sound pumping on every repeat.
    const std::size_t window = static_cast<std::size_t>(kSampleRate / 20);
    const double whole = rmsOf(s, 0, s.size());
    EXPECT_GT(rmsOf(s, 0, window), whole / 4.0) << "the loop fades in";
    EXPECT_GT(rmsOf(s, s.size() - window, window), whole / 4.0) << "the loop fades out";
  }
}

TEST_F(AudioAssetsTest, TheAudioFolderStaysWithinItsSizeBudget) {
  std::uintmax_t total = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(audioFolder())) {
    if (entry.is_regular_file()) total += entry.file_size();
  }
  EXPECT_LT(total, kFolderBudgetBytes);
}

}  // namespace
