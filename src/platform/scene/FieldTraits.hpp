#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <nlohmann/json_fwd.hpp>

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
//
// Every file that registers components includes this header, so it declares the JSON
// value only (json_fwd.hpp): the traits read values through the fieldtraits helpers
// and the plain types' traits are defined in FieldTraits.cpp.
template <typename F, typename Enable = void>
struct FieldTraits;

template <typename F>
concept NamesAssets = requires(const nlohmann::json& v, std::vector<AssetReference>& out) {
  FieldTraits<F>::assetPaths(v, out);
};

namespace fieldtraits {
inline std::string expect(bool ok, const char* what) { return ok ? std::string() : std::string("expected ") + what; }
inline void noPaths(const nlohmann::json&, std::vector<std::string>&) {}
// What templates read of a value, which must be of that kind.
bool isString(const nlohmann::json& v);
bool isNull(const nlohmann::json& v);
bool isArray(const nlohmann::json& v);
std::string text(const nlohmann::json& v);
float number(const nlohmann::json& v);
std::int64_t wholeNumber(const nlohmann::json& v);
std::size_t listSize(const nlohmann::json& v);
const nlohmann::json& item(const nlohmann::json& v, std::size_t i);
std::string checkNumbers(const nlohmann::json& v, std::size_t n);
void checkAction(const nlohmann::json& v, const ComponentRegistry& r, std::string& error);
void applyAction(Action& a, const nlohmann::json& v, SceneContext& ctx);
void actionPaths(const nlohmann::json& v, std::vector<std::string>& out);
}  // namespace fieldtraits

template <>
struct FieldTraits<bool> {
  static constexpr bool kReference = false;
  static std::string check(const nlohmann::json& v, const ComponentRegistry&);
  static void apply(bool& f, const nlohmann::json& v, SceneContext&);
  static void referencedPaths(const nlohmann::json& v, std::vector<std::string>& o) { fieldtraits::noPaths(v, o); }
};

// A number past the range is refused, not wrapped (18446744073709551615 is no -1).
template <>
struct FieldTraits<std::int32_t> {
  static constexpr bool kReference = false;
  static std::string check(const nlohmann::json& v, const ComponentRegistry&);
  static void apply(std::int32_t& f, const nlohmann::json& v, SceneContext&);
  static void referencedPaths(const nlohmann::json& v, std::vector<std::string>& o) { fieldtraits::noPaths(v, o); }
};

template <>
struct FieldTraits<float> {
  static constexpr bool kReference = false;
  static std::string check(const nlohmann::json& v, const ComponentRegistry&);
  static void apply(float& f, const nlohmann::json& v, SceneContext&);
  static void referencedPaths(const nlohmann::json& v, std::vector<std::string>& o) { fieldtraits::noPaths(v, o); }
};

template <>
struct FieldTraits<std::string> {
  static constexpr bool kReference = false;
  static std::string check(const nlohmann::json& v, const ComponentRegistry&);
  static void apply(std::string& f, const nlohmann::json& v, SceneContext&);
  static void referencedPaths(const nlohmann::json& v, std::vector<std::string>& o) { fieldtraits::noPaths(v, o); }
};

template <>
struct FieldTraits<std::optional<std::string>> {
  static constexpr bool kReference = false;
  static std::string check(const nlohmann::json& v, const ComponentRegistry&);
  static void apply(std::optional<std::string>& f, const nlohmann::json& v, SceneContext&);
  static void referencedPaths(const nlohmann::json& v, std::vector<std::string>& o) { fieldtraits::noPaths(v, o); }
};

template <int N>
struct VectorFieldTraits {
  using V = glm::vec<N, float, glm::defaultp>;
  static constexpr bool kReference = false;
  static std::string check(const nlohmann::json& v, const ComponentRegistry&) { return fieldtraits::checkNumbers(v, N); }
  static void apply(V& f, const nlohmann::json& v, SceneContext&) {
    for (int i = 0; i < N; ++i) f[i] = fieldtraits::number(fieldtraits::item(v, static_cast<std::size_t>(i)));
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
  static std::string check(const nlohmann::json& v, const ComponentRegistry&) {
    return fieldtraits::expect(fieldtraits::isString(v) || fieldtraits::isNull(v), "a path or null");
  }
  static void apply(T*& f, const nlohmann::json& v, SceneContext& ctx) {
    if (fieldtraits::isNull(v)) {
      f = nullptr;
      return;
    }
    ctx.defer([&f, path = ctx.absolute(fieldtraits::text(v)), &ctx] { f = resolve(path, ctx); });
  }
  static T* resolve(const std::string& path, SceneContext& ctx) {
    GameObject* o = ctx.objectAt(path);
    if constexpr (std::is_same_v<T, GameObject>) return o;
    else return o != nullptr ? o->getComponent<T>() : nullptr;
  }
  static void referencedPaths(const nlohmann::json& v, std::vector<std::string>& o) {
    if (fieldtraits::isString(v)) o.push_back(fieldtraits::text(v));
  }
};

// A loaded asset (a sound, a sprite), named by its path below the assets folder.
template <typename T>
struct FieldTraits<T*, std::enable_if_t<!std::is_base_of_v<Component, T> && !std::is_same_v<T, GameObject>>> {
  static constexpr bool kReference = false;
  static std::string check(const nlohmann::json& v, const ComponentRegistry&) {
    return fieldtraits::expect(fieldtraits::isString(v) || fieldtraits::isNull(v), "an asset path or null");
  }
  static void apply(T*& f, const nlohmann::json& v, SceneContext& ctx) {
    f = fieldtraits::isNull(v) ? nullptr : ctx.assets().template load<T>(fieldtraits::text(v));
  }
  static void referencedPaths(const nlohmann::json& v, std::vector<std::string>& o) { fieldtraits::noPaths(v, o); }
  static void assetPaths(const nlohmann::json& v, std::vector<AssetReference>& o) {
    if (fieldtraits::isString(v)) o.push_back({fieldtraits::text(v), &loadAssetInto<T>});
  }
};

template <typename E>
struct FieldTraits<std::vector<E>> {
  static constexpr bool kReference = FieldTraits<E>::kReference;
  static std::string check(const nlohmann::json& v, const ComponentRegistry& r) {
    if (!fieldtraits::isArray(v)) return "expected a list";
    for (std::size_t i = 0; i < fieldtraits::listSize(v); ++i) {
      std::string e = FieldTraits<E>::check(fieldtraits::item(v, i), r);
      if (!e.empty()) return "item " + std::to_string(i) + ": " + e;
    }
    return {};
  }
  static void apply(std::vector<E>& f, const nlohmann::json& v, SceneContext& ctx) {
    f.assign(fieldtraits::listSize(v), E{});
    for (std::size_t i = 0; i < f.size(); ++i) FieldTraits<E>::apply(f[i], fieldtraits::item(v, i), ctx);
  }
  static void referencedPaths(const nlohmann::json& v, std::vector<std::string>& o) {
    for (std::size_t i = 0; i < fieldtraits::listSize(v); ++i) FieldTraits<E>::referencedPaths(fieldtraits::item(v, i), o);
  }
  static void assetPaths(const nlohmann::json& v, std::vector<AssetReference>& o)
    requires NamesAssets<E>
  {
    for (std::size_t i = 0; i < fieldtraits::listSize(v); ++i) FieldTraits<E>::assetPaths(fieldtraits::item(v, i), o);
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
