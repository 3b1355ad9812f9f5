#if defined(__EMSCRIPTEN__)

#include "platform/web/BrowserAudio.hpp"

#include <emscripten.h>

namespace plat::web {

namespace {

EM_JS(void, listenForGesture, (), {
  const resume = function() {
    // A hidden page or one held in portrait stays silent (PageLifecycle).
    if (typeof AL === 'undefined' || !AL.contexts || Module.platSilenced) return;
    for (const id in AL.contexts) {
      const context = AL.contexts[id];
      if (context && context.audioCtx && context.audioCtx.state === 'suspended') context.audioCtx.resume();
    }
  };
  ['touchend', 'pointerup', 'click', 'keydown'].forEach(function(name) {
    document.addEventListener(name, resume, true);
  });
});

}  // namespace

void resumeAudioOnGesture() { listenForGesture(); }

}  // namespace plat::web

#endif
