// Names and numbers fit their boxes: shrunk to a minimum size, then cut with an
// ellipsis, a text entry's text showing the part around its caret.
#include "support/gl/FontsGlTest.hpp"

#include <string>
#include <vector>

#include "platform/render/Font.hpp"
#include "platform/render/TextFit.hpp"
#include "platform/render/TextLayout.hpp"

namespace {

using plat::gfx::FittedText;
using plat::gfx::Font;
using plat::gfx::fitText;
using plat::gfx::measureText;

const std::string kWidest(16, 'W');

using TextFitTest = gltest::FontsGlTest;

TEST_F(TextFitTest, ATextShrinksToItsMinimumThenEndsWithAnEllipsis) {
  Font& f = *regular_;
  const float wide = measureText(f, kWidest, 24.0f);
  struct Case {
    const char* name;
    std::string text;
    float width;
    std::int32_t caret;
  };
  const std::vector<Case> cases = {
      {"fits as it is", "Novák", 200.0f, -1},
      {"shrinks", kWidest, wide * 0.8f, -1},
      {"cut at the minimum", kWidest, wide * 0.4f, -1},
      {"accents stay whole letters", "ÇÇÇÇÇÇÇÇÇÇÇÇÇÇÇÇ", 90.0f, -1},
      {"an entry shows its caret at the end", kWidest, wide * 0.4f, 16},
      {"an entry shows its caret in the middle", "ABCDEFGHIJKLMNOP", 60.0f, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FittedText out;
    fitText(f, c.text, 24.0f, 16.0f, c.width, c.caret, out);
    EXPECT_LE(measureText(f, out.text, out.size), c.width + 0.01f) << out.text;
    EXPECT_GE(out.size, 16.0f);
    EXPECT_LE(out.size, 24.0f);
    const bool fitsWhole = measureText(f, c.text, 16.0f) <= c.width;
    if (fitsWhole) {
      EXPECT_EQ(out.text, c.text);
    } else {
      EXPECT_EQ(out.size, 16.0f) << "cut only once at the minimum size";
      EXPECT_NE(out.text.find("\xE2\x80\xA6"), std::string::npos) << "the cut is shown";
    }
    if (c.caret >= 0) {
      // The letter before the caret is still shown just before it.
      ASSERT_GT(out.caret, 0);
      EXPECT_EQ(out.text[static_cast<std::size_t>(out.caret) - 1], c.text[static_cast<std::size_t>(c.caret) - 1]) << out.text;
    }
  }
}

}  // namespace
