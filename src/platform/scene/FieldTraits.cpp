#include "platform/scene/FieldTraits.hpp"

#include "platform/scene/ComponentRegistry.hpp"

namespace plat {

namespace fieldtraits {

std::string checkNumbers(const nlohmann::json& v, std::size_t n) {
  if (!v.is_array() || v.size() != n) return "expected a list of " + std::to_string(n) + " numbers";
  for (const auto& e : v)
    if (!e.is_number()) return "expected a list of " + std::to_string(n) + " numbers";
  return {};
}

void checkAction(const nlohmann::json& v, const ComponentRegistry& r, std::string& error) {
  if (!v.is_array()) {
    error = "expected a list of calls";
    return;
  }
  for (const auto& call : v) {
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

void applyAction(Action& a, const nlohmann::json& v, SceneContext& ctx) {
  for (const auto& call : v) {
    const ComponentType* t = ctx.registry().find(call["component"].get<std::string>());
    const MethodInfo* m = t->method(call["method"].get<std::string>());
    ctx.defer([&a, m, path = ctx.absolute(call["target"].get<std::string>()), &ctx] {
      if (GameObject* target = ctx.objectAt(path)) a.bind(*target, *m);
    });
  }
}

void actionPaths(const nlohmann::json& v, std::vector<std::string>& out) {
  if (!v.is_array()) return;
  for (const auto& call : v)
    if (call.is_object() && call.contains("target") && call["target"].is_string())
      out.push_back(call["target"].get<std::string>());
}

}  // namespace fieldtraits

void Action::invoke() const {
  // A handler may change the bindings' owner (a scene request destroys it at the end
  // of the frame, not now), so iterating the list in place is safe.
  for (const auto& b : bindings_) {
    if (b.target == nullptr || b.target->destroyed()) continue;
    if (Component* c = b.method->owner->findOn(*b.target)) b.method->call(*c);
  }
}

}  // namespace plat
