#include "Catalogue.hpp"

#include "Effects.hpp"
#include "Pieces.hpp"

namespace synth {
namespace {

Signal menuIntroMusic() {
  Song song = menuIntro();
  return renderSong(song, Playback::once);
}

Signal menuLoopMusic() {
  Song song = menuLoop();
  return renderSong(song, Playback::looped);
}

}  // namespace

std::vector<Asset> catalogue() {
  return {
      {"engine.wav", engineSound},
      {"splash.wav", splashSound},
      {"susto.wav", sustoSound},
      {"celebration.wav", celebrationSound},
      {"click.wav", clickSound},
      {"countdown.wav", countdownSound},
      {"music_menu_intro.wav", menuIntroMusic},
      {"music_menu_loop.wav", menuLoopMusic},
  };
}

}  // namespace synth
