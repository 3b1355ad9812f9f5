/*
 * Resolves reference paths during a build, first into paths from a root and then into objects.
 */
#include "platform/scene/SceneContext.hpp"

#include <string_view>

#include "platform/core/GameObject.hpp"
#include "platform/scene/ScenePath.hpp"

namespace plat {

std::string SceneContext::absolute(const std::string& path) const {
  if (current_ == nullptr || !isRelativeScenePath(path)) return path;
  // A path that climbs above the root becomes empty, for which objectAt returns null.
  return absoluteScenePath(current_->path(), path).value_or(std::string());
}

GameObject* SceneContext::objectAt(const std::string& path) const {
  std::string_view rest(path);
  const std::vector<GameObject*>* level = roots_;
  GameObject* found = nullptr;
  while (!rest.empty()) {
    const auto slash = rest.find('/');
    const std::string_view head = rest.substr(0, slash);
    found = nullptr;
    // The first sibling of that name wins. For "Canvas/Panel" this searches the roots for Canvas,
    // then its children for Panel.
    for (GameObject* o : *level)
      if (o->name() == head) {
        found = o;
        break;
      }
    if (found == nullptr) return nullptr;
    level = &found->children();
    rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
  }
  return found;
}

}  // namespace plat
