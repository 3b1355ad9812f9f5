/*
 * Ties string names to the two race scripts and, for the flight script, to the fields and the two
 * methods that can be reached by name. Each string stands beside a member pointer: the compiler
 * checks that the member exists, but not that the string matches it.
 */
#include "race/RaceComponents.hpp"

#include "platform/anim/Animator.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/audio/SoundAsset.hpp"
#include "platform/particles/ParticleSystem.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/RigidBody.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/Toggle.hpp"
#include "race/AviaoMovimento.hpp"
#include "race/VirarAviao.hpp"

namespace race {

void registerRaceComponents(plat::ComponentRegistry& registry) {
  // The strings are what a scene file is matched against, so a C++ member can be renamed while its
  // string has to stay, or scenes that use the old name no longer find it.
  registry.add<AviaoMovimento>("AviaoMovimento")
      .field("velInclinacao", &AviaoMovimento::velInclinacao)
      .field("invertido", &AviaoMovimento::invertido)
      .field("gameOver1", &AviaoMovimento::gameOver1)
      .field("tempo", &AviaoMovimento::tempo)
      .field("tempoPen", &AviaoMovimento::tempoPen)
      .field("tempoPenalty", &AviaoMovimento::tempoPenalty)
      .field("tempoFinal", &AviaoMovimento::tempoFinal)
      .field("calculoTempo", &AviaoMovimento::calculoTempo)
      .field("continuar", &AviaoMovimento::continuar)
      .field("reiniciar", &AviaoMovimento::reiniciar)
      .field("reiniciarPause", &AviaoMovimento::reiniciarPause)
      .field("limiteInicio", &AviaoMovimento::limiteInicio)
      .field("limitesFora", &AviaoMovimento::limitesFora)
      .field("limitesDentro", &AviaoMovimento::limitesDentro)
      .field("limiteFim", &AviaoMovimento::limiteFim)
      .field("invertOpc", &AviaoMovimento::invertOpc)
      .field("swipeHorizontal", &AviaoMovimento::swipeHorizontal)
      .field("swipeVertical", &AviaoMovimento::swipeVertical)
      .field("musica", &AviaoMovimento::musica)
      .field("som", &AviaoMovimento::som)
      .field("pause", &AviaoMovimento::pause)
      .field("hudCorrida", &AviaoMovimento::hudCorrida)
      .field("telaLoad", &AviaoMovimento::telaLoad)
      .field("tutorialUm", &AviaoMovimento::tutorialUm)
      .field("agua", &AviaoMovimento::agua)
      .field("pAgua", &AviaoMovimento::pAgua)
      .field("telaContagem", &AviaoMovimento::telaContagem)
      .field("contagem", &AviaoMovimento::contagem)
      .field("splash", &AviaoMovimento::splash)
      .field("susto", &AviaoMovimento::susto)
      .method("Continuar", &AviaoMovimento::Continuar)
      .method("Reiniciar", &AviaoMovimento::Reiniciar);
  // No fields are bound: touchOrigin and myTouch are filled in by lateUpdate when a touch begins,
  // so a scene has no value to give them.
  registry.add<VirarAviao>("VirarAviao");
}

}  // namespace race
