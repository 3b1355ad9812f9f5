/*
 * Draws text labels into a small target and checks where the bright pixels land against what the
 * font and the layout functions measure. A picture takes a fixed order of calls: beginFrame, then
 * adding to the batch, then the batch's draw, then readBack. The draw helper does this for one
 * label, and the last two tests spell it out because they put several things in one batch. inkIn
 * reduces a picture to the bounds and number of its bright pixels.
 */
#include "support/gl/GlTest.hpp"

#include "platform/render/Font.hpp"
#include "platform/render/TextLayout.hpp"
#include "platform/render/UiBatch.hpp"

#include <algorithm>
#include <limits>
#include <string>

namespace {

using namespace plat::gfx;

// White text on black; ink is any pixel brighter than half.
class TextTest : public gltest::GlTest {
 protected:
  void SetUp() override {
    GlTest::SetUp();
    // A fatal assertion in the base SetUp returns only from that function, so it has to be checked
    // before the font and batch are created.
    if (HasFatalFailure()) return;
    std::string error;
    font_ = Font::open(fonts::dejaVuSans, error);
    ASSERT_TRUE(font_) << error;
    batch_ = UiBatch::create(shaderDirectory(), error);
    ASSERT_TRUE(batch_) << error;
  }

  Image draw(const TextLabel& label) {
    beginFrame();
    batch_->addText(*font_, label);
    batch_->draw(glm::vec2(size), counter_);
    return readBack();
  }

  struct Ink {
    // The bounds start inside out, so the first bright pixel sets all four. With no ink, count
    // stays 0 and left stays greater than right.
    int left = size, right = -1, top = size, bottom = -1, count = 0;
  };
  // The end columns and rows are exclusive, and ranges reaching outside the picture are clipped.
  // Reading the red channel is enough because the text is white on black.
  static Ink inkIn(const Image& image, int x0 = 0, int x1 = size, int y0 = 0, int y1 = size) {
    Ink ink;
    for (int y = std::max(y0, 0); y < std::min(y1, size); ++y) {
      for (int x = std::max(x0, 0); x < std::min(x1, size); ++x) {
        if (image.pixel(x, y).x < 128) continue;
        ink = {std::min(ink.left, x), std::max(ink.right, x), std::min(ink.top, y), std::max(ink.bottom, y), ink.count + 1};
      }
    }
    return ink;
  }

  // Both stay empty until SetUp, as they are created only after the base fixture has set itself
  // up.
  std::optional<Font> font_;
  std::optional<UiBatch> batch_;
};

TEST_F(TextTest, AccentedNameIsDrawnWithinItsMeasuredBoxWithItsAccents) {
  // The literal is split before the last a because a hex escape takes in every hex digit that
  // follows, and a is one.
  const std::string name = "Nov\xC3\xA1k Garc\xC3\xAD" "a";  // Novák García
  const float textSize = 14.0f;
  const glm::vec2 at{8.0f, 40.0f};
  const Image image = draw({name, at, textSize, TextAlign::Left, glm::vec4(1.0f)});

  const float width = measureText(*font_, name, textSize);
  const Font::Metrics metrics = font_->metrics(14);
  const Ink all = inkIn(image);
  ASSERT_GT(all.count, 50);
  // The one-pixel allowance here and below covers rounding and soft glyph edges.
  EXPECT_GE(all.left, int(at.x) - 1);
  EXPECT_LE(all.right, int(at.x + width) + 1);
  EXPECT_GE(all.top, int(at.y));
  EXPECT_LE(all.bottom, int(at.y + metrics.lineHeight) + 1);
  // Guards against missing letters, which the outer bounds alone would let pass.
  EXPECT_GT(all.right - all.left, int(width * 0.9f)) << "ink spans the measured width";

  // The acute accent puts ink above the letter a's height in the column of the
  // á, and none above the plain a of García.
  const int baseline = int(at.y + metrics.ascender);
  // Rows count downwards and bearing.y is added, so it is negative for a letter rising above the
  // baseline: with a baseline at row 53 and a bearing of -8, the a would start at row 45.
  const int aTop = baseline + int(font_->glyph(U'a', 14).bearing.y);
  // Finds a letter's columns by measuring the text up to it and the text including it, so the
  // range follows the same layout as the drawing.
  const auto column = [&](std::string_view before, std::string_view through) {
    return std::pair<int, int>{int(at.x + measureText(*font_, before, textSize)),
                               int(at.x + measureText(*font_, through, textSize))};
  };
  const auto [accentedLeft, accentedRight] = column("Nov", "Nov\xC3\xA1");
  const auto [plainLeft, plainRight] = column("Nov\xC3\xA1k G", "Nov\xC3\xA1k Ga");
  // Stopping at aTop - 1 leaves a spare row, so the soft upper edge of the a itself does not count
  // as an accent.
  EXPECT_GT(inkIn(image, accentedLeft, accentedRight, 0, aTop - 1).count, 0) << "accent over the a of Novák";
  EXPECT_EQ(inkIn(image, plainLeft, plainRight, 0, aTop - 1).count, 0) << "nothing over the a of García";
  EXPECT_GT(inkIn(image, plainLeft, plainRight, aTop, baseline).count, 5) << "the plain a itself";

  // Each accented letter is one glyph, not its UTF-8 bytes drawn separately.
  EXPECT_FLOAT_EQ(measureText(*font_, "\xC3\xA1", textSize), font_->glyph(U'\u00E1', 14).advance);
}

TEST_F(TextTest, AlignmentPlacesLinesLeftOfCentredOnOrRightOfTheAnchor) {
  const std::string text = "A\xC3\xA7\xC3\xA3o";  // Ação
  const float width = measureText(*font_, text, 20.0f);
  struct Case {
    TextAlign align;
    float expectedLeft;
  };
  // If the text were 40 wide, its left edge would be expected at 64, 44 and 24 and its right edge
  // at 104, 84 and 64. The tolerance of 3 leaves room for the blank space beside the outer
  // letters.
  for (const Case c : {Case{TextAlign::Left, 64.0f}, Case{TextAlign::Centre, 64.0f - width / 2},
                       Case{TextAlign::Right, 64.0f - width}}) {
    SCOPED_TRACE(static_cast<int>(c.align));
    const Ink ink = inkIn(draw({text, {64.0f, 50.0f}, 20.0f, c.align, glm::vec4(1.0f)}));
    EXPECT_NEAR(ink.left, c.expectedLeft, 3.0f);
    EXPECT_NEAR(ink.right, c.expectedLeft + width, 3.0f);
  }
}

TEST_F(TextTest, SizeScalesTextAndLinesStackByLineHeight) {
  EXPECT_NEAR(measureText(*font_, "Final 4", 32.0f), 2.0f * measureText(*font_, "Final 4", 16.0f), 2.0f);
  const Ink one = inkIn(draw({"Hh", {10.0f, 10.0f}, 16.0f, TextAlign::Left, glm::vec4(1.0f)}));
  const Ink two = inkIn(draw({"Hh\nHh", {10.0f, 10.0f}, 16.0f, TextAlign::Left, glm::vec4(1.0f)}));
  // Both labels end in the same letters, so their lowest ink differs only by the step from one
  // line to the next.
  EXPECT_NEAR(two.bottom - one.bottom, lineHeight(*font_, 16.0f), 1.0f);
  EXPECT_EQ(two.left, one.left) << "every line starts at the anchor";
  EXPECT_FLOAT_EQ(measureText(*font_, "Hh\nHhHh", 16.0f), measureText(*font_, "HhHh", 16.0f)) << "widest line";
}

TEST_F(TextTest, LabelsWithoutASizeDrawNothing) {
  // NaN is neither below nor above zero, so a plain test for size <= 0 would let it through;
  // infinity is positive and needs its own check too.
  for (const float bad : {0.0f, -12.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
    SCOPED_TRACE(bad);
    EXPECT_EQ(measureText(*font_, "Final 4", bad), 0.0f);
    EXPECT_EQ(inkIn(draw({"Final 4", {10.0f, 10.0f}, bad, TextAlign::Left, glm::vec4(1.0f)})).count, 0);
  }
}

TEST_F(TextTest, KerningTightensPairsThatNeedIt) {
  ASSERT_TRUE(font_->hasKerning());
  const float pair = measureText(*font_, "AV", 40.0f);
  // Measured one at a time the letters have no neighbour to be kerned with, so their sum is the
  // unkerned width.
  const float apart = measureText(*font_, "A", 40.0f) + measureText(*font_, "V", 40.0f);
  EXPECT_LT(pair, apart - 1.0f);
}

TEST_F(TextTest, LabelsGatheredBeforeTheAtlasGrowsStillDrawRight) {
  const TextLabel small{"Novák", {10.0f, 10.0f}, 16.0f, TextAlign::Left, glm::vec4(1.0f)};
  const Image alone = draw(small);
  // Taken after the first draw, so the small label's glyphs are already in the atlas and any
  // growth comes from the large letters.
  const glm::ivec2 before = font_->atlasSize();

  beginFrame();
  batch_->addText(*font_, small);
  // Large glyphs far off screen overflow the atlas before the batch is drawn.
  std::string many;
  for (char c = 'A'; c <= 'Z'; ++c) many += c;
  for (char c = 'a'; c <= 'z'; ++c) many += c;
  // At y = 1000 the letters add no visible pixels, but their glyphs still need room in the atlas.
  // The small label was added while the atlas had its old size, so its texture positions must
  // still be right after the growth.
  batch_->addText(*font_, {many, {0.0f, 1000.0f}, 120.0f, TextAlign::Left, glm::vec4(1.0f)});
  batch_->draw(glm::vec2(size), counter_);
  const Image after = readBack();

  EXPECT_GT(font_->atlasSize().x, before.x) << "the atlas grew";
  // Compares the whole picture byte for byte, so even a slight shift in the sampled texture would
  // show.
  EXPECT_EQ(after.rgba, alone.rgba);
}

TEST_F(TextTest, TextColourAndDrawCountFollowTheBatch) {
  beginFrame();
  batch_->addRect({0, 0, size, size}, {0, 0, 1, 1});
  batch_->addText(*font_, {"Qualify", {4.0f, 4.0f}, 24.0f, TextAlign::Left, {1, 1, 0, 1}});
  batch_->addText(*font_, {"Round of 14", {4.0f, 40.0f}, 24.0f, TextAlign::Left, {1, 1, 0, 1}});
  batch_->draw(glm::vec2(size), counter_);
  // The rectangle takes one draw and the two labels, added one after the other, take the second.
  EXPECT_EQ(counter_.drawCalls, 2u) << "labels of one font share a draw";
  const Image image = readBack();
  int yellow = 0;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      // The narrow tolerance counts only pixels well covered by a letter; the soft edges mix
      // yellow with the blue behind.
      if (gltest::near(image.pixel(x, y), {255, 255, 0}, 8)) ++yellow;
    }
  }
  EXPECT_GT(yellow, 50);
  EXPECT_TRUE(gltest::near(image.pixel(120, 120), {0, 0, 255})) << "background kept";
}

}  // namespace
