#if defined(__EMSCRIPTEN__)

#include "platform/web/PageLifecycle.hpp"

#include <emscripten.h>

#include <cstdint>

#include "platform/engine/Engine.hpp"
#include "platform/web/PersistentStorage.hpp"

// The page's listeners call back with the engine they were given; exported, so not
// in an unnamed namespace.
extern "C" EMSCRIPTEN_KEEPALIVE void plat_page_shown(std::uintptr_t engine, int shown) {
  reinterpret_cast<plat::Engine*>(engine)->setApplicationFocus(shown != 0);
  if (shown == 0) plat::web::flushFiles();
}

namespace {

// Shown means visible and not blurred: a blur (a call's screen, the app switcher) hides
// the game until the page has the focus or becomes visible again. Sound plays while
// the page is shown and held in landscape; it is suspended on the audio contexts
// themselves, since OpenAL's own pause takes effect only at the next frame, which a
// hidden page does not get.
EM_JS(void, listenToPage, (std::uintptr_t engine), {
  const portrait = window.matchMedia('(orientation: portrait)');
  let shown = true;
  const hearSound = function() {
    const audible = shown && !portrait.matches;
    Module.platSilenced = !audible;
    if (typeof AL === 'undefined' || !AL.contexts) return;
    for (const id in AL.contexts) {
      const audio = AL.contexts[id] && AL.contexts[id].audioCtx;
      if (!audio) continue;
      if (!audible && audio.state === 'running') audio.suspend();
      if (audible && audio.state === 'suspended') audio.resume();
    }
  };
  const report = function(now) {
    if (now === shown) return;
    shown = now;
    hearSound();
    _plat_page_shown(engine, now ? 1 : 0);
  };
  const hide = function() { report(false); };
  const visible = function() { report(document.visibilityState === 'visible'); };
  document.addEventListener('visibilitychange', visible);
  window.addEventListener('pagehide', hide);
  window.addEventListener('blur', hide);
  window.addEventListener('focus', visible);
  window.addEventListener('pageshow', visible);
  portrait.addListener(hearSound);
  if (document.visibilityState !== 'visible') hide();
});

EM_JS(int, portraitShown, (), {
  return window.matchMedia && window.matchMedia('(orientation: portrait)').matches ? 1 : 0;
});

}  // namespace

namespace plat::web {

void followPageLifecycle(Engine& engine) { listenToPage(reinterpret_cast<std::uintptr_t>(&engine)); }

bool portraitHeld() { return portraitShown() != 0; }

}  // namespace plat::web

#endif
