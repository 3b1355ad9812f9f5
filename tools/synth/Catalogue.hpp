#pragma once

#include <string>
#include <vector>

#include "Signal.hpp"

namespace synth {

// A sound of the game and the file it is kept in under assets/audio.
struct Asset {
  std::string fileName;
  Signal (*render)();
  Playback playback = Playback::once;
};

// Every sound the game plays, in the order the tool writes them.
std::vector<Asset> catalogue();

}  // namespace synth
