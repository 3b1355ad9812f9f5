#pragma once

#include <string>
#include <vector>

#include "JsonText.hpp"
#include "TrackPlan.hpp"

namespace tracks {

// A material file the scene refers to: its path below the assets folder and content.
struct MaterialFile {
  std::string path;
  Json content;
};

// The skyline backdrop's material of a track: its strip repeated twice across.
std::string skylineMaterialPath(int track);
// How much of the strip's height, from its foot, the backdrop shows.
double skylineShownPart(const TrackPlan& track);
// What the modelled props wear: white, so that their vertex colours show as painted.
inline constexpr const char* kPropMaterialPath = "materials/prop.json";
// The material of a paint of a track's palette.
std::string paintMaterialPath(int track, int paint);

// Every material the tracks' scenery needs.
std::vector<MaterialFile> sceneryMaterials(const std::vector<TrackPlan>& tracks);

}  // namespace tracks
