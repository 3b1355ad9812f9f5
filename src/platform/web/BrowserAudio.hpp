#pragma once

namespace plat::web {

// Browsers keep a page's audio suspended until a gesture. emscripten's OpenAL resumes
// on a touchstart, which phones do not count as one; this resumes every OpenAL
// context on the events that do (a finger lifted, a click, a key).
void resumeAudioOnGesture();

}  // namespace plat::web
