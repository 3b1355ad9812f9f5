/*
 * Opens and closes SDL's text input for the interface and tells SDL where the text entry lies, so
 * that an input method can place itself by it.
 */
#include "platform/window/SdlScreenKeyboard.hpp"

#include <cmath>

namespace plat {

// SDL may start with text input on; stopped here, it waits for show().
SdlScreenKeyboard::SdlScreenKeyboard(SDL_Window* window) : window_(window) { SDL_StopTextInput(); }

void SdlScreenKeyboard::show(const Rect& area) {
  int pointsW = 0, pointsH = 0, pixelsW = 0, pixelsH = 0;
  SDL_GetWindowSize(window_, &pointsW, &pointsH);
  SDL_GL_GetDrawableSize(window_, &pixelsW, &pixelsH);
  if (pixelsW > 0 && pixelsH > 0) {
    // From the viewport's pixels, y up, to the window's points, y down.
    const float sx = static_cast<float>(pointsW) / static_cast<float>(pixelsW);
    const float sy = static_cast<float>(pointsH) / static_cast<float>(pixelsH);
    const glm::vec2 size = area.size();
    const float left = area.min.x + static_cast<float>(viewport_.origin.x);
    // The entry's upper edge is max.y, as y points up: with 1200 pixels of height, max.y 400 and
    // an origin of 100, top is 700.
    const float top = static_cast<float>(pixelsH) - (area.max.y + static_cast<float>(viewport_.origin.y));
    SDL_Rect rect{static_cast<int>(std::lround(left * sx)), static_cast<int>(std::lround(top * sy)),
                  static_cast<int>(std::lround(size.x * sx)), static_cast<int>(std::lround(size.y * sy))};
    SDL_SetTextInputRect(&rect);
  }
  SDL_StartTextInput();
}

void SdlScreenKeyboard::hide() { SDL_StopTextInput(); }

}  // namespace plat
