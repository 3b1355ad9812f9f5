#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/anim/AnimationClip.hpp"
#include "platform/anim/AnimatorController.hpp"
#include "platform/scene/FieldTraits.hpp"

namespace plat {

// Clips in scene files:
//   {"name": "CameraAnim", "wrap": "once" | "loop" | "clampForever" (default "once"),
//    "length": seconds (default: the last key or event),
//    "tracks": [{"path": "Child/Grandchild" (default "": the animated object),
//                "property": "position" | "rotation" | "scale" | "ui.position" | "ui.scale" | "ui.colour",
//                "smooth": true (default false),
//                "keys": [[time, value...], ...]}],
//    "events": [{"time": seconds, "component": "TelaLoadScript", "method": "CarregarCena"}]}
// A key holds the time then the property's numbers (3 for the transform's, 2 for an
// interface element's position and scale, 4 for its colour); times never go back.
// Events call a registered operation on a component of the animated object.
template <>
struct FieldTraits<AnimationClip> {
  static constexpr bool kReference = false;
  static std::string check(const nlohmann::json& v, const ComponentRegistry& r);
  static void apply(AnimationClip& f, const nlohmann::json& v, SceneContext& ctx);
  static void referencedPaths(const nlohmann::json&, std::vector<std::string>&) {}
};

// A state machine in scene files:
//   {"states": [{"name": "Parado", "clip": CLIP (its name defaults to the state's), "speed": 1}, ...],
//    "default": "Parado" (default: the first state),
//    "transitions": [{"trigger": "Direita", "to": "InclinaDireita", "from": "Parado" (default: any state)}]}
template <>
struct FieldTraits<AnimatorController> {
  static constexpr bool kReference = false;
  static std::string check(const nlohmann::json& v, const ComponentRegistry& r);
  static void apply(AnimatorController& f, const nlohmann::json& v, SceneContext& ctx);
  static void referencedPaths(const nlohmann::json&, std::vector<std::string>&) {}
};

}  // namespace plat
