#pragma once

#include <vector>

#include <SDL2/SDL.h>
#include <glm/vec2.hpp>

#include "platform/render/GameViewport.hpp"
#include "platform/window/FingerIds.hpp"
#include "platform/window/SdlScreenKeyboard.hpp"
#include "platform/window/VerticalAxisFeed.hpp"

namespace plat {

class Engine;
namespace gfx {
class Window;
}

// Hands SDL's events to the engine before each frame:
//  - the mouse's left button acts as one finger (one touch per press, moves while
//    held) and real fingers as touches, positions in the game viewport's pixels,
//    origin bottom-left, y up; each finger gets the lowest free id. Touches SDL makes
//    up from the mouse and mouse clicks it makes up from touches are dropped, so that
//    one press is one touch whichever SDL's hints let through;
//  - keys and gamepad buttons as keys (a key held down repeats nothing), typed text
//    as text, Up/W, Down/S and the gamepad's left stick into "Vertical";
//  - window size changes as the engine's screen size (the game viewport's);
//  - focus lost or the app going to the background, and their return, through
//    Engine::setApplicationFocus; fingers down at that moment are cancelled; while the
//    app is in the background (a phone's home button) inBackground() says so;
//  - a request to close as quitRequested().
// It also lends the interface SDL's text input for text entries.
class EventPump {
 public:
  // Asks SDL for no made-up mouse or touch events; call before SDL starts its video.
  static void chooseHints();

  EventPump(Engine& engine, gfx::Window& window);
  ~EventPump();
  EventPump(const EventPump&) = delete;
  EventPump& operator=(const EventPump&) = delete;

  // Takes every waiting event, then feeds the axis; false once quitting was asked for.
  bool pump();
  void handle(const SDL_Event& event);
  bool quitRequested() const { return quit_; }
  bool inBackground() const { return background_; }
  gfx::GameViewport viewport() const { return viewport_; }

 private:
  void refreshScreen();
  glm::vec2 fromWindowPoints(int x, int y) const;
  glm::vec2 fromTouch(float x, float y) const;
  void handleMouse(const SDL_Event& event);
  void handleFinger(const SDL_Event& event);
  void handleWindow(const SDL_Event& event);
  void handleController(const SDL_Event& event);
  void key(Key key, bool down);
  void focus(bool focused);

  Engine& engine_;
  gfx::Window& window_;
  SdlScreenKeyboard keyboard_;
  gfx::GameViewport viewport_;
  FingerIds fingers_;
  VerticalAxisFeed vertical_;
  std::vector<SDL_GameController*> controllers_;
  std::vector<int> released_;
  bool quit_ = false;
  bool background_ = false;
};

}  // namespace plat
