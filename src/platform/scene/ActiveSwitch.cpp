/*
 * Registers ActiveSwitch under the name scene files use, with Show and Hide as operations to bind.
 */
#include "platform/scene/ActiveSwitch.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/scene/ComponentRegistry.hpp"

namespace plat {

void registerSceneComponents(ComponentRegistry& registry) {
  registry.add<ActiveSwitch>("ActiveSwitch").method("Show", &ActiveSwitch::Show).method("Hide", &ActiveSwitch::Hide);
}

}  // namespace plat
