/*
 * Builds live objects from a checked scene tree, depth first, with each parent made before its
 * children. Fields are applied as components are attached, and those that refer to other objects
 * leave setters in the shared SceneContext. These run when the last root is built and before the
 * world ends the build.
 */
#include "platform/scene/SceneBuilder.hpp"

#include <nlohmann/json.hpp>

#include "platform/core/GameObject.hpp"
#include "platform/core/Math.hpp"
#include "platform/core/World.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/scene/SceneContext.hpp"
#include "platform/scene/SceneFile.hpp"

namespace plat {

namespace {
glm::vec3 vec3Of(const nlohmann::json& v) {
  return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
}

GameObject& buildObject(const nlohmann::json& o, GameObject* parent, World& world, SceneContext& ctx) {
  GameObject& obj = world.createObject(o["name"].get<std::string>(), parent);
  if (o.contains("tag")) obj.setTag(o["tag"].get<std::string>());
  if (o.contains("position")) obj.transform().setLocalPosition(vec3Of(o["position"]));
  if (o.contains("rotation")) obj.transform().setLocalRotation(eulerToQuat(vec3Of(o["rotation"])));
  if (o.contains("scale")) obj.transform().setLocalScale(vec3Of(o["scale"]));
  if (o.contains("components")) {
    for (const auto& c : o["components"]) {
      // Neither this lookup nor the field lookup below is tested for null: SceneFile has already
      // refused unknown types and fields.
      const ComponentType* type = ctx.registry().find(c["type"].get<std::string>());
      Component& comp = obj.attach(type->create());
      // Must precede the fields, whose relative paths start at this object.
      ctx.setCurrent(&obj);
      for (auto it = c.begin(); it != c.end(); ++it) {
        if (it.key() == "type") continue;
        if (it.key() == "enabled") {
          comp.setEnabled(it.value().get<bool>());
          continue;
        }
        type->field(it.key())->apply(comp, it.value(), ctx);
      }
    }
  }
  if (o.contains("children"))
    for (const auto& ch : o["children"]) buildObject(ch, &obj, world, ctx);
  // Deactivate last, so that children made above inherit the state.
  if (o.contains("active") && !o["active"].get<bool>()) obj.setActive(false);
  return obj;
}
}  // namespace

std::vector<GameObject*> buildScene(const SceneFile& scene, World& world, const ComponentRegistry& registry,
                                    AssetCache& assets) {
  std::vector<GameObject*> roots;
  // The context keeps a pointer to `roots`, so it sees the roots added below.
  SceneContext ctx(world, registry, assets, roots);
  world.beginBuild();
  for (const auto& o : scene.objects()) roots.push_back(&buildObject(o, nullptr, world, ctx));
  // Has to wait for the loop to end, since a reference may name an object under a later root.
  ctx.runDeferred();
  world.endBuild(roots);
  return roots;
}

}  // namespace plat
