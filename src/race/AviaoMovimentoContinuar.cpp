// Continue hands the run's total time to the championship; retry flies the same
// race again once a rewarded video has been watched to its end.
#include "platform/ads/RewardedVideo.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/ui/Text.hpp"
#include "race/AviaoMovimento.hpp"
#include "state/GameState.hpp"
#include "state/PedidoDeCena.hpp"
#include "state/ResultadoDoAnuncio.hpp"

namespace race {

namespace {
constexpr const char* kAnuncio = "rewardedVideo";
}

void AviaoMovimento::Continuar() {
  auto& s = state::shared();
  s.CameraScript.comecarSom = false;
  if (gameOver1 != nullptr) gameOver1->setEnabled(false);
  s.AviaoMovimento.ponto = 0;
  s.CameraScript.animCamera = false;
  s.PylonScript.passou = false;
  s.AviaoMovimento.tempoTotal =
      static_cast<std::int32_t>(s.AviaoMovimento.mil) + s.AviaoMovimento.sec * 1000 + s.AviaoMovimento.min * 60000;
  state::PedirCena(telaLoad, "Resultados");
}

void AviaoMovimento::Reiniciar() {
  plat::RewardedVideo& anuncios = engine().rewardedVideo();
  if (!anuncios.isReady(kAnuncio)) return;
  // The run is only reset once the video has been watched to the end: a skipped or
  // failed video leaves the player exactly where they were.
  const plat::Weak<AviaoMovimento> eu = gameObject().weak(this);
  anuncios.show(kAnuncio, [eu](plat::ShowResult r) {
    if (AviaoMovimento* a = eu.get()) a->HandleShowResult(r);
  });
}

void AviaoMovimento::HandleShowResult(plat::ShowResult result) {
  if (!state::RegistrarResultadoDoAnuncio(result)) return;
  auto& s = state::shared();
  s.CameraScript.comecarSom = false;
  if (gameOver1 != nullptr) gameOver1->setEnabled(false);
  s.AviaoMovimento.desq = false;
  s.AviaoMovimento.ponto = 0;
  s.CameraScript.animCamera = false;
  s.PylonScript.passou = false;
  engine().time().setTimeScale(1.0f);
  s.PauseScript.pausado = false;
  state::PedirCena(telaLoad, "AirRace");
}

}  // namespace race
