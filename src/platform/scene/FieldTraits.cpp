/*
 * Checks JSON values against the C++ types of component fields and writes them into those fields.
 * Each check returns an empty text when the value fits and otherwise says what was expected. The
 * apply functions convert without checking again, so a value must have passed its check first.
 * Plain values are stored at once, while the calls of an Action are bound by deferred setters once
 * their targets exist, and Action::invoke later runs them.
 */
#include "platform/scene/FieldTraits.hpp"

#include <cstdint>

#include <nlohmann/json.hpp>

#include "platform/scene/ComponentRegistry.hpp"

namespace plat {

namespace fieldtraits {

bool isString(const nlohmann::json& v) { return v.is_string(); }
bool isNull(const nlohmann::json& v) { return v.is_null(); }
bool isArray(const nlohmann::json& v) { return v.is_array(); }
std::string text(const nlohmann::json& v) { return v.get<std::string>(); }
float number(const nlohmann::json& v) { return v.get<float>(); }
std::int64_t wholeNumber(const nlohmann::json& v) { return v.get<std::int64_t>(); }
// A null has size 0 and a single text or number has size 1, so a size says nothing about being a
// list; check isArray first.
std::size_t listSize(const nlohmann::json& v) { return v.size(); }
const nlohmann::json& item(const nlohmann::json& v, std::size_t i) { return v[i]; }

// Whole numbers count as numbers too, so [1, 2.5, 3] passes for n = 3, while [1, 2] fails on its
// size.
std::string checkNumbers(const nlohmann::json& v, std::size_t n) {
  if (!v.is_array() || v.size() != n) return "expected a list of " + std::to_string(n) + " numbers";
  for (const auto& e : v)
    if (!e.is_number()) return "expected a list of " + std::to_string(n) + " numbers";
  return {};
}

// Stops at the first bad call and leaves `error` untouched when all are good. Target paths are not
// looked up here: actionPaths hands them out to be compared with the objects of the scene.
void checkAction(const nlohmann::json& v, const ComponentRegistry& r, std::string& error) {
  if (!v.is_array()) {
    error = "expected a list of calls";
    return;
  }
  for (const auto& call : v) {
    // Each contains() must come before the [] on the same key, because [] on a const JSON object
    // requires the key to exist.
    if (!call.is_object() || !call.contains("target") || !call["target"].is_string() || !call.contains("component") ||
        !call["component"].is_string() || !call.contains("method") || !call["method"].is_string()) {
      error = "a call needs \"target\", \"component\" and \"method\" texts";
      return;
    }
    const ComponentType* t = r.find(call["component"].get<std::string>());
    if (t == nullptr) {
      error = "unknown component \"" + call["component"].get<std::string>() + "\" in a call";
      return;
    }
    if (t->method(call["method"].get<std::string>()) == nullptr) {
      error = "\"" + t->name + "\" has no operation \"" + call["method"].get<std::string>() + "\"";
      return;
    }
  }
}

// Relies on checkAction having passed with the same registry, since neither lookup is tested for
// null.
void applyAction(Action& a, const nlohmann::json& v, SceneContext& ctx) {
  for (const auto& call : v) {
    const ComponentType* t = ctx.registry().find(call["component"].get<std::string>());
    const MethodInfo* m = t->method(call["method"].get<std::string>());
    // The path is made absolute now, while the context still knows the holder, but looked up
    // later, when all objects exist. The setter keeps a reference to `a`, so the Action must not
    // move before the deferred setters run.
    ctx.defer([&a, m, path = ctx.absolute(call["target"].get<std::string>()), &ctx] {
      if (GameObject* target = ctx.objectAt(path)) a.bind(*target, *m);
    });
  }
}

// Malformed calls are passed over in silence, as checkAction is what reports them. Paths come out
// as written, possibly relative.
void actionPaths(const nlohmann::json& v, std::vector<std::string>& out) {
  if (!v.is_array()) return;
  for (const auto& call : v)
    if (call.is_object() && call.contains("target") && call["target"].is_string())
      out.push_back(call["target"].get<std::string>());
}

}  // namespace fieldtraits

std::string FieldTraits<bool>::check(const nlohmann::json& v, const ComponentRegistry&) {
  return fieldtraits::expect(v.is_boolean(), "true or false");
}
void FieldTraits<bool>::apply(bool& f, const nlohmann::json& v, SceneContext&) { f = v.get<bool>(); }

std::string FieldTraits<std::int32_t>::check(const nlohmann::json& v, const ComponentRegistry&) {
  // Unsigned values are compared as unsigned first, since reading a huge one as int64 would wrap.
  // 3000000000 is above 2147483647 and fails; 3.0 is stored as a float, so it fails as well.
  const bool inRange = v.is_number_unsigned() ? v.get<std::uint64_t>() <= INT32_MAX
                                              : v.is_number_integer() && v.get<std::int64_t>() >= INT32_MIN &&
                                                    v.get<std::int64_t>() <= INT32_MAX;
  return fieldtraits::expect(inRange, "a whole number");
}
void FieldTraits<std::int32_t>::apply(std::int32_t& f, const nlohmann::json& v, SceneContext&) {
  f = v.get<std::int32_t>();
}

std::string FieldTraits<float>::check(const nlohmann::json& v, const ComponentRegistry&) {
  return fieldtraits::expect(v.is_number(), "a number");
}
void FieldTraits<float>::apply(float& f, const nlohmann::json& v, SceneContext&) { f = v.get<float>(); }

std::string FieldTraits<std::string>::check(const nlohmann::json& v, const ComponentRegistry&) {
  return fieldtraits::expect(v.is_string(), "a text");
}
void FieldTraits<std::string>::apply(std::string& f, const nlohmann::json& v, SceneContext&) {
  f = v.get<std::string>();
}

// Null and "" both pass but stay distinct: null empties the optional, "" sets it to an empty text.
std::string FieldTraits<std::optional<std::string>>::check(const nlohmann::json& v, const ComponentRegistry&) {
  return fieldtraits::expect(v.is_string() || v.is_null(), "a text or null");
}
void FieldTraits<std::optional<std::string>>::apply(std::optional<std::string>& f, const nlohmann::json& v,
                                                    SceneContext&) {
  if (v.is_null())
    f.reset();
  else
    f = v.get<std::string>();
}

void Action::invoke() const {
  // A handler may change the bindings' owner (a scene request destroys it at the end
  // of the frame, not now), so iterating the list in place is safe.
  for (const auto& b : bindings_) {
    // Tested anew for each binding, because a call made earlier in this loop may have destroyed a
    // later target.
    if (b.target == nullptr || b.target->destroyed()) continue;
    // The component is looked up at each call, so a target without one of that type is skipped.
    if (Component* c = b.method->owner->findOn(*b.target)) b.method->call(*c);
  }
}

}  // namespace plat
