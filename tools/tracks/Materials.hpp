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
// The painted banners on the boards of the start and finish arches.
inline constexpr const char* kStartBannerMaterialPath = "materials/banner_start.json";
inline constexpr const char* kFinishBannerMaterialPath = "materials/banner_finish.json";
// The aeroplane's shadow on the water: see-through, its alpha set as it flies.
inline constexpr const char* kShadowMaterialPath = "materials/shadow.json";
// The material of a paint of a track's palette.
std::string paintMaterialPath(int track, int paint);

// Every material the tracks' scenery and arches need.
std::vector<MaterialFile> sceneryMaterials(const std::vector<TrackPlan>& tracks);

}  // namespace tracks
