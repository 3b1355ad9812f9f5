/*
 * Builds title words from letters stored as centre lines. letter gives the strokes and width of
 * one character; drawTitleWord first measures the whole word, then places the strokes around the
 * origin, gathers them into an ink and an outline path, and paints both under a single transform.
 */
#include "interface/Lettering.hpp"

#include <numbers>

#include "raster/Stroke.hpp"

namespace paint {
namespace {

constexpr float pi = std::numbers::pi_v<float>;
constexpr float kTop = 14;
constexpr float kBottom = 136;

// The arc's top (45 - 31 = 14) and bottom (45 + 31 = 76) meet the two straight lines, so its
// centre and radius must change together with them.
Points bowlOfR() {
  Points bowl{{17, kTop}, {58, kTop}};
  const Points arc = curves::arc({58, 45}, {31, 31}, -pi / 2, pi);
  bowl.insert(bowl.end(), arc.begin(), arc.end());
  bowl.push_back({17, 76});
  return bowl;
}

// Two bowls joined at the middle, drawn from the top right round to the bottom left.
Points letterS() {
  // The upper arc ends at (56, 74), exactly where the lower one begins, so the two form one
  // unbroken stroke.
  Points s = curves::arc({56, 44}, {38, 30}, -pi * 0.12f, -pi * 1.38f);
  const Points lower = curves::arc({56, 105}, {41, 31}, -pi / 2, pi * 1.38f);
  s.insert(s.end(), lower.begin(), lower.end());
  return s;
}

}  // namespace

Letter letter(char c) {
  switch (c) {
    case 'A':
      return {{{{12, kBottom}, {60, kTop}, {108, kBottom}}, {{34, 96}, {86, 96}}}, 120};
    case 'C':
      return {{curves::arc({64, 75}, {50, 61}, -pi * 0.28f, -pi * 1.44f)}, 118};
    case 'E':
      return {{{{98, kTop}, {17, kTop}, {17, kBottom}, {98, kBottom}}, {{17, 75}, {80, 75}}}, 110};
    case 'F':
      return {{{{94, kTop}, {17, kTop}, {17, kBottom}}, {{17, 75}, {76, 75}}}, 100};
    case 'H':
      return {{{{17, kTop}, {17, kBottom}}, {{97, kTop}, {97, kBottom}}, {{17, 75}, {97, 75}}}, 114};
    case 'I':
      return {{{{20, kTop}, {20, kBottom}}}, 40};
    case 'N':
      return {{{{17, kBottom}, {17, kTop}, {97, kBottom}, {97, kTop}}}, 114};
    case 'R':
      return {{{{17, kBottom}, {17, kTop}}, bowlOfR(), {{54, 76}, {100, kBottom}}}, 114};
    case 'S':
      return {{letterS()}, 112};
    case 'T':
      return {{{{8, kTop}, {102, kTop}}, {{55, kTop}, {55, kBottom}}}, 110};
    // A space lands here, and so does a lower-case letter: it takes up room but draws nothing.
    default:
      return {{}, 50};
  }
}

void drawTitleWord(Painter& p, const char* text, glm::vec2 at, float scale) {
  constexpr float kPen = 34;
  // A forward slant for speed.
  const Affine slant{1, 0, -0.2f, 1, 0, 0};
  std::vector<Path> letters;
  float x = 0;
  std::vector<float> lefts;
  for (const char* c = text; *c != '\0'; ++c) {
    lefts.push_back(x);
    x += letter(*c).width + 12;
  }
  // The last letter has no gap after it. "AIR RACE" adds up to 882, so it is 870 wide and starts
  // at -435.
  const float width = x - 12;
  Path ink;
  Path outline;
  for (std::size_t i = 0; text[i] != '\0'; ++i) {
    for (const auto& line : letter(text[i]).strokes) {
      Points placed;
      for (const auto& q : line) placed.push_back(q + glm::vec2(lefts[i] - width / 2, -kLetterHeight / 2));
      ink.add(stroke::round(placed, kPen));
      // 18 more than the pen gives 9 units of outline on each side. All letters share one outline
      // path, filled before the ink, so no outline covers a neighbour's strokes.
      outline.add(stroke::round(placed, kPen + 18));
    }
  }
  // Everything below is in word units centred on the origin, so the slant and scale leave the
  // word's middle at `at`.
  TransformScope scope(p, Affine::translate(at) * Affine::scale(scale) * slant);
  p.shadow(outline, {0, 9}, 10, Rgba::hex(0x000000, 0.35f));
  p.fill(outline, Rgba::hex(0x1b2a5a));
  p.fill(ink, Paint::linear({0, -kLetterHeight / 2}, {0, kLetterHeight / 2}, {{0, Rgba::hex(0xfff07a)}, {0.5f, Rgba::hex(0xffc42e)}, {1, Rgba::hex(0xff7a1a)}}));
  p.pushClip(ink);
  p.fill(Path::rect({-width, -kLetterHeight / 2 - 20}, {width, -kLetterHeight / 2 + 30}), Rgba::hex(0xffffff, 0.3f));
  p.popClip();
}

}  // namespace paint
