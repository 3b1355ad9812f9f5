#pragma once

#include <array>
#include <string>
#include <vector>

namespace tracks {

// The two lanes of every course: A at z = 250 (where the aeroplane starts), B at z = 0.
enum class Lane { A, B };
enum class GateKind { Plain, Loop, Eight };

// One gate of a course, where its pylon stands along the course.
struct GatePlan {
  GateKind kind;
  Lane lane;
  double x;
};

// A colour of a track's scenery; an emissive one glows (windows, lava).
struct Paint {
  std::array<double, 3> rgb;
  double emission = 0.0;
};

// A piece of scenery standing on the ground at `base`, drawn at its size: a modelled
// prop, which wears its own colours (kOwnColours), or a built-in shape wearing a paint
// of its track's palette (what glows: lit windows, lava).
constexpr int kOwnColours = -1;
struct Landmark {
  std::string name;
  std::string mesh;
  std::array<double, 3> base;
  std::array<double, 3> size;
  int paint;
};

// Everything that makes one track: its look and its course. The course runs from the
// start gate at x = 0 to the finish line.
struct TrackPlan {
  int number;
  std::string look;  // what the scenery shows, for the reader of the scene file
  std::vector<Paint> palette;  // glowing paints for the built-in shapes among the landmarks
  std::vector<Landmark> landmarks;
  std::vector<GatePlan> gates;
  double finishX;
  // Rows at the top of the track's skyline strip (kSkylineRows tall) that the backdrop
  // leaves out: clear sky down to eight rows above the highest paint, so that they cost
  // no blending, and at least the top row, where a repeating texture blends in the
  // strip's bottom row.
  int skylineClearRows;
};

constexpr int kSkylineRows = 256;

}  // namespace tracks
