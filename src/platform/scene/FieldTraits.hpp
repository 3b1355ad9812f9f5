#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "platform/assets/AssetCache.hpp"
#include "platform/assets/AssetReference.hpp"
#include "platform/core/Component.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/scene/Action.hpp"
#include "platform/scene/SceneContext.hpp"

namespace plat {

class ComponentRegistry;

// How an editor-set field of a given C++ type is written in a scene file, checked on
// the loading thread, and applied. References (objects, components) are paths from
// the scene's root and are applied once every object exists. Traits of fields that
// name asset files also list them (`assetPaths`), for the loading thread to load.
template <typename F, typename Enable = void>
struct FieldTraits;

template <typename F>
concept NamesAssets = requires(const nlohmann::json& v, std::vector<AssetReference>& out) {
  FieldTraits<F>::assetPaths(v, out);
};

namespace fieldtraits {
inline std::string expect(bool ok, const char* what) { return ok ? std::string() : std::string("expected ") + what; }
inline void noPaths(const nlohmann::json&, std::vector<std::string>&) {}
std::string checkNumbers(const nlohmann::json& v, std::size_t n);
void checkAction(const nlohmann::json& v, const ComponentRegistry& r, std::string& error);
void applyAction(Action& a, const nlohmann::json& v, SceneContext& ctx);
void actionPaths(const nlohmann::json& v, std::vector<std::string>& out);
}  // namespace fieldtraits

template <>
struct FieldTraits<bool> {
  static constexpr bool kReference = false;
  static std::string check(const nlohmann::json& v, const ComponentRegistry&) { return fieldtraits::expect(v.is_boolean(), "true or false"); }
  static void apply(bool& f, const nlohmann::json& v, SceneContext&) { f = v.get<bool>(); }
  static void referencedPaths(const nlohmann::json& v, std::vector<std::string>& o) { fieldtraits::noPaths(v, o); }
};

template <>
struct FieldTraits<std::int32_t> {
  static constexpr bool kReference = false;
  // A number past the range is refused, not wrapped (18446744073709551615 is no -1).
  static std::string check(const nlohmann::json& v, const ComponentRegistry&) {
    const bool inRange = v.is_number_unsigned() ? v.get<std::uint64_t>() <= INT32_MAX
                                                : v.is_number_integer() && v.get<std::int64_t>() >= INT32_MIN &&
                                                      v.get<std::int64_t>() <= INT32_MAX;
    return fieldtraits::expect(inRange, "a whole number");
  }
  static void apply(std::int32_t& f, const nlohmann::json& v, SceneContext&) { f = v.get<std::int32_t>(); }
  static void referencedPaths(const nlohmann::json& v, std::vector<std::string>& o) { fieldtraits::noPaths(v, o); }
};

template <>
struct FieldTraits<float> {
  static constexpr bool kReference = false;
  static std::string check(const nlohmann::json& v, const ComponentRegistry&) { return fieldtraits::expect(v.is_number(), "a number"); }
  static void apply(float& f, const nlohmann::json& v, SceneContext&) { f = v.get<float>(); }
  static void referencedPaths(const nlohmann::json& v, std::vector<std::string>& o) { fieldtraits::noPaths(v, o); }
};

template <>
struct FieldTraits<std::string> {
  static constexpr bool kReference = false;
  static std::string check(const nlohmann::json& v, const ComponentRegistry&) { return fieldtraits::expect(v.is_string(), "a text"); }
  static void apply(std::string& f, const nlohmann::json& v, SceneContext&) { f = v.get<std::string>(); }
  static void referencedPaths(const nlohmann::json& v, std::vector<std::string>& o) { fieldtraits::noPaths(v, o); }
};

template <>
struct FieldTraits<std::optional<std::string>> {
  static constexpr bool kReference = false;
  static std::string check(const nlohmann::json& v, const ComponentRegistry&) { return fieldtraits::expect(v.is_string() || v.is_null(), "a text or null"); }
  static void apply(std::optional<std::string>& f, const nlohmann::json& v, SceneContext&) {
    if (v.is_null()) f.reset(); else f = v.get<std::string>();
  }
  static void referencedPaths(const nlohmann::json& v, std::vector<std::string>& o) { fieldtraits::noPaths(v, o); }
};

template <int N>
struct VectorFieldTraits {
  using V = glm::vec<N, float, glm::defaultp>;
  static constexpr bool kReference = false;
  static std::string check(const nlohmann::json& v, const ComponentRegistry&) { return fieldtraits::checkNumbers(v, N); }
  static void apply(V& f, const nlohmann::json& v, SceneContext&) {
    for (int i = 0; i < N; ++i) f[i] = v[static_cast<std::size_t>(i)].get<float>();
  }
  static void referencedPaths(const nlohmann::json& v, std::vector<std::string>& o) { fieldtraits::noPaths(v, o); }
};
template <> struct FieldTraits<glm::vec2> : VectorFieldTraits<2> {};
template <> struct FieldTraits<glm::vec3> : VectorFieldTraits<3> {};
template <> struct FieldTraits<glm::vec4> : VectorFieldTraits<4> {};

// An object or a component of an object, named by its path in the scene.
template <typename T>
struct FieldTraits<T*, std::enable_if_t<std::is_base_of_v<Component, T> || std::is_same_v<T, GameObject>>> {
  static constexpr bool kReference = true;
  static std::string check(const nlohmann::json& v, const ComponentRegistry&) { return fieldtraits::expect(v.is_string() || v.is_null(), "a path or null"); }
  static void apply(T*& f, const nlohmann::json& v, SceneContext& ctx) {
    if (v.is_null()) {
      f = nullptr;
      return;
    }
    ctx.defer([&f, path = ctx.absolute(v.get<std::string>()), &ctx] { f = resolve(path, ctx); });
  }
  static T* resolve(const std::string& path, SceneContext& ctx) {
    GameObject* o = ctx.objectAt(path);
    if constexpr (std::is_same_v<T, GameObject>) return o;
    else return o != nullptr ? o->getComponent<T>() : nullptr;
  }
  static void referencedPaths(const nlohmann::json& v, std::vector<std::string>& o) {
    if (v.is_string()) o.push_back(v.get<std::string>());
  }
};

// A loaded asset (a sound, a sprite), named by its path below the assets folder.
template <typename T>
struct FieldTraits<T*, std::enable_if_t<!std::is_base_of_v<Component, T> && !std::is_same_v<T, GameObject>>> {
  static constexpr bool kReference = false;
  static std::string check(const nlohmann::json& v, const ComponentRegistry&) { return fieldtraits::expect(v.is_string() || v.is_null(), "an asset path or null"); }
  static void apply(T*& f, const nlohmann::json& v, SceneContext& ctx) {
    f = v.is_null() ? nullptr : ctx.assets().template load<T>(v.get<std::string>());
  }
  static void referencedPaths(const nlohmann::json& v, std::vector<std::string>& o) { fieldtraits::noPaths(v, o); }
  static void assetPaths(const nlohmann::json& v, std::vector<AssetReference>& o) {
    if (v.is_string()) o.push_back({v.get<std::string>(), &loadAssetInto<T>});
  }
};

template <typename E>
struct FieldTraits<std::vector<E>> {
  static constexpr bool kReference = FieldTraits<E>::kReference;
  static std::string check(const nlohmann::json& v, const ComponentRegistry& r) {
    if (!v.is_array()) return "expected a list";
    for (std::size_t i = 0; i < v.size(); ++i) {
      std::string e = FieldTraits<E>::check(v[i], r);
      if (!e.empty()) return "item " + std::to_string(i) + ": " + e;
    }
    return {};
  }
  static void apply(std::vector<E>& f, const nlohmann::json& v, SceneContext& ctx) {
    f.assign(v.size(), E{});
    for (std::size_t i = 0; i < v.size(); ++i) FieldTraits<E>::apply(f[i], v[i], ctx);
  }
  static void referencedPaths(const nlohmann::json& v, std::vector<std::string>& o) {
    for (const auto& e : v) FieldTraits<E>::referencedPaths(e, o);
  }
  static void assetPaths(const nlohmann::json& v, std::vector<AssetReference>& o)
    requires NamesAssets<E>
  {
    for (const auto& e : v) FieldTraits<E>::assetPaths(e, o);
  }
};

// Operations bound to a control: [{"target": path, "component": type, "method": name}].
template <>
struct FieldTraits<Action> {
  static constexpr bool kReference = true;
  static std::string check(const nlohmann::json& v, const ComponentRegistry& r) {
    std::string error;
    fieldtraits::checkAction(v, r, error);
    return error;
  }
  static void apply(Action& f, const nlohmann::json& v, SceneContext& ctx) { fieldtraits::applyAction(f, v, ctx); }
  static void referencedPaths(const nlohmann::json& v, std::vector<std::string>& o) { fieldtraits::actionPaths(v, o); }
};

}  // namespace plat
