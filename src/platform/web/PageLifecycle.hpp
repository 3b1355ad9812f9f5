#pragma once

namespace plat {
class Engine;
}

namespace plat::web {

// Ties the engine to the page's life on a phone. When the page is hidden (another
// app, the home button, a call, the screen off: visibilitychange, pagehide, blur) the
// engine loses the application focus at once, from the browser's event, not at the
// next frame (a hidden page gets no frames): the game pauses as it does for any focus
// loss, every OpenAL context is suspended so that no sound goes on, and the saved
// files are written to IndexedDB before the browser may freeze the page. When it is
// shown and focused again the focus comes back, and sound with it.
//
// Held in portrait the page covers the game with its "turn your phone" picture;
// portraitHeld() says so, and the main loop runs no frames then (the game stands still
// under the picture, silent) until the phone is turned.
//
// Call once, after the engine exists; it must outlive the page (it does: a browser
// game never ends its main loop).
void followPageLifecycle(Engine& engine);
bool portraitHeld();

}  // namespace plat::web
