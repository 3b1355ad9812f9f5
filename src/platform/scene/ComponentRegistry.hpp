#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/Behaviour.hpp"
#include "platform/core/Component.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Owned.hpp"
#include "platform/core/Sequence.hpp"
#include "platform/scene/FieldTraits.hpp"

namespace plat {

class SceneContext;

struct FieldInfo {
  std::string name;
  // Checks a value without touching any object (runs on the loading thread);
  // returns an error message, or empty when the value is usable.
  std::function<std::string(const nlohmann::json&, const class ComponentRegistry&)> check;
  std::function<void(Component&, const nlohmann::json&, SceneContext&)> apply;
  // References to other objects: the paths the value names, checked against the scene.
  std::function<void(const nlohmann::json&, std::vector<std::string>&)> referencedPaths;
  // Asset files the value names; null for fields that name none.
  std::function<void(const nlohmann::json&, std::vector<AssetReference>&)> assetPaths;
};

struct MethodInfo {
  std::string name;
  const struct ComponentType* owner = nullptr;
  std::function<void(Component&)> call;
};

struct ComponentType {
  std::string name;
  std::function<Owned<Component>()> create;
  // The first component of this type on an object, or null.
  std::function<Component*(const GameObject&)> findOn;
  std::function<bool(const Component&)> isInstance;
  // A behaviour that overrides onPointerDown or onPointerUp: the interface sends
  // pointer events to objects carrying one, and lets other touches pass to ancestors.
  bool handlesPointer = false;
  std::vector<FieldInfo> fields;
  std::vector<std::unique_ptr<MethodInfo>> methods;

  const FieldInfo* field(std::string_view n) const {
    for (const auto& f : fields)
      if (f.name == n) return &f;
    return nullptr;
  }
  const MethodInfo* method(std::string_view n) const {
    for (const auto& m : methods)
      if (m->name == n) return m.get();
    return nullptr;
  }
};

// Whether T overrides a pointer hook of Behaviour. An override the registry cannot
// see (not public) counts as one.
template <typename T>
constexpr bool overridesPointerHooks() {
  if constexpr (!std::is_base_of_v<Behaviour, T>) {
    return false;
  } else {
    using Hook = void (Behaviour::*)(const PointerEvent&);
    constexpr bool baseDown = requires { requires std::is_same_v<decltype(&T::onPointerDown), Hook>; };
    constexpr bool baseUp = requires { requires std::is_same_v<decltype(&T::onPointerUp), Hook>; };
    return !baseDown || !baseUp;
  }
}

// Maps the type names used in scene files to component factories, their
// editor-set fields and the operations that controls and animation events call.
//
//   registry.add<Mover>("Mover")
//       .field("speed", &Mover::speed)
//       .field("label", &Mover::label)   // a Text* reference
//       .method("Reset", &Mover::Reset);
class ComponentRegistry {
 public:
  template <typename T>
  class Builder {
   public:
    explicit Builder(ComponentType& type) : type_(&type) {}

    template <typename F>
    Builder& field(std::string name, F T::*member) {
      FieldInfo f;
      f.name = std::move(name);
      f.check = [](const nlohmann::json& v, const ComponentRegistry& r) { return FieldTraits<F>::check(v, r); };
      f.apply = [member](Component& c, const nlohmann::json& v, SceneContext& ctx) {
        FieldTraits<F>::apply(static_cast<T&>(c).*member, v, ctx);
      };
      f.referencedPaths = [](const nlohmann::json& v, std::vector<std::string>& out) {
        FieldTraits<F>::referencedPaths(v, out);
      };
      if constexpr (NamesAssets<F>)
        f.assetPaths = [](const nlohmann::json& v, std::vector<AssetReference>& out) { FieldTraits<F>::assetPaths(v, out); };
      type_->fields.push_back(std::move(f));
      return *this;
    }

    // A field set through a setter (for values a component must react to). References
    // to other objects cannot be properties: they are set after the scene exists.
    template <typename F>
    Builder& property(std::string name, void (T::*setter)(F)) {
      using V = std::remove_cvref_t<F>;
      static_assert(!FieldTraits<V>::kReference, "references are fields, not properties");
      FieldInfo f;
      f.name = std::move(name);
      f.check = [](const nlohmann::json& v, const ComponentRegistry& r) { return FieldTraits<V>::check(v, r); };
      f.apply = [setter](Component& c, const nlohmann::json& v, SceneContext& ctx) {
        V value{};
        FieldTraits<V>::apply(value, v, ctx);
        (static_cast<T&>(c).*setter)(value);
      };
      f.referencedPaths = [](const nlohmann::json& v, std::vector<std::string>& out) {
        FieldTraits<V>::referencedPaths(v, out);
      };
      if constexpr (NamesAssets<V>)
        f.assetPaths = [](const nlohmann::json& v, std::vector<AssetReference>& out) { FieldTraits<V>::assetPaths(v, out); };
      type_->fields.push_back(std::move(f));
      return *this;
    }

    // Bounds the whole-number field added last, so that a file cannot set a limit
    // below nothing or a budget past what the component allows.
    Builder& within(std::int64_t least, std::int64_t most) {
      FieldInfo& f = type_->fields.back();
      f.check = [whole = std::move(f.check), least, most](const nlohmann::json& v, const ComponentRegistry& r) {
        std::string e = whole(v, r);
        if (e.empty() && (fieldtraits::wholeNumber(v) < least || fieldtraits::wholeNumber(v) > most))
          e = "expected a whole number from " + std::to_string(least) + " to " + std::to_string(most);
        return e;
      };
      return *this;
    }

    Builder& method(std::string name, void (T::*op)()) {
      auto m = std::make_unique<MethodInfo>();
      m->name = std::move(name);
      m->owner = type_;
      m->call = [op](Component& c) { (static_cast<T&>(c).*op)(); };
      type_->methods.push_back(std::move(m));
      return *this;
    }

    // An operation that starts one of the behaviour's timed sequences (an animation
    // event, a button): each call starts a fresh run, named after the operation.
    Builder& method(std::string name, Sequence (T::*op)()) {
      auto m = std::make_unique<MethodInfo>();
      m->name = std::move(name);
      m->owner = type_;
      const std::string* runName = &m->name;
      m->call = [op, runName](Component& c) {
        T& self = static_cast<T&>(c);
        self.startSequence((self.*op)(), runName->c_str());
      };
      type_->methods.push_back(std::move(m));
      return *this;
    }

   private:
    ComponentType* type_;
  };

  template <typename T>
  Builder<T> add(std::string name) {
    auto type = std::make_unique<ComponentType>();
    type->name = std::move(name);
    type->create = [] {
      Owned<T> c = makeOwned<T>();
      c->frameHooks_ = frameHooksOf<T>();
      return Owned<Component>(std::move(c));
    };
    type->findOn = [](const GameObject& o) -> Component* { return o.getComponent<T>(); };
    type->isInstance = [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; };
    type->handlesPointer = overridesPointerHooks<T>();
    types_.push_back(std::move(type));
    return Builder<T>(*types_.back());
  }

  const std::vector<std::unique_ptr<ComponentType>>& types() const { return types_; }

  const ComponentType* find(std::string_view name) const {
    for (const auto& t : types_)
      if (t->name == name) return t.get();
    return nullptr;
  }

 private:
  std::vector<std::unique_ptr<ComponentType>> types_;
};

}  // namespace plat
