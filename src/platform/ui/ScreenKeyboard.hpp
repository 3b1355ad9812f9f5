#pragma once

#include "platform/ui/Rect.hpp"

namespace plat {

// The platform's text input: the window layer shows the phone's on-screen keyboard
// (SDL_StartTextInput) while a text entry has the focus.
class ScreenKeyboard {
 public:
  virtual ~ScreenKeyboard() = default;
  // area: the entry's rectangle in pixels, so that the keyboard can keep it visible.
  virtual void show(const Rect& area) = 0;
  virtual void hide() = 0;
};

}  // namespace plat
