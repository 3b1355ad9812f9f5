/*
 * Binds the results screen's script to the component registry by name, pairing each string with a
 * member of ResultadosScript. The panels, sprites, slot lists and animations are entered as
 * fields, the two button handlers as methods.
 */
#include "championship/ChampionshipComponents.hpp"

#include "championship/ResultadosScript.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/ui/Sprite.hpp"

namespace championship {

void registerChampionshipComponents(plat::ComponentRegistry& registry) {
  // The strings, not the C++ identifiers, are the names the registry receives. Renaming a member
  // therefore leaves the registered name alone, while changing a string also calls for the same
  // change in the scene data that uses it.
  registry.add<ResultadosScript>("ResultadosScript")
      .field("pR14", &ResultadosScript::pR14)
      .field("pR8", &ResultadosScript::pR8)
      .field("pR4", &ResultadosScript::pR4)
      .field("pRR", &ResultadosScript::pRR)
      .field("pD", &ResultadosScript::pD)
      .field("pT", &ResultadosScript::pT)
      .field("ganhou", &ResultadosScript::ganhou)
      .field("perdeu", &ResultadosScript::perdeu)
      .field("azul", &ResultadosScript::azul)
      .field("inputsR14", &ResultadosScript::inputsR14)
      .field("inputsR8", &ResultadosScript::inputsR8)
      .field("inputsR4", &ResultadosScript::inputsR4)
      .field("inputsRR", &ResultadosScript::inputsRR)
      .field("tabela", &ResultadosScript::tabela)
      .field("posicoes", &ResultadosScript::posicoes)
      .field("fotos", &ResultadosScript::fotos)
      .field("retratos", &ResultadosScript::retratos)
      .field("telaLoad", &ResultadosScript::telaLoad)
      .field("animR14Um", &ResultadosScript::animR14Um)
      .field("animR14Dois", &ResultadosScript::animR14Dois)
      .field("animR4", &ResultadosScript::animR4)
      .method("Continuar", &ResultadosScript::Continuar)
      .method("BotaoVoltar", &ResultadosScript::BotaoVoltar);
}

}  // namespace championship
