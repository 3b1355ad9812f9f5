// The results screen's controls: the continue press that walks through the pending
// panels and on to the next race, the back control, the offer of a video between
// tracks, and the save after each track's standings.
#include "championship/Pistas.hpp"
#include "championship/ResultadosScript.hpp"
#include "save/SaveFile.hpp"
#include "platform/ads/RewardedVideo.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "state/GameState.hpp"
#include "state/PedidoDeCena.hpp"
#include "state/ResultadoDoAnuncio.hpp"

namespace championship {

namespace {
constexpr const char* kAnuncio = "rewardedVideo";
}

void ResultadosScript::Continuar() {
  auto& s = state::shared();
  auto& r = s.ResultadosScript;

  if (r.gameOver) {
    r.gameOver = false;
    r.fase = 8;
    // The Qualify draw run behind a loaded track-8 table sets round14: left set, the
    // next continue of the finished championship would race its track 8 again.
    r.round14 = r.round8 = r.round4 = false;
    state::PedirCena(telaLoad, "Inicio");
    return;
  }

  if (r.round8 || r.round14 || r.round4 || r.novoRound) {
    if (r.novoRound) {
      r.novoRound = false;
      AvancarPista();
      r.round14 = r.round8 = r.round4 = r.qualify = false;
      carr = false;
      if (r.cAnuncio >= 2) {
        r.cAnuncio = 0;
        plat::RewardedVideo& anuncios = engine().rewardedVideo();
        if (anuncios.isReady(kAnuncio)) {
          adId = kAnuncio;
          const plat::Weak<ResultadosScript> eu = gameObject().weak(this);
          anuncios.show(adId, [eu](plat::ShowResult resultado) {
            if (ResultadosScript* tela = eu.get()) tela->HandleShowResult(resultado);
          });
        } else {
          state::PedirCena(telaLoad, "AirRace");
        }
      } else {
        r.cAnuncio += 1;
        state::PedirCena(telaLoad, "AirRace");
      }
    } else {
      carr = false;
      state::PedirCena(telaLoad, "AirRace");
    }
  }

  if (r.panelTabela) {
    if (r.qualify) {
      r.qualify = false;
      r.panelTabela = false;
      state::PedirCena(telaLoad, "AirRace");
    } else {
      Mostrar(pR14, false);
      Mostrar(pR8, false);
      Mostrar(pRR, false);
      Mostrar(pT, true);
      r.panelTabela = false;
      TabelaDaPista();
      // A save that fails leaves the table on screen with nothing pending: the rest
      // of this press does not run.
      if (!carr && !Save()) return;
      if (r.fase == 8) {
        r.novoRound = r.round14 = r.round4 = r.round8 = r.qualify = false;
        r.gameOver = true;
      } else {
        if (r.pilotosTabela) r.pilotosTabela->clear();
        r.novoRound = true;
      }
    }
  }

  if (r.panelFinal) {
    Mostrar(pR14, false);
    Mostrar(pR8, false);
    Mostrar(pR4, false);
    Mostrar(pRR, true);
    for (std::size_t i = 0; i < 4 && i < inputsRR.size(); ++i) ColocarPiloto(inputsRR[i], r.f4[i]);
    r.panelFinal = false;
    r.panelTabela = true;
  }

  if (r.panelRound4) {
    Mostrar(pR14, false);
    Mostrar(pR8, false);
    Mostrar(pR4, true);
    for (std::size_t i = 0; i < 4 && i < inputsR4.size(); ++i) ColocarPiloto(inputsR4[i], r.r4[i]);
    r.panelRound4 = false;
    r.round4 = true;
  }

  if (r.panelRound8) {
    Mostrar(pR14, false);
    Mostrar(pR8, true);
    ColocarRound8();
    r.panelRound8 = false;
    r.round8 = true;
  }
}

void ResultadosScript::HandleShowResult(plat::ShowResult result) {
  // A skipped video still starts the next race; only a failed one stays here.
  state::RegistrarResultadoDoAnuncio(result);
  if (result == plat::ShowResult::Failed) return;
  state::PedirCena(telaLoad, "AirRace");
}

void ResultadosScript::BotaoVoltar() {
  auto& r = state::shared().ResultadosScript;
  if (pT != nullptr && pT->activeInHierarchy() && !r.qualify && !carr) {
    r.round14 = r.round8 = r.round4 = r.qualify = r.novoRound = false;
  } else {
    carr = false;
    r.novoRound = false;
    r.round14 = false;
  }
  state::PedirCena(telaLoad, "Inicio");
}

bool ResultadosScript::Save() {
  return save::Save(save::saveFilePath(engine().application()));
}

}  // namespace championship
