#pragma once

#include <array>
#include <string>

#include "raster/Rgba.hpp"

namespace paint {

enum class Flag { Czech, Welsh, English, French, Japanese, American, Australian, Canadian, Spanish, Belgian, Swiss, Slovak, Mexican, None };
enum class HairStyle { SweptFringe, SpikyFringe, Curls, Bob, Long, Ponytail, Braids, Wavy };
enum class FacialHair { None, Moustache, BigMoustache, Beard };
enum class Smile { Closed, Open, Grin };

// Everything that tells one pilot from another.
struct PilotLook {
  std::string key;  // the name in the picture files: a pilot's name, or PlayerM / PlayerF
  bool feminine = false;
  Rgba skin;
  Rgba hair;
  HairStyle hairStyle = HairStyle::SweptFringe;
  FacialHair facialHair = FacialHair::None;
  Smile smile = Smile::Closed;
  bool freckles = false;
  Rgba eyes;
  Rgba helmet;
  Rgba goggleFrame;
  Rgba lens;
  Rgba jacket;
  std::array<Rgba, 3> scarf;  // bands along the scarf, top to bottom
  Flag flag = Flag::None;
  Rgba backdrop;
};

}  // namespace paint
