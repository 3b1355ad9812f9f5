#include "CameraIntro.hpp"

namespace tracks {

namespace {

struct CameraKey {
  double time;
  Json position;
  Json rotation;
};

// Each key looks at where the aeroplane is at that moment (it flies at 200 from
// 0.1 s before the clip starts, then at 160 from 90 % of it).
const CameraKey kCameraKeys[] = {
    {0.0, {-200, 170, 520}, {15.6, 234.6, 0}},
    {1.2, {-150, 130, -60}, {13.9, 328.5, 0}},
    {2.2, {-90, 70, -250}, {3.4, 354.3, 0}},
    {3.0, {8, kCruiseHeight, -286}, {0, 360, 0}},
};

Json keysOf(bool rotation) {
  Json keys = Json::array();
  for (const CameraKey& k : kCameraKeys) {
    const Json& v = rotation ? k.rotation : k.position;
    keys.push_back({k.time, v[0], v[1], v[2]});
  }
  return keys;
}

}  // namespace

Json cameraIntroClip() {
  return {{"name", "CameraAnim"},
          {"wrap", "once"},
          {"length", 3.0},
          {"tracks",
           {{{"property", "position"}, {"smooth", true}, {"keys", keysOf(false)}},
            {{"property", "rotation"}, {"smooth", true}, {"keys", keysOf(true)}}}}};
}

Json titleClip() {
  return {{"name", "TextoRodadaAnim"},
          {"wrap", "once"},
          {"length", 2.6},
          {"tracks",
           {{{"property", "ui.position"},
             {"smooth", true},
             {"keys", {{0.0, -1300, 140}, {0.45, 0, 140}, {2.6, 0, 140}}}},
            {{"property", "ui.colour"}, {"keys", {{0.0, 1, 1, 1, 1}, {2.0, 1, 1, 1, 1}, {2.6, 1, 1, 1, 0}}}}}}};
}

}  // namespace tracks
