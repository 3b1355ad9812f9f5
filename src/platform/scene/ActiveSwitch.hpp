#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/core/GameObject.hpp"

namespace plat {

// Lets a scene's controls show and hide an object (a panel, a hint) by binding
// "Show" or "Hide" on this object's switch; nothing else to configure.
class ActiveSwitch : public Behaviour {
 public:
  void Show() { gameObject().setActive(true); }
  void Hide() { gameObject().setActive(false); }
};

class ComponentRegistry;
// Registers the scene-authoring helpers.
void registerSceneComponents(ComponentRegistry& registry);

}  // namespace plat
