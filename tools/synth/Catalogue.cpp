/*
 * Pairs each file name with the function that renders it and its playback mode. The two music
 * functions build a song and render it, which gives music the same argument-free form as the
 * effects.
 */
#include "Catalogue.hpp"

#include "Effects.hpp"
#include "Pieces.hpp"

namespace synth {
namespace {

Signal menuIntroMusic() {
  Song song = menuIntro();
  return renderSong(song, Playback::once);
}

// The mode given here must agree with the one in this sound's table entry.
Signal menuLoopMusic() {
  Song song = menuLoop();
  return renderSong(song, Playback::looped);
}

}  // namespace

std::vector<Asset> catalogue() {
  return {
      {"engine.ogg", engineSound, Playback::looped},
      {"splash.ogg", splashSound},
      {"susto.ogg", sustoSound},
      {"celebration.ogg", celebrationSound},
      {"click.ogg", clickSound},
      {"countdown.ogg", countdownSound},
      {"music_menu_intro.ogg", menuIntroMusic},
      {"music_menu_loop.ogg", menuLoopMusic, Playback::looped},
  };
}

}  // namespace synth
