/*
 * Shows the round just flown on the results slots. start() reads the shared round flags and picks
 * one of four round handlers, or shows the opening table while qualify is set. The three knockout
 * handlers seat the pilots, have Campeonato create the times, print them, decide the round and
 * raise the flag of a panel to show next. Seating comes first because MostrarTempos and
 * MarcarVencedor find a pilot by the name text his slot holds.
 */
#include "championship/ResultadosScript.hpp"

#include <array>

#include "championship/NomesPilotos.hpp"
#include "championship/Semeadura.hpp"
#include "championship/TemposPilotos.hpp"
#include "platform/app/Format.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Sprite.hpp"
#include "platform/ui/Text.hpp"
#include "state/GameState.hpp"

namespace championship {

namespace {
const glm::vec4 kBranco{1.0f, 1.0f, 1.0f, 1.0f};
const glm::vec4 kNomeOutro{0.62f, 0.76f, 0.96f, 1.0f};

plat::Image* fundo(plat::GameObject* slot) { return slot != nullptr ? slot->getComponent<plat::Image>() : nullptr; }

plat::GameObject* filho(plat::GameObject* slot, std::size_t i) {
  if (slot == nullptr || slot->children().size() <= i) return nullptr;
  return slot->children()[i];
}

plat::Text* nomeDoSlot(plat::GameObject* slot) {
  return slot != nullptr ? slot->getComponentInChildren<plat::Text>() : nullptr;
}

// Splits a time in milliseconds into minutes, seconds and the rest: 83456 gives 1, 23 and 456, so
// "01:23.456ms".
std::string textoDeTempo(std::int32_t t) {
  return plat::formatComposite("{0:00}:{1:00}.{2:000}ms", {t / 60000, (t % 60000) / 1000, t % 1000});
}
}  // namespace

Campeonato& ResultadosScript::campeonato() {
  if (!campeonato_) campeonato_ = std::make_unique<Campeonato>(engine().random());
  return *campeonato_;
}

void ResultadosScript::Mostrar(plat::GameObject* o, bool mostrar) const {
  if (o != nullptr) o->setActive(mostrar);
}

plat::Sprite* ResultadosScript::SpritePorNome(const std::vector<plat::Sprite*>& sprites, const std::string& nome) const {
  for (plat::Sprite* s : sprites)
    if (s != nullptr && s->name == nome) return s;
  return nullptr;
}

void ResultadosScript::start() {
  auto& s = state::shared();
  if (!s.Inicio.som) {
    if (plat::GameObject* camera = engine().world().find("Main Camera"))
      if (auto* a = camera->getComponent<plat::AudioSource>()) a->setEnabled(false);
  }
  PreencherNomePilotos();
  auto& r = s.ResultadosScript;
  // A track left by the back control keeps its pending panels and flags in the
  // class-level state. A championship that opens afresh must not show them: a new
  // one would otherwise fly a stale round instead of its Qualify, a loaded one would
  // show a line-up of the abandoned track over its table. The round flags of a
  // loaded championship stay as they are: its opening races a round left pending.
  if (r.qualify) DescartarPendencias(true);
  if (s.Inicio.carregou) {
    s.Inicio.carregou = false;
    carr = true;
    DescartarPendencias(false);
    Continuar();
  }
  if (r.qualify) {
    Mostrar(pR14, false);
    Mostrar(pT, true);
    TabelaInicial();
  }
  // A handler runs when exactly one round flag is set; with two set, no branch matches. With none
  // set, Qualify is worked out unless qualify is still on, when the table above stands alone.
  if (r.round4 && !r.round8 && !r.round14)
    ResultadoFinal4();
  else if (r.round8 && !r.round4 && !r.round14)
    ResultadoRound8();
  else if (r.round14 && !r.round4 && !r.round8)
    ResultadoRound14();
  else if (!r.round4 && !r.round8 && !r.round14 && !r.qualify)
    ResultadoQualify();
}

void ResultadosScript::DescartarPendencias(bool rodadas) {
  auto& r = state::shared().ResultadosScript;
  r.panelRound8 = r.panelRound4 = r.panelFinal = false;
  r.gameOver = false;
  if (rodadas) r.round14 = r.round8 = r.round4 = r.novoRound = false;
}

void ResultadosScript::ColocarPiloto(plat::GameObject* slot, const state::Text& nome) const {
  const auto& s = state::shared();
  if (plat::GameObject* retrato = filho(slot, 0)) {
    if (auto* imagem = retrato->getComponent<plat::Image>()) {
      const bool jogador = nome == s.Inicio.nomeJogador;
      // The player's portrait is chosen by sexo, a computer pilot's by name, as in
      // "Portrait_Jones". If no sprite has that name, the image keeps the one it had.
      const std::string chave = "Portrait_" + (jogador ? s.Inicio.sexo.value_or("") : nome.value_or(""));
      if (plat::Sprite* sprite = SpritePorNome(retratos, chave)) imagem->sprite = sprite;
    }
  }
  if (plat::Text* t = nomeDoSlot(slot)) {
    t->text = nome.value_or("");
    // The player's own slot stands out as in the table: the white name.
    t->colour = nome == s.Inicio.nomeJogador ? kBranco : kNomeOutro;
  }
}

void ResultadosScript::ColocarRound14() {
  const auto& r = state::shared().ResultadosScript;
  if (!r.pilotos) return;
  const auto posicoes = SemearRound14(*r.pilotos);
  for (std::size_t p = 0; p < posicoes.size() && p < inputsR14.size(); ++p) ColocarPiloto(inputsR14[p], posicoes[p]);
}

// Slots 2i and 2i+1 form a pair: r8[0] meets r8[7] in slots 0 and 1, r8[1] meets r8[6] in slots 2
// and 3. The loop stops at the first pair that lacks its second slot.
void ResultadosScript::ColocarRound8() {
  const auto& r8 = state::shared().ResultadosScript.r8;
  for (std::size_t i = 0; i < 4; ++i) {
    if (2 * i + 1 >= inputsR8.size()) break;
    ColocarPiloto(inputsR8[2 * i], r8[i]);
    ColocarPiloto(inputsR8[2 * i + 1], r8[7 - i]);
  }
}

// Reads the name text back from a slot and looks up that pilot's time; a slot without a name text,
// a time text or a recorded time is left as it was.
void ResultadosScript::MostrarTempos(const std::vector<plat::GameObject*>& slots) const {
  auto& s = state::shared();
  if (!s.ResultadosScript.pilotos) return;
  for (plat::GameObject* slot : slots) {
    plat::Text* nome = nomeDoSlot(slot);
    plat::GameObject* tempoObj = filho(slot, 2);
    plat::Text* tempo = tempoObj != nullptr ? tempoObj->getComponent<plat::Text>() : nullptr;
    if (nome == nullptr || tempo == nullptr) continue;
    const std::optional<std::int32_t> t = TempoDoPiloto(*s.ResultadosScript.pilotos, nome->text);
    if (!t) continue;
    // The flag is used up by the first slot bearing the player's name, so the DNF does not carry
    // over into a later round.
    if (nome->text == s.Inicio.nomeJogador && s.AviaoMovimento.desq) {
      tempo->text = "DNF";
      s.AviaoMovimento.desq = false;
    } else {
      tempo->text = textoDeTempo(*t);
    }
    tempo->colour = kBranco;
  }
}

// Called once per winner over the same slots. A slot already showing ganhou is kept, so with
// winners A then B the second call leaves A's slot alone and turns B's from perdeu to ganhou. A
// null vencedor adds no winner but still gives the remaining slots perdeu.
void ResultadosScript::MarcarVencedor(const std::vector<plat::GameObject*>& slots, const state::Text& vencedor) const {
  for (plat::GameObject* slot : slots) {
    plat::Image* f = fundo(slot);
    plat::Text* nome = nomeDoSlot(slot);
    if (f == nullptr || nome == nullptr) continue;
    if (vencedor && nome->text == *vencedor)
      f->sprite = ganhou;
    else if (f->sprite != ganhou)
      f->sprite = perdeu;
  }
}

void ResultadosScript::ResultadoQualify() {
  auto& r = state::shared().ResultadosScript;
  // Starts from an empty map, dropping any earlier times. ColocarRound14 places nobody while there
  // is no map.
  r.pilotos.emplace();
  campeonato().CriarTempoPilotos();
  ColocarRound14();
  r.round14 = true;
  if (!r.tuto1) {
    Mostrar(animR14Um, true);
    r.tuto1 = true;
  }
}

void ResultadosScript::ResultadoRound14() {
  auto& s = state::shared();
  auto& r = s.ResultadosScript;
  // Seeded before the new times are created, since the pairs come from the Qualify times still
  // held in r.pilotos.
  ColocarRound14();
  campeonato().CriarTempoPilotos();
  MostrarTempos(inputsR14);

  // The names are read back by slot position, which keeps the seeding's pairs at 2k and 2k+1; a
  // missing slot leaves its position null.
  std::array<state::Text, kPosicoesRound14> posicoes{};
  for (std::size_t p = 0; p < posicoes.size() && p < inputsR14.size(); ++p)
    if (plat::Text* t = nomeDoSlot(inputsR14[p])) posicoes[p] = t->text;
  const championship::ResultadoRound14 resultado = campeonato().DecidirRound14(posicoes);

  for (const state::Text& vencedor : resultado.vencedores) MarcarVencedor(inputsR14, vencedor);
  // Painted after the winners: MarcarVencedor gives the best loser perdeu, and would replace azul
  // if it ran later.
  for (plat::GameObject* slot : inputsR14) {
    plat::Text* nome = nomeDoSlot(slot);
    if (nome != nullptr && resultado.melhorPerdedor && nome->text == *resultado.melhorPerdedor)
      if (plat::Image* f = fundo(slot)) f->sprite = azul;
  }
  if (resultado.jogadorFora)
    r.panelTabela = true;
  else
    r.panelRound8 = true;
  if (!r.tuto2) {
    Mostrar(animR14Dois, true);
    r.tuto2 = true;
  }
}

void ResultadosScript::ResultadoRound8() {
  auto& r = state::shared().ResultadosScript;
  Mostrar(pR14, false);
  Mostrar(pR8, true);
  ColocarRound8();
  campeonato().CriarTempoPilotos();
  MostrarTempos(inputsR8);
  const championship::ResultadoRound8 resultado = campeonato().DecidirRound8();
  for (const state::Text& vencedor : r.r4) MarcarVencedor(inputsR8, vencedor);
  if (resultado.jogadorFora)
    r.panelTabela = true;
  else
    r.panelRound4 = true;
}

void ResultadosScript::ResultadoFinal4() {
  auto& r = state::shared().ResultadosScript;
  Mostrar(pR14, false);
  Mostrar(pR4, true);
  for (std::size_t i = 0; i < 4 && i < inputsR4.size(); ++i) ColocarPiloto(inputsR4[i], r.r4[i]);
  campeonato().CriarTempoPilotos();
  MostrarTempos(inputsR4);
  campeonato().DecidirFinal4();
  r.panelFinal = true;
  if (!r.tuto3) {
    Mostrar(animR4, true);
    r.tuto3 = true;
  }
}

}  // namespace championship
