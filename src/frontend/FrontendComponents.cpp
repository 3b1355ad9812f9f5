/*
 * Ties the quoted names to the pointer members and methods of four behaviours, so that a scene can
 * fill the pointers and call the methods by name. The quoted names are independent of the C++
 * identifiers: renaming a member in C++ leaves its registered name as it was.
 */
#include "frontend/FrontendComponents.hpp"

#include "frontend/Inicio.hpp"
#include "frontend/PauseScript.hpp"
#include "frontend/TelaLoadScript.hpp"
#include "frontend/Voltar.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/Toggle.hpp"

namespace frontend {

void registerFrontendComponents(plat::ComponentRegistry& registry) {
  // Left out here are pilotosNome, which start fills itself, and ErroNome, which runs only as a
  // sequence started from Iniciar.
  registry.add<Inicio>("Inicio")
      .field("man", &Inicio::man)
      .field("wMan", &Inicio::wMan)
      .field("telaLoad", &Inicio::telaLoad)
      .field("vers", &Inicio::vers)
      .method("Iniciar", &Inicio::Iniciar)
      .method("Continuar", &Inicio::Continuar)
      .method("Opcoes", &Inicio::Opcoes)
      .method("Versao", &Inicio::Versao)
      .method("CorToggle", &Inicio::CorToggle);
  registry.add<PauseScript>("PauseScript")
      .field("botaoPausa", &PauseScript::botaoPausa)
      .method("Parar", &PauseScript::Parar)
      .method("Continuar", &PauseScript::Continuar);
  registry.add<TelaLoadScript>("TelaLoadScript")
      .field("slider", &TelaLoadScript::slider)
      .method("CarregarCena", &TelaLoadScript::CarregarCena);
  registry.add<Voltar>("Voltar").field("telaLoad", &Voltar::telaLoad).method("BotaoVoltar", &Voltar::BotaoVoltar);
}

}  // namespace frontend
