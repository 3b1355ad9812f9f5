/*
 * Writes pictures as PNG files and reads them back, comparing pixels byte for byte, and checks
 * that input which is no whole picture is refused. The file tests need no graphics context and
 * work in a folder of their own; the last test draws a frame, reads it back and sends it through
 * the same write and load.
 */
#include "support/gl/GlTest.hpp"

#include "platform/render/Png.hpp"
#include "platform/render/Texture.hpp"
#include "platform/render/UiBatch.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

namespace {

using namespace plat::gfx;

class PngFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    // Naming the folder after the running test keeps tests apart, so that one's TearDown does not
    // delete another's files.
    directory_ = std::filesystem::temp_directory_path() /
                 ("airrace-png-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::create_directories(directory_);
  }
  void TearDown() override { std::filesystem::remove_all(directory_); }

  static std::vector<std::uint8_t> bytesOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  std::filesystem::path directory_;
};

Image gradient() {
  Image image(7, 3);
  for (int y = 0; y < image.height; ++y) {
    // Unequal sides show up a swapped width and height, and colours that change with x and y show
    // up swapped or flipped rows. The largest values, 180, 160 and 255, fit a byte, and alpha runs
    // from 255 down to 249 so that its loss would be seen.
    for (int x = 0; x < image.width; ++x) image.setPixel(x, y, {std::uint8_t(x * 30), std::uint8_t(y * 80), 200, std::uint8_t(255 - x)});
  }
  return image;
}

TEST_F(PngFiles, WrittenPicturesReadBackUnchanged) {
  const Image image = gradient();
  const auto file = directory_ / "gradient.png";
  ASSERT_TRUE(writePng(image, file));
  const auto loaded = loadPng(file);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->width, 7);
  EXPECT_EQ(loaded->height, 3);
  EXPECT_EQ(loaded->rgba, image.rgba);
  // An image without pixels is refused by the return value, not by an exception.
  EXPECT_FALSE(writePng(Image{}, directory_ / "empty.png"));
}

TEST_F(PngFiles, DamagedOrOversizedFilesAreRefused) {
  const auto file = directory_ / "gradient.png";
  ASSERT_TRUE(writePng(gradient(), file));
  std::vector<std::uint8_t> bytes = bytesOf(file);

  EXPECT_FALSE(loadPng(directory_ / "missing.png"));
  EXPECT_FALSE(decodePng({}));
  const std::vector<std::uint8_t> noise(64, 0x5A);
  EXPECT_FALSE(decodePng(noise));
  EXPECT_FALSE(decodePng(std::span(bytes).first(bytes.size() / 2))) << "truncated";

  // Claim 100000 x 100000 in the header (width and height follow "IHDR" at byte 16).
  std::vector<std::uint8_t> huge = bytes;
  // PNG stores numbers with the high byte first: 00 01 86 A0 is 65536 + 34464 = 100000. At four
  // bytes a pixel such a picture would need 40 GB.
  for (int i : {16, 20}) {
    huge[i] = 0x00;
    huge[i + 1] = 0x01;
    huge[i + 2] = 0x86;
    huge[i + 3] = 0xA0;
  }
  EXPECT_FALSE(decodePng(huge));
}

using ScreenshotTest = gltest::GlTest;

TEST_F(ScreenshotTest, FrameReadBackSavesAsAPng) {
  std::string error;
  auto batch = require(UiBatch::create(shaderDirectory(), error), error);
  beginFrame();
  batch.addRect({0, 0, size, size / 4}, {1, 0.5f, 0, 1});
  batch.draw(glm::vec2(size), counter_);
  const Image frame = readBack();
  const auto file = std::filesystem::temp_directory_path() / "airrace-screenshot-test.png";
  ASSERT_TRUE(writePng(frame, file));
  const auto loaded = loadPng(file);
  // Removed before the assertion below, which would leave the test and the file behind if loading
  // failed.
  std::filesystem::remove(file);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->rgba, frame.rgba);
  // A green of 0.5 is 127.5 of 255 and may round either way, hence the tolerance.
  EXPECT_TRUE(gltest::near(loaded->pixel(10, 5), {255, 128, 0}, 2)) << "top rows are the top of the picture";
  EXPECT_TRUE(gltest::near(loaded->pixel(10, 100), {0, 0, 0}));
  auto texture = Texture::loadPng(std::filesystem::temp_directory_path() / "airrace-no-such.png");
  EXPECT_FALSE(texture);
}

}  // namespace
