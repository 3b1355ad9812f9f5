// The browser build ships the interface's fonts cut down to the letters the game can
// show: every letter a pilot's name may hold must still be there, drawn as before.
#include <ft2build.h>
#include FT_FREETYPE_H
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

struct Range {
  unsigned first;
  unsigned last;
};

// Basic Latin, Latin-1 Supplement (its printable part), Latin Extended-A, and the
// typographic punctuation the texts use.
constexpr Range kKept[] = {{0x20, 0x7E}, {0xA0, 0x17F}, {0x2013, 0x2014}, {0x2018, 0x2019},
                           {0x201C, 0x201D}, {0x2026, 0x2026}, {0x20AC, 0x20AC}};

class Face {
 public:
  Face(FT_Library library, const std::string& path) { ok_ = FT_New_Face(library, path.c_str(), 0, &face_) == 0; }
  ~Face() {
    if (ok_) FT_Done_Face(face_);
  }
  Face(const Face&) = delete;
  Face& operator=(const Face&) = delete;

  bool ok() const { return ok_; }
  bool has(unsigned codePoint) const { return FT_Get_Char_Index(face_, codePoint) != 0; }
  // The pen's advance for a letter, in font units: the layout of every text depends on it.
  long advance(unsigned codePoint) const {
    if (FT_Load_Char(face_, codePoint, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING) != 0) return -1;
    return face_->glyph->advance.x;
  }

 private:
  FT_Face face_ = nullptr;
  bool ok_ = false;
};

class SubsetFontTest : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override { ASSERT_EQ(FT_Init_FreeType(&library_), 0); }
  void TearDown() override { FT_Done_FreeType(library_); }
  FT_Library library_ = nullptr;
};

TEST_P(SubsetFontTest, KeepsEveryLetterANameCanHoldWithItsOwnWidth) {
  const Face subset(library_, std::string(AIRRACE_FONT_SUBSET_DIR) + "/" + GetParam());
  const Face whole(library_, std::string("/usr/share/fonts/truetype/dejavu/") + GetParam());
  ASSERT_TRUE(subset.ok());
  ASSERT_TRUE(whole.ok());
  for (const Range& range : kKept) {
    for (unsigned c = range.first; c <= range.last; ++c) {
      if (!whole.has(c)) continue;
      EXPECT_TRUE(subset.has(c)) << std::hex << "U+" << c;
      EXPECT_EQ(subset.advance(c), whole.advance(c)) << std::hex << "U+" << c;
    }
  }
  // What no name can hold is gone: that is where the download shrinks.
  for (unsigned c : {0x0410u /* Cyrillic A */, 0x03B1u /* Greek alpha */, 0x2200u /* for all */})
    EXPECT_FALSE(subset.has(c)) << std::hex << "U+" << c;
}

INSTANTIATE_TEST_SUITE_P(BothFaces, SubsetFontTest, ::testing::Values("DejaVuSans.ttf", "DejaVuSans-Bold.ttf"));

}  // namespace
