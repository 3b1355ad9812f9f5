/*
 * Puts the round, camera, pylon and flight values in the shared state back to false or zero, then
 * requests the Inicio scene. The resets come first, so they are done by the time the request is
 * made.
 */
#include "frontend/Voltar.hpp"

#include "state/GameState.hpp"
#include "state/PedidoDeCena.hpp"

namespace frontend {

void Voltar::BotaoVoltar() {
  auto& s = state::shared();
  s.ResultadosScript.round14 = false;
  s.ResultadosScript.round8 = false;
  s.ResultadosScript.round4 = false;
  s.ResultadosScript.qualify = false;
  s.ResultadosScript.novoRound = false;
  s.CameraScript.comecarSom = false;
  s.CameraScript.animCamera = false;
  s.PylonManobra8Script.passouEmbaixo = false;
  s.PylonScript.passou = false;
  s.AviaoMovimento.ponto = 0;
  s.AviaoMovimento.velocidade = 0.0f;
  state::PedirCena(telaLoad, "Inicio");
}

}  // namespace frontend
