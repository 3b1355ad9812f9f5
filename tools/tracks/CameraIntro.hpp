#pragma once

#include "JsonText.hpp"

namespace tracks {

// Where the aeroplane waits before the intro, in the start lane.
constexpr double kAeroplaneStartX = -600.0;
constexpr double kCruiseHeight = 40.0;

// The intro's flight path, "CameraAnim": a sweep from high over the far side of the
// course round to the side view that the camera keeps while it follows the
// aeroplane, looking along +z with the course running left to right. It lasts
// 3 s, so the aeroplane, 600 units before the start gate at speed 200, reaches the
// gate just after 90 % of it; the last key is where the follow view takes over.
Json cameraIntroClip();

// The title, "TextoRodadaAnim": it slides in from the left, holds, and fades out.
Json titleClip();

}  // namespace tracks
