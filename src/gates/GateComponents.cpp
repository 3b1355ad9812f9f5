/*
 * Ties the three gate scripts to the names that scene files use for them, along with the members a
 * scene may fill in.
 */
#include "gates/GateComponents.hpp"

#include "gates/PylonManobra8Script.hpp"
#include "gates/PylonScript.hpp"
#include "gates/PylonTeste.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/scene/ComponentRegistry.hpp"

namespace gates {

void registerGateComponents(plat::ComponentRegistry& registry) {
  registry.add<PylonTeste>("PylonTeste");
  registry.add<PylonScript>("PylonScript").field("comemoracao", &PylonScript::comemoracao);
  // The running flag rodando is not offered as a field, since the script sets it itself during
  // play.
  registry.add<PylonManobra8Script>("PylonManobra8Script")
      .field("circuloBaixo", &PylonManobra8Script::circuloBaixo)
      .field("circuloAlto", &PylonManobra8Script::circuloAlto)
      .field("comemoracao", &PylonManobra8Script::comemoracao);
}

}  // namespace gates
