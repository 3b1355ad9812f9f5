/*
 * Checks clips and state machines written as JSON, then turns them into the structures the
 * animation components use. A check returns the first problem it finds as text, or an empty text
 * if there is none, and each outer level puts the place (state, clip, track, key) in front. The
 * apply functions do not test again: they rely on the matching check having passed for the same
 * value and registry.
 */
#include "platform/anim/AnimationFieldTraits.hpp"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <initializer_list>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/scene/ComponentRegistry.hpp"

namespace plat {

namespace {

using nlohmann::json;

// Measured as a double first, so that a number a float cannot hold is refused instead of being
// converted: 1e39 is a finite double but lies above FLT_MAX, about 3.4e38.
bool isFloat(const json& v) {
  if (!v.is_number()) return false;
  const double d = v.get<double>();
  return std::isfinite(d) && std::fabs(d) <= FLT_MAX;
}

bool isTime(const json& v) { return isFloat(v) && v.get<double>() >= 0.0; }

// Gives a message for the first key outside the list, so a misspelt optional key is reported and
// does not silently leave its default in place.
std::string unknownKey(const json& object, std::initializer_list<std::string_view> known) {
  for (auto it = object.begin(); it != object.end(); ++it)
    if (std::find(known.begin(), known.end(), it.key()) == known.end()) return "unknown key \"" + it.key() + "\"";
  return {};
}

std::string checkTrack(const json& t) {
  if (!t.is_object()) return "expected an object";
  if (std::string e = unknownKey(t, {"path", "property", "smooth", "keys"}); !e.empty()) return e;
  // Reading a missing key from a const json object is undefined, so each read here comes after a
  // contains test in the same condition or an earlier one.
  if (t.contains("path") && !t["path"].is_string()) return "\"path\" must be a text";
  if (t.contains("smooth") && !t["smooth"].is_boolean()) return "\"smooth\" must be true or false";
  if (!t.contains("property") || !t["property"].is_string()) return "needs a \"property\" text";
  const auto property = animatedPropertyNamed(t["property"].get<std::string>());
  if (!property) return "unknown property \"" + t["property"].get<std::string>() + "\"";
  if (!t.contains("keys") || !t["keys"].is_array() || t["keys"].empty()) return "needs a list of \"keys\"";
  // One more than the property's count, for the time in front: a position key has 4 numbers, such
  // as [0.5, 1, 2, 3], and a colour key has 5.
  const std::size_t numbers = 1 + static_cast<std::size_t>(valueCountOf(*property));
  double last = 0.0;
  for (std::size_t k = 0; k < t["keys"].size(); ++k) {
    const json& key = t["keys"][k];
    const std::string where = "key " + std::to_string(k) + ": ";
    if (!key.is_array() || key.size() != numbers)
      return where + "expected the time and " + std::to_string(numbers - 1) + " numbers";
    for (const auto& n : key)
      if (!isFloat(n)) return where + "expected the time and " + std::to_string(numbers - 1) + " numbers";
    if (!isTime(key[0])) return where + "a time cannot be negative";
    // Equal times pass, so 0, 1, 1 is accepted and 0, 1, 0.5 is not. lastKeyOrEventTime needs this
    // order, since it looks only at a track's last key.
    if (key[0].get<double>() < last) return where + "times must not go back";
    last = key[0].get<double>();
  }
  return {};
}

// A null length means that the clip gives none. Its events then have no upper limit, because the
// length is worked out from them and the keys.
std::string checkEvent(const json& e, const ComponentRegistry& r, const json* length) {
  if (!e.is_object()) return "expected an object";
  if (std::string u = unknownKey(e, {"time", "component", "method"}); !u.empty()) return u;
  if (!e.contains("time") || !isTime(e["time"])) return "needs a \"time\" of 0 or more";
  // An event exactly at the clip's length is allowed.
  if (length != nullptr && e["time"].get<double>() > length->get<double>()) return "its time lies beyond the clip's length";
  if (!e.contains("component") || !e["component"].is_string() || !e.contains("method") || !e["method"].is_string())
    return "needs \"component\" and \"method\" texts";
  const ComponentType* type = r.find(e["component"].get<std::string>());
  if (type == nullptr) return "unknown component \"" + e["component"].get<std::string>() + "\"";
  // readClip stores the result of this same lookup in the event, so a name that passes here gives
  // it a method that is not null.
  if (type->method(e["method"].get<std::string>()) == nullptr)
    return "\"" + type->name + "\" has no operation \"" + e["method"].get<std::string>() + "\"";
  return {};
}

std::string checkClip(const json& v, const ComponentRegistry& r, bool nameRequired) {
  if (!v.is_object()) return "a clip must be an object";
  if (std::string e = unknownKey(v, {"name", "wrap", "length", "tracks", "events"}); !e.empty()) return e;
  // A name that is present must be a text with something in it, even where it is optional; a
  // missing one is a problem only where it is required.
  if (v.contains("name") ? !v["name"].is_string() || v["name"].get<std::string>().empty() : nameRequired)
    return "a clip needs a \"name\" text";
  const std::string clip = v.contains("name") ? "clip \"" + v["name"].get<std::string>() + "\": " : "clip: ";
  if (v.contains("wrap") && (!v["wrap"].is_string() || !wrapModeNamed(v["wrap"].get<std::string>())))
    return clip + "\"wrap\" must be \"once\", \"loop\" or \"clampForever\"";
  // Stays null unless the clip gives a length; only a length that has passed its own test is
  // handed to checkEvent.
  const json* length = nullptr;
  if (v.contains("length")) {
    if (!isTime(v["length"])) return clip + "\"length\" must be a number of seconds";
    length = &v["length"];
  }
  if (v.contains("tracks")) {
    if (!v["tracks"].is_array()) return clip + "\"tracks\" must be a list";
    for (std::size_t i = 0; i < v["tracks"].size(); ++i)
      if (std::string e = checkTrack(v["tracks"][i]); !e.empty()) return clip + "track " + std::to_string(i) + ": " + e;
  }
  if (v.contains("events")) {
    if (!v["events"].is_array()) return clip + "\"events\" must be a list";
    for (std::size_t i = 0; i < v["events"].size(); ++i)
      if (std::string e = checkEvent(v["events"][i], r, length); !e.empty())
        return clip + "event " + std::to_string(i) + ": " + e;
  }
  return {};
}

// Expects a value that checkClip has accepted: the property, component and method lookups below
// are used without testing them. The default name serves a clip that has none of its own.
AnimationClip readClip(const json& v, const ComponentRegistry& r, const std::string& defaultName) {
  AnimationClip clip;
  clip.name = v.value("name", defaultName);
  clip.wrapMode = wrapModeNamed(v.value("wrap", std::string("once"))).value_or(WrapMode::Once);
  if (v.contains("tracks"))
    for (const auto& t : v["tracks"]) {
      AnimationTrack track;
      track.path = t.value("path", std::string());
      track.property = *animatedPropertyNamed(t["property"].get<std::string>());
      track.smooth = t.value("smooth", false);
      const int count = valueCountOf(track.property);
      for (const auto& key : t["keys"]) {
        Keyframe k;
        k.time = key[0].get<float>();
        // The time sits at index 0, so number i of the value is at i + 1; for a two-number
        // property only the first two components are written.
        for (int i = 0; i < count; ++i) k.value[i] = key[static_cast<std::size_t>(i) + 1].get<float>();
        track.keys.push_back(k);
      }
      clip.tracks.push_back(std::move(track));
    }
  if (v.contains("events"))
    for (const auto& e : v["events"]) {
      const ComponentType* type = r.find(e["component"].get<std::string>());
      clip.events.push_back({e["time"].get<float>(), type->method(e["method"].get<std::string>())});
    }
  // The file may list events in any order, but a clip holds them by time. The stable sort keeps
  // events that share a time in the order of the file.
  std::stable_sort(clip.events.begin(), clip.events.end(),
                   [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
  // Must follow the reading of tracks and events, which the fallback looks through: with a last
  // key at 2.0 and an event at 2.5, the length becomes 2.5.
  clip.length = v.contains("length") ? v["length"].get<float>() : clip.lastKeyOrEventTime();
  return clip;
}

// Reads each state's name without testing for it, so the states must have been checked before.
bool namesState(const json& v, const json& states) {
  if (!v.is_string()) return false;
  for (const auto& s : states)
    if (s["name"] == v) return true;
  return false;
}

// The index in the JSON list is also the index in the controller, as apply adds the states in the
// same order. The 0 at the end is not reached for a name that namesState has found.
std::size_t stateIndex(const json& name, const json& states) {
  for (std::size_t i = 0; i < states.size(); ++i)
    if (states[i]["name"] == name) return i;
  return 0;
}

}  // namespace

std::string FieldTraits<AnimationClip>::check(const nlohmann::json& v, const ComponentRegistry& r) {
  // A clip that stands alone must have a name, having no state to take one from.
  return checkClip(v, r, true);
}

void FieldTraits<AnimationClip>::apply(AnimationClip& f, const nlohmann::json& v, SceneContext& ctx) {
  f = readClip(v, ctx.registry(), std::string());
}

// Checks the states completely before the default and the transitions, because those are looked up
// by name among the states.
std::string FieldTraits<AnimatorController>::check(const nlohmann::json& v, const ComponentRegistry& r) {
  if (!v.is_object()) return "a state machine must be an object";
  if (std::string e = unknownKey(v, {"states", "default", "transitions"}); !e.empty()) return e;
  if (!v.contains("states") || !v["states"].is_array() || v["states"].empty()) return "needs a list of \"states\"";
  const json& states = v["states"];
  for (std::size_t i = 0; i < states.size(); ++i) {
    const json& s = states[i];
    const std::string where = "state " + std::to_string(i) + ": ";
    if (!s.is_object()) return where + "expected an object";
    if (std::string e = unknownKey(s, {"name", "clip", "speed"}); !e.empty()) return where + e;
    if (!s.contains("name") || !s["name"].is_string() || s["name"].get<std::string>().empty())
      return where + "needs a \"name\" text";
    // Comparing with earlier states only still covers every pair, and those have already been
    // shown to have a name. Names must differ because stateIndex stops at the first match.
    for (std::size_t j = 0; j < i; ++j)
      if (states[j]["name"] == s["name"]) return where + "a second state named \"" + s["name"].get<std::string>() + "\"";
    // Zero and negative speeds pass; only the type and the range of a float are tested.
    if (s.contains("speed") && !isFloat(s["speed"])) return where + "\"speed\" must be a number";
    if (s.contains("clip"))
      if (std::string e = checkClip(s["clip"], r, false); !e.empty()) return where + e;
  }
  if (v.contains("default") && !namesState(v["default"], states)) return "\"default\" must name a state";
  if (v.contains("transitions")) {
    if (!v["transitions"].is_array()) return "\"transitions\" must be a list";
    for (std::size_t i = 0; i < v["transitions"].size(); ++i) {
      const json& t = v["transitions"][i];
      const std::string where = "transition " + std::to_string(i) + ": ";
      if (!t.is_object()) return where + "expected an object";
      if (std::string e = unknownKey(t, {"trigger", "from", "to"}); !e.empty()) return where + e;
      if (!t.contains("trigger") || !t["trigger"].is_string() || t["trigger"].get<std::string>().empty())
        return where + "needs a \"trigger\" text";
      if (!t.contains("to") || !namesState(t["to"], states)) return where + "\"to\" must name a state";
      // "from" may be left out, whereas "to" is required.
      if (t.contains("from") && !namesState(t["from"], states)) return where + "\"from\" must name a state";
    }
  }
  return {};
}

void FieldTraits<AnimatorController>::apply(AnimatorController& f, const nlohmann::json& v, SceneContext& ctx) {
  const json& states = v["states"];
  // Starting from a fresh controller keeps states, triggers and transitions of an earlier value
  // from mixing with the new ones.
  f = AnimatorController{};
  for (const auto& s : states) {
    AnimatorController::State state;
    state.name = s["name"].get<std::string>();
    // A clip without a name takes its state's; a state without a clip keeps the default one.
    if (s.contains("clip")) state.clip = readClip(s["clip"], ctx.registry(), state.name);
    state.speed = s.value("speed", 1.0f);
    f.states.push_back(std::move(state));
  }
  if (v.contains("default")) f.defaultState = stateIndex(v["default"], states);
  if (v.contains("transitions"))
    for (const auto& t : v["transitions"]) {
      const std::string trigger = t["trigger"].get<std::string>();
      // Added before the lookup below, which is used without a test. A trigger text shared by
      // several transitions is stored once: "jump", "land", "jump" add two triggers, and the third
      // transition finds the first.
      if (!f.triggerNamed(trigger)) f.triggers.push_back(trigger);
      AnimatorController::Transition transition;
      transition.trigger = *f.triggerNamed(trigger);
      if (t.contains("from")) transition.from = stateIndex(t["from"], states);
      transition.to = stateIndex(t["to"], states);
      f.transitions.push_back(transition);
    }
}

}  // namespace plat
