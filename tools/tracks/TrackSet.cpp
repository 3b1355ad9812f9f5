#include "TrackSet.hpp"

#include <string>

#include <fmt/format.h>

#include "Materials.hpp"

namespace tracks {

namespace {

Json meshPart(const std::string& name, const std::string& mesh, const std::string& material, Json position,
              Json offset, Json scale) {
  return {{"name", name},
          {"position", std::move(position)},
          {"components",
           {{{"type", "MeshRenderer"},
             {"mesh", mesh},
             {"material", material},
             {"meshOffset", std::move(offset)},
             {"meshScale", std::move(scale)}}}}};
}

// Two posts and a board beyond the far lane, facing the camera, so the start and the
// finish read from afar; nothing stands between the camera's side view and the lanes.
// The board carries the painted banner of its line.
void addArch(Json& children, const std::string& posts, const std::string& banner) {
  const double far = kCourseWidth / 2.0;
  children.push_back(meshPart("Poste1", "cylinder", posts, {-70, 0, far}, {0, 150, 0}, {14, 300, 14}));
  children.push_back(meshPart("Poste2", "cylinder", posts, {70, 0, far}, {0, 150, 0}, {14, 300, 14}));
  // In front of the posts and wider than they stand, so that they hide none of it.
  children.push_back(meshPart("Faixa", "box", banner, {0, 260, far - 12}, {0, 0, 0}, {170, 77, 8}));
}

// A volume across both lanes, from the water up to the top of the course.
Json lineVolume() {
  return {{"type", "BoxCollider"}, {"isTrigger", true}, {"size", {6, 1100, kCourseWidth}}, {"center", {0, 550, 0}}};
}

Json startGate() {
  Json children = Json::array();
  addArch(children, "materials/start.json", kStartBannerMaterialPath);
  return {{"name", "Pylon Incio"},
          {"position", {0, 0, kCourseMiddle}},
          {"components", Json::array({lineVolume()})},
          {"children", children}};
}

// A short burst of one colour of confetti, falling as it fades.
Json confetti(const std::string& name, Json at, Json colour) {
  Json end = colour;
  end[3] = 0.0;
  return {{"name", name},
          {"position", std::move(at)},
          {"components",
           {{{"type", "ParticleSystem"},
             {"playOnAwake", false},
             {"looping", false},
             {"duration", 0.3},
             {"maxParticles", 100},
             {"burst", 90},
             {"emissionRate", 0},
             {"startLifetime", 2.4},
             {"startSpeed", 110},
             {"startSize", 13},
             {"endSize", 10},
             {"startColour", std::move(colour)},
             {"endColour", std::move(end)},
             {"gravity", {0, -90, 0}},
             {"shape", "sphere"},
             {"radius", 6}}}}};
}

// The finish line's volume, and what bursts over the arch when the aeroplane crosses it.
Json finishLine() {
  const double far = kCourseWidth / 2.0 - 20.0;
  Json bursts = Json::array({confetti("ConfeteVermelho", {-70, 300, far}, {0.95, 0.26, 0.2, 1.0}),
                             confetti("ConfeteDourado", {0, 330, far}, {1.0, 0.8, 0.2, 1.0}),
                             confetti("ConfeteAzul", {70, 300, far}, {0.25, 0.52, 1.0, 1.0})});
  return {{"name", "Linha"},
          {"tag", "Finish"},
          {"components",
           {lineVolume(),
            {{"type", "AudioSource"}, {"clip", "audio/celebration.wav"}, {"volume", 0.9}},
            {{"type", "FinishBurst"}, {"celebration", "."}}}},
          {"children", bursts}};
}

Json finish(double x) {
  Json children = Json::array({finishLine()});
  addArch(children, "materials/finish.json", kFinishBannerMaterialPath);
  return {{"name", "Chegada"}, {"position", {x, 0, kCourseMiddle}}, {"children", children}};
}

Json gate(int track, const GatePlan& g, int numberOfItsKind) {
  const char* prefab = g.kind == GateKind::Plain ? "PlainGate" : g.kind == GateKind::Loop ? "LoopGate" : "EightGate";
  const char* word = g.kind == GateKind::Plain ? "Porta" : g.kind == GateKind::Loop ? "Loop" : "Oito";
  const std::string name = g.kind == GateKind::Plain ? fmt::format("T{}_{}{:02}", track, word, numberOfItsKind)
                                                     : fmt::format("T{}_{}{}", track, word, numberOfItsKind);
  Json o{{"prefab", prefab}, {"name", name}};
  // The prefabs stand in the lane at z = 250; turned about y they judge the other lane.
  if (g.lane == Lane::A) {
    o["position"] = {g.x, 0, kLaneA};
  } else {
    o["position"] = {g.x, 0, kLaneB};
    o["rotation"] = {0, 180, 0};
  }
  return o;
}

Json scenery(const TrackPlan& t) {
  Json children = Json::array();
  // The backdrop faces the camera across the course; two strips side by side fill it.
  // Its foot stays put however much of the strip's clear top it leaves out.
  const double height = kSkylineHeight * skylineShownPart(t);
  children.push_back({{"name", "Horizonte"},
                      {"position", {t.finishX / 2.0, kSkylineFoot + height / 2.0, 3200}},
                      {"components",
                       {{{"type", "MeshRenderer"},
                         {"mesh", "plane"},
                         {"material", skylineMaterialPath(t.number)},
                         {"meshRotation", {-90, 0, 0}},
                         {"meshScale", {12000, 1, height}}},
                        {{"type", "ScrollCenario"}, {"scrollSpeed", 0.004}}}}});
  for (const Landmark& l : t.landmarks) {
    // Props stand on their origin; the built-in shapes are centred on theirs.
    if (l.paint == kOwnColours)
      children.push_back(meshPart(l.name, l.mesh, kPropMaterialPath, l.base, {0, 0, 0}, l.size));
    else
      children.push_back(meshPart(l.name, l.mesh, paintMaterialPath(t.number, l.paint), l.base,
                                  {0, l.size[1] / 2.0, 0}, l.size));
  }
  return {{"name", "Cenario"}, {"children", children}};
}

}  // namespace

Json trackSet(const TrackPlan& track) {
  Json children = Json::array({startGate()});
  int plain = 0;
  int loops = 0;
  int eights = 0;
  for (const GatePlan& g : track.gates) {
    int& count = g.kind == GateKind::Plain ? plain : g.kind == GateKind::Loop ? loops : eights;
    children.push_back(gate(track.number, g, ++count));
  }
  children.push_back(finish(track.finishX));
  children.push_back(scenery(track));
  return {{"name", "Fase" + std::to_string(track.number)}, {"active", false}, {"children", children}};
}

}  // namespace tracks
