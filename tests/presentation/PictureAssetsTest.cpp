/*
 * Checks the picture files in the source assets by decoding them with stb_image and examining
 * their pixels. everyPicture() lists the expected files and sizes for the first test, while the
 * others pick their files by name to compare pilots, edges, skyline strips and total file size.
 * load() turns each file into RGBA bytes, and the seam helpers compare opposite edges of the
 * result. A picture that cannot be decoded arrives as an empty Image, so the tests check its size
 * or pixels before using them.
 */
#include <gtest/gtest.h>
#include <stb_image.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "state/NomesPilotos.hpp"

namespace presentation::testing {
namespace {

namespace fs = std::filesystem;

const fs::path kAssets = AIRRACE_SOURCE_ASSETS;

struct Expected {
  std::string file;  // below assets/
  int width;
  int height;
  // Least number of distinct RGBA values among the pixels that are not fully transparent. Flat
  // designs such as row.png and checker.png lower it to 2.
  std::size_t minColours = 16;
};

// RGBA pixels of one decoded picture.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;

  // Rows are stored one after another at four bytes a pixel: in a picture 64 wide, (2, 1) starts
  // at byte (64 + 2) * 4 = 264. There is no range check, and the pointer lasts only as long as
  // rgba is left unchanged.
  const std::uint8_t* at(int x, int y) const { return &rgba[static_cast<std::size_t>((y * width + x) * 4)]; }
};

// Asking for 4 channels makes stb_image convert whatever the file holds, so rgba has four bytes
// per pixel. Its buffer is copied and then freed here. A failed decode returns an Image with zero
// size and no pixels.
Image load(const fs::path& file) {
  Image image;
  int channels = 0;
  stbi_uc* pixels = stbi_load(file.c_str(), &image.width, &image.height, &channels, 4);
  if (pixels == nullptr) return {};
  image.rgba.assign(pixels, pixels + static_cast<std::size_t>(image.width * image.height * 4));
  stbi_image_free(pixels);
  return image;
}

// These keys are parts of file names, so each pilot added to kNomesPilotosComputador also needs a
// portrait and a table picture.
std::vector<std::string> pilotKeys() {
  std::vector<std::string> keys(state::kNomesPilotosComputador.begin(), state::kNomesPilotosComputador.end());
  keys.push_back("PlayerM");
  keys.push_back("PlayerF");
  return keys;
}

std::vector<Expected> everyPicture() {
  std::vector<Expected> all;
  for (const auto& key : pilotKeys()) {
    all.push_back({"sprites/Portrait_" + key + ".png", 256, 256});
    all.push_back({"sprites/ChampTable_" + key + "_0.png", 64, 64});
  }
  for (const char* slot : {"ganhou", "perdeu", "azul", "slot"}) all.push_back({std::string("sprites/") + slot + ".png", 256, 128});
  // A fourth value, where given, replaces the default minimum of 16 colours.
  const std::vector<Expected> interface{
      {"sprites/button.png", 256, 128},       {"sprites/button_go.png", 256, 128},     {"sprites/panel.png", 256, 256},
      {"sprites/tip.png", 256, 256},          {"sprites/row.png", 64, 64, 2},          {"sprites/field.png", 256, 128},
      {"sprites/banner.png", 512, 128},       {"sprites/medal.png", 128, 128},         {"sprites/backdrop.png", 1024, 720},
      {"sprites/toggle_on.png", 128, 64},     {"sprites/toggle_off.png", 128, 64},     {"sprites/checkmark.png", 64, 64},
      {"sprites/pause.png", 128, 128},        {"sprites/play.png", 128, 128},          {"sprites/back.png", 128, 128},
      {"sprites/retry.png", 128, 128},        {"sprites/axis_track.png", 64, 256},     {"sprites/axis_knob.png", 96, 96},
      {"sprites/steer_hint.png", 256, 128},   {"sprites/progress_back.png", 256, 32},  {"sprites/progress_fill.png", 256, 32},
      {"sprites/logo.png", 1024, 512},        {"sprites/male.png", 128, 128},          {"sprites/female.png", 128, 128},
      {"textures/water.png", 256, 256},       {"textures/sky.png", 16, 256},           {"textures/pylon_red.png", 64, 256},
      {"textures/pylon_blue.png", 64, 256},   {"textures/ring.png", 256, 256},         {"textures/checker.png", 128, 128, 2},
      {"textures/banner_start.png", 512, 256}, {"textures/banner_finish.png", 512, 256}, {"textures/shadow.png", 128, 128},
  };
  all.insert(all.end(), interface.begin(), interface.end());
  for (int i = 1; i <= 8; ++i) all.push_back({"textures/skyline" + std::to_string(i) + ".png", 1024, 256});
  return all;
}

// Mean difference per channel (0 to 255) between two lines of pixels.
double lineDifference(int count, const std::function<const std::uint8_t*(int)>& a,
                      const std::function<const std::uint8_t*(int)>& b) {
  // Alpha counts like the colour channels, so an edge that differs only in transparency is noticed
  // too. The count must be above zero, as it is part of the divisor.
  double sum = 0;
  for (int i = 0; i < count; ++i) {
    for (int c = 0; c < 4; ++c) sum += std::abs(static_cast<int>(a(i)[c]) - static_cast<int>(b(i)[c]));
  }
  return sum / (count * 4);
}

// Compares the first column with the last, which become neighbours when the picture repeats
// sideways.
double seamAcross(const Image& image) {
  return lineDifference(image.height, [&](int y) { return image.at(0, y); }, [&](int y) { return image.at(image.width - 1, y); });
}

// Compares the top row with the bottom one, which meet when the picture repeats vertically.
double seamDown(const Image& image) {
  return lineDifference(image.width, [&](int x) { return image.at(x, 0); }, [&](int x) { return image.at(x, image.height - 1); });
}

// Clearing the lowest set bit leaves zero only for a power of two: 256 & 255 is 0, but 720 & 719
// is 704. Zero would pass the bit test, hence the separate check.
bool powerOfTwo(int n) { return n > 0 && (n & (n - 1)) == 0; }

// If one channel of four differs by 24 along the whole edge, the mean is 24 / 4 = 6, which is the
// largest that still passes.
constexpr double kSeamTolerance = 6.0;

TEST(PictureAssetsTest, EveryPictureDecodesAtItsSizeAndIsDrawn) {
  for (const Expected& expected : everyPicture()) {
    SCOPED_TRACE(expected.file);
    const fs::path file = kAssets / expected.file;
    ASSERT_TRUE(fs::exists(file));
    int width = 0;
    int height = 0;
    int channels = 0;
    // The channel count has to come from the file's own header, since load() converts to four
    // channels and would hide a picture stored without alpha.
    ASSERT_EQ(stbi_info(file.c_str(), &width, &height, &channels), 1);
    EXPECT_EQ(channels, 4);
    const Image image = load(file);
    ASSERT_EQ(image.width, expected.width);
    ASSERT_EQ(image.height, expected.height);
    std::set<std::uint32_t> colours;
    std::size_t opaque = 0;
    for (int y = 0; y < image.height; ++y) {
      for (int x = 0; x < image.width; ++x) {
        const std::uint8_t* p = image.at(x, y);
        // Colour under zero alpha cannot be seen, so it must not help an empty picture reach its
        // minimum.
        if (p[3] == 0) continue;
        colours.insert(static_cast<std::uint32_t>(p[0] << 24 | p[1] << 16 | p[2] << 8 | p[3]));
        if (p[3] == 255) ++opaque;
      }
    }
    EXPECT_GE(colours.size(), expected.minColours);
    // More than a hundredth of the pixels must be fully opaque. For 64 by 64 the limit is 4096 /
    // 100 = 40, so 41 are enough.
    EXPECT_GT(opaque, static_cast<std::size_t>(image.width * image.height / 100));
    // Only paths that begin with textures/ are held to powers of two. Sprites are exempt, such as
    // backdrop.png with its height of 720.
    if (expected.file.rfind("textures/", 0) == 0) {
      EXPECT_TRUE(powerOfTwo(image.width) && powerOfTwo(image.height));
    }
  }
}

TEST(PictureAssetsTest, EveryPilotLooksDifferent) {
  for (const char* family : {"sprites/Portrait_%.png", "sprites/ChampTable_%_0.png"}) {
    // Each family has its own set, so a portrait is compared only with other portraits.
    std::set<std::vector<std::uint8_t>> seen;
    for (const auto& key : pilotKeys()) {
      std::string name = family;
      name.replace(name.find('%'), 1, key);
      SCOPED_TRACE(name);
      const Image image = load(kAssets / name);
      // Two pictures that failed to load would both be empty and be reported as duplicates, so
      // loading is checked first.
      ASSERT_FALSE(image.rgba.empty());
      EXPECT_TRUE(seen.insert(image.rgba).second) << "the same picture as another pilot";
    }
  }
}

TEST(PictureAssetsTest, SkylinesWrapAcrossAndStandOnTheirLowestRow) {
  for (int i = 1; i <= 8; ++i) {
    const std::string name = "textures/skyline" + std::to_string(i) + ".png";
    SCOPED_TRACE(name);
    const Image image = load(kAssets / name);
    ASSERT_EQ(image.width, 1024);
    EXPECT_LE(seamAcross(image), kSeamTolerance);
    int clearAtTop = 0;
    int solidAtBottom = 0;
    for (int x = 0; x < image.width; ++x) {
      // Row 0 is the top of the picture. Each column adds at most one to each count, so a count
      // equal to the width means the entire row qualifies.
      if (image.at(x, 0)[3] == 0) ++clearAtTop;
      if (image.at(x, image.height - 1)[3] == 255) ++solidAtBottom;
    }
    EXPECT_EQ(clearAtTop, image.width) << "the sky above must stay clear";
    EXPECT_EQ(solidAtBottom, image.width) << "the strip must meet the water without gaps";
  }
}

TEST(PictureAssetsTest, BackdropsShowAllOfTheirStripsPaintAndStopShortOfItsTopEdge) {
  for (int i = 1; i <= 8; ++i) {
    const std::string name = "skyline" + std::to_string(i);
    SCOPED_TRACE(name);
    std::ifstream file(kAssets / "materials" / (name + ".json"));
    // With exceptions turned off, a missing or malformed file gives a discarded value. That value
    // contains no "scale", so the next assertion fails instead of the parser throwing.
    const nlohmann::json material = nlohmann::json::parse(file, nullptr, false);
    ASSERT_TRUE(material.contains("scale"));
    // The second scale value is the share of the strip's height that is shown, counted from the
    // bottom.
    const double shown = material["scale"][1].get<double>();
    const Image image = load(kAssets / "textures" / (name + ".png"));
    ASSERT_FALSE(image.rgba.empty());
    // The strip repeats, so at its very top edge the filter blends in its bottom row.
    EXPECT_LT(shown, 1.0) << "the backdrop reaches the top edge of its strip";
    // With 0.75 shown of a strip 256 high, (1 - 0.75) * 256 = 64 rows at the top are left out, and
    // all of them must be fully transparent. Rounding keeps a product just below a whole number
    // from losing a row.
    const int leftOut = static_cast<int>(std::lround((1.0 - shown) * image.height));
    int paintLeftOut = 0;
    for (int y = 0; y < leftOut; ++y)
      for (int x = 0; x < image.width; ++x)
        if (image.at(x, y)[3] != 0) ++paintLeftOut;
    EXPECT_EQ(paintLeftOut, 0) << "the backdrop leaves out painted rows of its strip";
  }
}

TEST(PictureAssetsTest, RepeatingTexturesMeetThemselves) {
  struct Tiling {
    const char* file;
    bool across;
    bool down;
  };
  // Each picture is tested only in the directions marked for it: water both ways, the pylons
  // vertically and the backdrop sideways.
  for (const Tiling& t : {Tiling{"textures/water.png", true, true}, Tiling{"textures/pylon_red.png", false, true},
                          Tiling{"textures/pylon_blue.png", false, true}, Tiling{"sprites/backdrop.png", true, false}}) {
    SCOPED_TRACE(t.file);
    const Image image = load(kAssets / t.file);
    ASSERT_FALSE(image.rgba.empty());
    if (t.across) {
      EXPECT_LE(seamAcross(image), kSeamTolerance);
    }
    if (t.down) {
      EXPECT_LE(seamDown(image), kSeamTolerance);
    }
  }
}

TEST(PictureAssetsTest, AllPicturesTogetherStaySmall) {
  // Adds up the sizes on disk of the PNG files lying directly in both folders, so a picture
  // missing from everyPicture() still counts towards the limit of 2,500,000 bytes.
  std::uintmax_t total = 0;
  for (const char* folder : {"sprites", "textures"}) {
    for (const auto& entry : fs::directory_iterator(kAssets / folder)) {
      if (entry.path().extension() == ".png") total += entry.file_size();
    }
  }
  EXPECT_LT(total, 2500u * 1000u);
}

}  // namespace
}  // namespace presentation::testing
