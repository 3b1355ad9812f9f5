#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/containers/OrderedMap.hpp"
#include "platform/core/Weak.hpp"
#include "state/Pilotos.hpp"
#include "state/Text.hpp"
#include "state/Course.hpp"

namespace plat {
class AudioSource;
class ParticleSystem;
}  // namespace plat

namespace state {

// The class-level fields of every script class of the game: they exist once per
// program, survive every scene change and are how the scripts talk to each other.
// Each block is named after the class that declares the fields, so that game code
// reads `shared().AviaoMovimento.ponto`. Initial values are the program-start values.
struct GameState {
  struct AviaoMovimentoFields {
    float mov = 0.0f;
    float angleX = 0.0f;
    float velocidade = course::kRunUpSpeed;
    std::int32_t ponto = 0;
    bool penalidade1 = false;
    bool penalidade2 = false;
    bool penalidade3 = false;
    bool penalidade4 = false;
    bool penalidade5 = false;
    bool gameOver = false;
    std::int32_t min = 0;
    std::int32_t sec = 0;
    float mil = 0.0f;
    std::int32_t tempoTotal = 0;
    std::int32_t p = 0;
    // Bound to the race scene's objects when its aeroplane starts; null after the scene goes.
    plat::Weak<plat::ParticleSystem> pF;
    plat::Weak<plat::ParticleSystem> pT;
    plat::Weak<plat::AudioSource> audioSrc;
    bool tutorialAviao = false;
    bool desq = false;
  } AviaoMovimento;

  struct CameraScriptFields {
    bool animCamera = false;
    bool comecarSom = false;
  } CameraScript;

  struct InicioFields {
    bool carregou = false;
    Text nomeJogador;
    bool inverterC = false;
    bool inverterS = false;
    Text sexo;
    Text nomeCena;
    bool musica = true;
    bool som = true;
  } Inicio;

  struct PauseScriptFields {
    bool pausado = false;
  } PauseScript;

  struct PylonManobra8ScriptFields {
    bool jaPassou = false;
    bool passouEmbaixo = false;
  } PylonManobra8Script;

  struct PylonScriptFields {
    bool passou = false;
  } PylonScript;

  struct PylonTesteFields {
    bool passouManobra = false;  // internal to the gates; nothing uses it
  } PylonTeste;

  struct ResultadosScriptFields {
    // Null until the championship creates or loads them.
    std::optional<plat::OrderedMap<std::int32_t, Text>> pilotos;
    std::optional<plat::OrderedMap<std::string, std::int32_t>> pilotosTabela;
    std::optional<plat::OrderedMap<std::string, Pilotos>> pilotosResultado;
    bool round14 = false;
    bool round8 = false;
    bool qualify = false;
    bool panelRound8 = false;
    bool panelRound4 = false;
    bool panelFinal = false;
    bool panelTabela = false;
    bool round4 = false;
    bool gameOver = false;
    std::array<Text, 8> r8{};
    std::array<Text, 4> r4{};
    std::array<Text, 4> f4{};
    std::array<Text, 13> nomePilotos{};
    std::array<std::int32_t, 13> tempoPilotos{};
    std::int32_t tempoMin = 24000;
    std::int32_t fase = 0;
    bool novoRound = false;
    bool dRound8 = false;
    bool tuto1 = false;
    bool tuto2 = false;
    bool tuto3 = false;
    std::int32_t cAnuncio = 0;
  } ResultadosScript;

  struct VirarAviaoFields {
    bool inclinando = false;
  } VirarAviao;
};

namespace detail {
// Set by the first call of makeShared, which makes the state on first use (so no
// order of static initialisation matters) out of line, behind the usual guard.
inline GameState* sharedState = nullptr;
[[gnu::cold, gnu::noinline]] GameState& makeShared();
}  // namespace detail

// The one shared game state of the program. A load and a test, inlined at every read:
// the scripts read it several times a frame, and a guarded function-local static is
// too large for the optimiser to inline, so each read was a call.
inline GameState& shared() {
  GameState* s = detail::sharedState;
  return s != nullptr ? *s : detail::makeShared();
}

// Puts every field back to its program-start value. For tests, which play several
// "program runs" in one process.
void resetToProgramStart();

}  // namespace state
