#pragma once

namespace plat {

// The single-precision cube root, number for number what the C library's cbrtf
// returns on the desktop build (the way every effect has been drawn so far), at a
// fraction of its cost: the library calls out to split and rebuild the number,
// which costs a sphere emitter more than the rest of a particle's launch. Numbers
// that are not positive and normal are handed to the library.
float cubeRoot(float x);

}  // namespace plat
