#pragma once

#include "Song.hpp"

namespace synth {

// The menu music: an opening piece that plays once and ends on its home
// chord, and a piece in the same key and tempo that repeats for as long as
// the player stays in the menus.
Song menuIntro();
Song menuLoop();

}  // namespace synth
