/*
 * Counts the objects tagged Music on waking to decide whether this one survives scene loads, then
 * checks the scene's name each frame.
 */
#include "presentation/DontDestroy.hpp"

#include <vector>

#include "platform/engine/Engine.hpp"
#include "platform/core/World.hpp"
#include "platform/scene/SceneManager.hpp"
#include "platform/core/GameObject.hpp"

namespace presentation {

void DontDestroy::awake() {
  std::vector<plat::GameObject*> musicas;
  engine().world().findAllWithTag("Music", musicas);
  // The object now waking is the one destroyed, so a copy kept earlier stays.
  if (musicas.size() > 1)
    engine().world().destroy(gameObject());
  else
    engine().world().keepAcrossLoads(gameObject());
}

void DontDestroy::update() {
  if (engine().scenes().activeSceneName() == "AirRace") engine().world().destroy(gameObject());
}

}  // namespace presentation
