#pragma once

#include "Song.hpp"

namespace synth {

// The menu music: an opening piece that plays once and ends on its home
// chord, and a piece in the same key and tempo that repeats for as long as
// the player stays in the menus.
Song menuIntro();
Song menuLoop();

// Instruments and tempo both pieces share, so that the change from one to the
// other sounds like the same little band.
inline constexpr double kMenuBpm = 160.0;
std::unique_ptr<Instrument> chordGuitar();
std::unique_ptr<Instrument> bassGuitar();

}  // namespace synth
