#pragma once

#include <optional>

#include <SDL2/SDL.h>

#include "platform/input/Key.hpp"

namespace plat {

// The game's key for a keyboard key (by its place on the keyboard, so that W and S
// sit where they should on any layout; a phone's back button is Escape), and for a
// gamepad button, which has none for buttons the game does not listen to.
Key keyOf(const SDL_Keysym& key);
std::optional<Key> keyOf(SDL_GameControllerButton button);

}  // namespace plat
