/*
 * Checks the music option each frame, pausing or resuming the source, and starts otherClip when
 * nothing is playing.
 */
#include "presentation/MusicaScript.hpp"

#include "platform/audio/AudioSource.hpp"
#include "platform/core/GameObject.hpp"
#include "state/GameState.hpp"

namespace presentation {

void MusicaScript::start() { audioSource = gameObject().getComponent<plat::AudioSource>(); }

void MusicaScript::update() {
  if (audioSource == nullptr) return;
  if (!state::shared().Inicio.musica) {
    audioSource->pause();
    return;
  }
  // Resuming comes before the isPlaying test, so that a merely paused clip is not taken for an
  // ended one.
  audioSource->unPause();
  if (!audioSource->isPlaying()) {
    audioSource->setClip(otherClip);
    audioSource->play();
  }
}

}  // namespace presentation
