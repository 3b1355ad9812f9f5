/*
 * Holds the table of pilot looks that the drawing code turns into portraits. Each row goes through
 * look(), which fills a PilotLook, and makeCast then checks the computer pilots' keys against the
 * game's own list of names before handing the table out. Rows are therefore tied to that list by
 * position, with the two player looks after them.
 */
#include "pilots/PilotCast.hpp"

#include <stdexcept>

#include "state/NomesPilotos.hpp"

namespace paint {
namespace {

// Short form that keeps the rows of the table readable.
constexpr Rgba hex(std::uint32_t rgb) { return Rgba::hex(rgb); }

// Flag colours.
constexpr Rgba kWhite = hex(0xf7f7f2);
// The flag colours repeat the values in FlagPatch.cpp, so the scarf matches the patch on the
// jacket. Change a colour in both places.
constexpr Rgba kRed = hex(0xd7263d);
constexpr Rgba kBlue = hex(0x1f4fa8);
constexpr Rgba kNavy = hex(0x1d2f6f);
constexpr Rgba kGreen = hex(0x1f9a4b);
constexpr Rgba kYellow = hex(0xf5c518);
constexpr Rgba kBlack = hex(0x26262b);

// Skin tones.
constexpr Rgba kPorcelain = hex(0xf9dcc8);
// A skin tone is a single base colour. The face, neck, nose and freckles are shaded from it, so a
// change here moves them together.
constexpr Rgba kFair = hex(0xf3c9a8);
constexpr Rgba kPeach = hex(0xecbb94);
constexpr Rgba kHoney = hex(0xdfa878);
constexpr Rgba kOlive = hex(0xcf9868);
constexpr Rgba kTan = hex(0xb9804f);
constexpr Rgba kBrown = hex(0x8d5836);
constexpr Rgba kDeep = hex(0x6e4128);

// Eyes, helmet, frame, lens and jacket are five neighbouring arguments of the same type, as are
// skin and hair, so swapping two of them still compiles and only shows in the picture. Freckles
// come last with a default so that just the rows that want them need to say so.
PilotLook look(const char* key, bool feminine, Rgba skin, Rgba hair, HairStyle style, FacialHair facial, Smile smile,
               Rgba eyes, Rgba helmet, Rgba frame, Rgba lens, Rgba jacket, std::array<Rgba, 3> scarf, Flag flag,
               Rgba backdrop, bool freckles = false) {
  // The values are matched to PilotLook's members by position. Freckles move from the last
  // argument to eighth place here, so a change in the order of the members must be repeated in
  // this list.
  return {key, feminine, skin, hair, style, facial, smile, freckles, eyes, helmet, frame, lens, jacket, scarf, flag, backdrop};
}

std::vector<PilotLook> makeCast() {
  // Metals shared by the goggle frames; a row may also pass a colour of its own.
  constexpr Rgba brass = hex(0xd9a93a);
  constexpr Rgba chrome = hex(0xc9d2dc);
  constexpr Rgba copper = hex(0xc77a45);
  // A new computer pilot must go in at the same position as in the list of names, before the two
  // player rows. The scarf colours are used in the hair too: the first one, darkened, ties the
  // braids and the second bands the ponytail. The player rows share their helmet, goggles, jacket
  // and scarf, and carry no flag.
  std::vector<PilotLook> cast{
      look("Novák", false, kFair, hex(0x6b4226), HairStyle::SweptFringe, FacialHair::Moustache, Smile::Closed,
           hex(0x4a7bbf), hex(0x7a4a2a), brass, hex(0x5aa8e6), hex(0x5b3a26), {kWhite, kRed, kBlue}, Flag::Czech,
           hex(0x9fd3f5)),
      look("Jones", true, kPorcelain, hex(0xc8502c), HairStyle::Long, FacialHair::None, Smile::Open, hex(0x3f9a5a),
           hex(0xd8c29a), copper, hex(0x7fd1a0), hex(0x3d5c3a), {kWhite, kGreen, kRed}, Flag::Welsh, hex(0xbfe6c4), true),
      look("Smith", false, kPorcelain, hex(0xe3c15f), HairStyle::SweptFringe, FacialHair::None, Smile::Grin,
           hex(0x5a8fd6), hex(0x4a3324), chrome, hex(0xf0b95a), hex(0x6b4a30), {kWhite, kRed, kWhite}, Flag::English,
           hex(0xf6d7a8)),
      look("Martin", true, kFair, hex(0x2b2220), HairStyle::Bob, FacialHair::None, Smile::Closed, hex(0x6b4a2e),
           hex(0x2f4378), chrome, hex(0x9fc3ff), hex(0x3b3f55), {kBlue, kWhite, kRed}, Flag::French, hex(0xc9d3f7)),
      look("Sato", false, kPeach, hex(0x1c1a1e), HairStyle::SpikyFringe, FacialHair::None, Smile::Open, hex(0x3a2a20),
           hex(0xe9e6df), hex(0xb83a3a), hex(0xff8a7a), hex(0x44536b), {kWhite, kRed, kWhite}, Flag::Japanese,
           hex(0xfbd0d4)),
      look("Johnson", true, kDeep, hex(0x1e1612), HairStyle::Curls, FacialHair::None, Smile::Grin, hex(0x3b2415),
           hex(0xb5332e), chrome, hex(0x8fd8ff), hex(0x2f3c5c), {kRed, kWhite, kBlue}, Flag::American, hex(0xf5c6b8)),
      look("Taylor", false, kTan, hex(0x8f4f24), HairStyle::Wavy, FacialHair::Beard, Smile::Open, hex(0x4e8a9a),
           hex(0x8a7a45), brass, hex(0xffd36a), hex(0x6a5235), {kNavy, kWhite, kRed}, Flag::Australian, hex(0xffe3a0)),
      look("Tremblay", true, kFair, hex(0x8a5530), HairStyle::Ponytail, FacialHair::None, Smile::Open, hex(0x5c7d3a),
           hex(0x7c2433), brass, hex(0xffb3a6), hex(0x4d3b32), {kRed, kWhite, kRed}, Flag::Canadian, hex(0xf3c3c9), true),
      look("García", false, kOlive, hex(0x231a16), HairStyle::Wavy, FacialHair::Moustache, Smile::Grin, hex(0x4a2f1e),
           hex(0xa9743f), copper, hex(0xffc94a), hex(0x5e3b22), {kRed, kYellow, kRed}, Flag::Spanish, hex(0xffdf8e)),
      look("Bernard", false, kFair, hex(0xd8d6d2), HairStyle::SweptFringe, FacialHair::BigMoustache, Smile::Open,
           hex(0x5c6f8a), hex(0x2e2b2a), brass, hex(0xf2d061), hex(0x3f3128), {kBlack, kYellow, kRed}, Flag::Belgian,
           hex(0xe6e0a6)),
      look("Dubois", true, kPorcelain, hex(0xeccb73), HairStyle::Braids, FacialHair::None, Smile::Grin, hex(0x4f86c6),
           hex(0xeee3cc), copper, hex(0xff9d9d), hex(0x7a2f2f), {kRed, kWhite, kRed}, Flag::Swiss, hex(0xffd0c4)),
      look("Svoboda", false, kHoney, hex(0x4a3020), HairStyle::SpikyFringe, FacialHair::Beard, Smile::Closed,
           hex(0x5a7d4a), hex(0x3563a3), chrome, hex(0xb8f0ff), hex(0x3a3f47), {kWhite, kBlue, kRed}, Flag::Slovak,
           hex(0xbcd9f0)),
      look("González", true, kBrown, hex(0x2a1a14), HairStyle::Wavy, FacialHair::None, Smile::Open, hex(0x4a2c1a),
           hex(0x2f7a4e), brass, hex(0xffd27a), hex(0x5a3a2a), {kGreen, kWhite, kRed}, Flag::Mexican, hex(0xc7ecd2)),
      look("PlayerM", false, kPeach, hex(0x7a4a24), HairStyle::SweptFringe, FacialHair::None, Smile::Grin,
           hex(0x4b8ad6), hex(0xe0742a), chrome, hex(0x7fd4ff), hex(0x2f4f7f), {hex(0xffc233), hex(0xff7a1f), hex(0xffc233)},
           Flag::None, hex(0xa8def7)),
      look("PlayerF", true, kHoney, hex(0x9a4a22), HairStyle::Wavy, FacialHair::None, Smile::Grin, hex(0x4a8a5a),
           hex(0xe0742a), chrome, hex(0x7fd4ff), hex(0x2f4f7f), {hex(0xffc233), hex(0xff7a1f), hex(0xffc233)},
           Flag::None, hex(0xf6c2d6)),
  };
  // Walks the list of names, not the cast, so the player rows at the end are left unchecked. The
  // cast needs at least as many rows as there are names, because cast[i] does not check its index.
  // A row moved or renamed on one side only ends in the exception.
  for (std::size_t i = 0; i < state::kNomesPilotosComputador.size(); ++i) {
    if (cast[i].key != state::kNomesPilotosComputador[i]) throw std::logic_error("pilot cast out of order");
  }
  return cast;
}

}  // namespace

// Builds and checks the table anew on every call, and the caller owns the result.
std::vector<PilotLook> pilotCast() { return makeCast(); }

}  // namespace paint
