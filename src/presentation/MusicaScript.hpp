#pragma once

#include "platform/core/Behaviour.hpp"

namespace plat {
class AudioSource;
class SoundAsset;
}  // namespace plat

namespace presentation {

// Plays the menu music: follows the music option, and once the first clip has
// ended plays otherClip over and over.
class MusicaScript : public plat::Behaviour {
 public:
  plat::SoundAsset* otherClip = nullptr;

  void start() override;
  void update() override;

 private:
  plat::AudioSource* audioSource = nullptr;
};

}  // namespace presentation
