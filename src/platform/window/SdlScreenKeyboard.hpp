#pragma once

#include <SDL2/SDL.h>

#include "platform/render/GameViewport.hpp"
#include "platform/ui/ScreenKeyboard.hpp"

namespace plat {

// Text input through SDL: on a phone its on-screen keyboard, kept clear of the text
// entry; on the desktop the system's input method. SDL starts with text input on,
// which would bring a phone's keyboard up at once, so it is turned off until an
// entry asks.
class SdlScreenKeyboard : public ScreenKeyboard {
 public:
  explicit SdlScreenKeyboard(SDL_Window* window);

  // Where the game's viewport lies in the drawable, to place the entry's area.
  void setViewport(const gfx::GameViewport& viewport) { viewport_ = viewport; }

  void show(const Rect& area) override;
  void hide() override;

 private:
  SDL_Window* window_;
  gfx::GameViewport viewport_;
};

}  // namespace plat
