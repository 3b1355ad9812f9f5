/*
 * Builds the paths and contents of the material files for the tracks' scenery. The list holds five
 * shared materials first, then for each track its skyline and one material per paint of its
 * palette. The path functions supply the file names, so track numbers must differ or two materials
 * would get the same path.
 */
#include "Materials.hpp"

namespace tracks {

std::string skylineMaterialPath(int track) { return "materials/skyline" + std::to_string(track) + ".json"; }

// The cast keeps the division fractional: with a quarter of the rows clear the result is 0.75.
double skylineShownPart(const TrackPlan& track) {
  return 1.0 - static_cast<double>(track.skylineClearRows) / kSkylineRows;
}

// The underscore keeps track 1, paint 11 apart from track 11, paint 1.
std::string paintMaterialPath(int track, int paint) {
  return "materials/scenery" + std::to_string(track) + "_" + std::to_string(paint) + ".json";
}

std::vector<MaterialFile> sceneryMaterials(const std::vector<TrackPlan>& tracks) {
  std::vector<MaterialFile> files{
      {kPropMaterialPath, Json{{"color", {1.0, 1.0, 1.0, 1.0}}}},
      {kStartBannerMaterialPath, Json{{"color", {1.0, 1.0, 1.0, 1.0}}, {"mainTexture", "textures/banner_start.png"}}},
      {kFinishBannerMaterialPath, Json{{"color", {1.0, 1.0, 1.0, 1.0}}, {"mainTexture", "textures/banner_finish.png"}}},
      {kShadowMaterialPath,
       Json{{"color", {1.0, 1.0, 1.0, 1.0}}, {"mainTexture", "textures/shadow.png"}, {"transparent", true}}}};
  for (const TrackPlan& t : tracks) {
    // The strip's sky is clear, so the backdrop blends over the sky behind it.
    files.push_back({skylineMaterialPath(t.number),
                     Json{{"color", {1.0, 1.0, 1.0, 1.0}},
                          {"mainTexture", "textures/skyline" + std::to_string(t.number) + ".png"},
                          {"scale", {2.0, skylineShownPart(t)}},
                          {"transparent", true},
                          {"doubleSided", true}}});
    // A paint is known by its position in the palette, so reordering the palette changes which
    // file holds which colour.
    for (std::size_t i = 0; i < t.palette.size(); ++i) {
      const Paint& p = t.palette[i];
      Json m{{"color", {p.rgb[0], p.rgb[1], p.rgb[2], 1.0}}};
      // The key is left out for a paint that does not glow.
      if (p.emission > 0.0) m["emission"] = p.emission;
      files.push_back({paintMaterialPath(t.number, static_cast<int>(i)), m});
    }
  }
  return files;
}

}  // namespace tracks
