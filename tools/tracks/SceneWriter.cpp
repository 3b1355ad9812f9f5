/*
 * Assembles the race scene as one JSON object from the planned tracks. raceScene first finds the
 * longest course, because the water and the limits are shared and must suit every track, then
 * lists the objects in scene order. water and limits return arrays, which raceScene unpacks into
 * the same flat list. Objects refer to each other by name strings such as "Aviao" and "Main
 * Camera", so renaming an object means changing each of those strings too.
 */
#include "SceneWriter.hpp"

#include <algorithm>
#include <string>

#include "CameraIntro.hpp"
#include "Materials.hpp"
#include "TrackSet.hpp"

namespace tracks {

namespace {

Json box(const Json& size, const Json& centre) {
  return {{"type", "BoxCollider"}, {"isTrigger", true}, {"size", size}, {"center", centre}};
}

// The camera rests where the intro clip begins, since that clip does not start by itself: values 1
// to 3 of the first key give the position from the clip's first track and the rotation from its
// second.
Json camera(const std::vector<TrackPlan>& tracks) {
  Json script{{"type", "CameraScript"}, {"target", "Aviao"}, {"textoAnim", "Titulo/TextoRodada"}};
  // Track 3 gives "fase3" the value "Fase3", which is the name trackSet gives that track's object.
  for (const TrackPlan& t : tracks) script["fase" + std::to_string(t.number)] = "Fase" + std::to_string(t.number);
  const Json intro = cameraIntroClip();
  const Json& first = intro["tracks"][0]["keys"][0];
  const Json& firstTurn = intro["tracks"][1]["keys"][0];
  return {{"name", "Main Camera"},
          {"tag", "MainCamera"},
          {"position", {first[1], first[2], first[3]}},
          {"rotation", {firstTurn[1], firstTurn[2], firstTurn[3]}},
          {"components",
           {{{"type", "Camera"}},
            // The interface's clicks play here, so the sound-effects option mutes them.
            {{"type", "AudioSource"}, {"clip", "audio/click.wav"}, {"volume", 0.8}},
            script,
            {{"type", "Animation"}, {"playAutomatically", false}, {"clips", Json::array({intro})}}}}};
}

Json title() {
  // Starts out of view: on the 1280-wide reference it spans -1300 - 550 = -1850 to -750, left of
  // the screen edge at -640.
  Json text{{"name", "TextoRodada"},
            {"components",
             {{{"type", "RectTransform"},
               {"anchorMin", {0.5, 0.5}},
               {"anchorMax", {0.5, 0.5}},
               {"pivot", {0.5, 0.5}},
               {"anchoredPosition", {-1300, 140}},
               {"sizeDelta", {1100, 110}}},
              {{"type", "Text"},
               {"text", "Track"},
               {"fontSize", 64},
               {"colour", {1, 1, 1, 1}},
               {"alignment", "centre"},
               {"verticalAlignment", "middle"},
               {"bold", true},
               {"raycastTarget", false}},
              {{"type", "Animation"}, {"playAutomatically", false}, {"clips", Json::array({titleClip()})}}}}};
  return {{"name", "Titulo"},
          {"components",
           {{{"type", "Canvas"}, {"referenceResolution", {1280, 720}}, {"matchWidthOrHeight", 0.5}, {"sortingOrder", 5}}}},
          {"children", Json::array({text})}};
}

// The water volume ends a run that touches it; the surface the player sees swells gently.
Json water(double middleX) {
  // The box is 100 tall and centred at -50, so its top lies at y = 0, level with the visible
  // surface.
  return Json::array(
      {{{"name", "Agua"}, {"components", Json::array({box({20000, 100, 12000}, {middleX, -50, 1000})})}},
       {{"name", "Superficie"},
        {"position", {middleX, 0, 1000}},
        {"rotation", {90, 0, 0}},
        {"components",
         {{{"type", "SpriteRenderer"},
           {"texture", "textures/water.png"},
           {"size", {20000, 12000}},
           {"tiled", true},
           {"tileSize", {96, 96}}},
          {{"type", "MovimentoAgua"}, {"scrollSpeed", 0.4}}}}}});
}

// A soft patch on the water under the aeroplane that grows and fades with its height.
Json shadow() {
  return {{"name", "Sombra"},
          {"components",
           {{{"type", "MeshRenderer"}, {"mesh", "plane"}, {"material", kShadowMaterialPath}},
            {{"type", "AeroplaneShadow"}, {"target", "Aviao"}, {"view", "Main Camera"}}}}};
}

// One box around every course (the longest sets its length), switched on at the start
// gate; while the aeroplane is outside it, the boxes around it tell when it is back.
Json limits(double longest) {
  // A longest finish of 4600 gives a box from -250 to 5000, 5250 long about a middle of 2375.
  const double from = -250.0;
  const double to = longest + 400.0;
  const double middle = (from + to) / 2.0;
  const double z = kCourseMiddle;
  const double w = kCourseWidth;
  Json curso{{"name", "Curso"}, {"components", {box({to - from, 1100, w}, {middle, 550, z})}}};
  // Only the collider is off here; LimitesDentro below is inactive as a whole object.
  curso["components"][0]["enabled"] = false;
  auto side = [&](const char* name, Json size, Json centre) {
    return Json{{"name", name}, {"components", Json::array({box(std::move(size), std::move(centre))})}};
  };
  Json fora{{"name", "LimitesFora"}, {"children", Json::array({curso})}};
  // The boxes start where the course box ends: Acima reaches down to 2100 - 1000 = 1100, the
  // course's top, and Esquerda's centre lies half its 4000 depth beyond the edge. A new size needs
  // its centre moved to match, or a gap or overlap appears.
  Json dentro{{"name", "LimitesDentro"},
              {"active", false},
              {"children",
               {side("Acima", {14000, 2000, 14000}, {middle, 2100, z}),
                side("Esquerda", {14000, 1100, 4000}, {middle, 550, z - w / 2.0 - 2000.0}),
                side("Direita", {14000, 1100, 4000}, {middle, 550, z + w / 2.0 + 2000.0}),
                side("Frente", {4000, 1100, w}, {to + 2000.0, 550, z}),
                side("Tras", {4000, 1100, w}, {from - 2000.0, 550, z})}}};
  return Json::array({fora, dentro});
}

}  // namespace

Json raceScene(const std::vector<TrackPlan>& tracks) {
  // With no tracks this stays 0, and the limits run from -250 to 400.
  double longest = 0.0;
  for (const TrackPlan& t : tracks) longest = std::max(longest, t.finishX);
  Json objects = Json::array();
  objects.push_back(camera(tracks));
  objects.push_back({{"prefab", "Aviao"}, {"position", {kAeroplaneStartX, kCruiseHeight, kLaneA}}});
  objects.push_back(shadow());
  objects.push_back(title());
  for (Json& o : water(longest / 2.0)) objects.push_back(o);
  for (Json& o : limits(longest)) objects.push_back(o);
  for (const TrackPlan& t : tracks) objects.push_back(trackSet(t));
  objects.push_back({{"prefab", "RaceCanvas"}});
  objects.push_back({{"prefab", "TelaLoad"}});
  return {{"name", "AirRace"}, {"objects", objects}};
}

}  // namespace tracks
