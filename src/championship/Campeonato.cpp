#include "championship/Campeonato.hpp"

#include <algorithm>
#include <span>
#include <string>
#include <utility>

#include "championship/EscalasDePontos.hpp"
#include "championship/Pistas.hpp"
#include "platform/app/Random.hpp"
#include "state/GameState.hpp"

namespace championship {

namespace {

// A computer pilot's next round time lies at most this far below his previous one...
constexpr std::int32_t kMelhoraMaxima = 2000;
// ...and below his previous one plus this.
constexpr std::int32_t kPioraLimite = 4000;

// A pilot of a round as the screen names him, with his time in the round just drawn;
// a name that no pilot holds has no time and loses to everyone.
struct Concorrente {
  state::Text nome;
  std::optional<std::int32_t> tempo;
};

Concorrente ConcorrenteDaRodada(const state::Text& nome) {
  const auto& pilotos = state::shared().ResultadosScript.pilotos;
  return {nome, pilotos ? TempoDoPiloto(*pilotos, nome) : std::nullopt};
}

// The pilot at the even position wins only with the lower time, so equal times go to
// the pilot at the odd position (the draws never produce them).
bool Vence(const Concorrente& a, const Concorrente& b) {
  return a.tempo && (!b.tempo || *a.tempo - *b.tempo < 0);
}

std::vector<std::int32_t> TemposDe(const std::vector<Concorrente>& grupo) {
  std::vector<std::int32_t> tempos;
  for (const auto& c : grupo)
    if (c.tempo) tempos.push_back(*c.tempo);
  return tempos;
}

template <std::size_t N>
std::vector<Concorrente> ConcorrentesDe(const std::array<state::Text, N>& nomes) {
  std::vector<Concorrente> grupo;
  for (const auto& nome : nomes) grupo.push_back(ConcorrenteDaRodada(nome));
  return grupo;
}

std::span<const std::int32_t> EscalaDoGrupo(std::size_t n, bool dRound8) {
  switch (n) {
    case 6: return kPontosPerdedoresRound14;
    case 4: return dRound8 ? std::span<const std::int32_t>(kPontosFinal4) : kPontosPerdedoresRound8;
    case 8: return kPontosRound8SemFinal;
    default: return {};
  }
}

// Every pilot earns one award per track. A name the track has already rewarded keeps
// its first award: two pilots can only share a name, or a finished track's table can
// only meet a new award, when a save file or a left-over screen flag brought them
// together, and neither must end the game. A pilot without a name cannot be listed
// in the table and gets nothing.
void AdicionarPontos(const state::Text& nome, std::int32_t pontos) {
  if (!nome) return;
  auto& tabela = state::shared().ResultadosScript.pilotosTabela;
  if (!tabela) tabela.emplace();
  if (!tabela->contains(*nome)) tabela->add(*nome, pontos);
}

template <std::size_t N>
bool JogadorEntre(const std::array<state::Text, N>& nomes) {
  const auto& jogador = state::shared().Inicio.nomeJogador;
  return std::find(nomes.begin(), nomes.end(), jogador) != nomes.end();
}

}  // namespace

Campeonato::Campeonato(plat::Random& random) : random_(random) {}

void Campeonato::CriarTempoPilotos() {
  auto& s = state::shared();
  auto& r = s.ResultadosScript;
  auto& dic = r.pilotos ? *r.pilotos : r.pilotos.emplace();
  if (r.round14 || r.round8 || r.round4)
    SorteioSeguinte(dic);
  else
    SorteioQualify(dic);
  // The computer pilots' times never equal the player's race time, and stay far below
  // the did-not-finish time: at most three follow-up draws of under 4000 ms each come
  // after a Qualify window that ends at 36001.
  dic.add(s.AviaoMovimento.desq ? kTempoDesclassificado : s.AviaoMovimento.tempoTotal, s.Inicio.nomeJogador);
}

void Campeonato::SorteioQualify(TemposPilotos& dic) {
  const auto& s = state::shared();
  const std::int32_t tempoMin = s.ResultadosScript.tempoMin;
  const std::int32_t tempoJogador = s.AviaoMovimento.tempoTotal;
  dic.clear();
  tempoMax_ = LimiteSuperiorQualify(s.ResultadosScript.fase);
  for (std::int32_t i = 0; i < kPilotosComputador; ++i) {
    if (i == 0) {
      do {
        x_ = random_.range(tempoMin, tempoMax_);
      } while (x_ == tempoJogador);
    } else {
      x_ = random_.range(tempoMin, tempoMax_);
      VerificadorRepitida(dic);
    }
    dic.add(x_, s.ResultadosScript.nomePilotos[static_cast<std::size_t>(i)]);
  }
}

void Campeonato::SorteioSeguinte(TemposPilotos& dic) {
  auto& s = state::shared();
  auto& r = s.ResultadosScript;
  r.round14 = false;
  r.round8 = false;
  r.round4 = false;

  // The previous times in entry order: the i-th belongs to the i-th computer pilot,
  // the last one to the player.
  std::vector<std::int32_t> anteriores;
  for (const auto& entrada : dic) anteriores.push_back(entrada.first);
  dic.clear();

  const std::int32_t tempoJogador = s.AviaoMovimento.tempoTotal;
  const std::size_t pilotos = std::min(anteriores.empty() ? 0 : anteriores.size() - 1, r.nomePilotos.size());
  for (std::size_t i = 0; i < pilotos; ++i) {
    const std::int32_t anterior = anteriores[i];
    const std::int32_t lo = std::max(anterior - kMelhoraMaxima, r.tempoMin);
    tempoMax_ = anterior + kPioraLimite;
    if (i == 0) {
      x_ = random_.range(r.tempoMin, tempoMax_);
      while (x_ == tempoJogador) x_ = random_.range(lo, tempoMax_);
    } else {
      x_ = random_.range(lo, tempoMax_);
      VerificadorRepitida(dic);
    }
    dic.add(x_, r.nomePilotos[i]);
  }
}

void Campeonato::VerificadorRepitida(const TemposPilotos& dic) {
  const auto& s = state::shared();
  const std::int32_t tempoJogador = s.AviaoMovimento.tempoTotal;
  bool repetido = true;
  while (repetido) {
    repetido = false;
    for (const auto& entrada : dic) {
      if (x_ == entrada.first || x_ == tempoJogador) {
        x_ = random_.range(s.ResultadosScript.tempoMin, tempoMax_);
        repetido = true;
        break;
      }
    }
  }
}

void Campeonato::ListaDerrotados(std::vector<std::int32_t> v, std::size_t n) {
  auto& r = state::shared().ResultadosScript;
  std::sort(v.begin(), v.end());
  derrotados_.assign(n, state::Text{});
  for (std::size_t i = 0; i < n && i < v.size(); ++i)
    derrotados_[i] = r.pilotos ? PilotoDoTempo(*r.pilotos, v[i]) : state::Text{};

  if (n == kPontosPerdedoresRound14.size()) r.pilotosTabela.emplace();
  const auto escala = EscalaDoGrupo(n, r.dRound8);
  for (std::size_t i = 0; i < escala.size(); ++i) AdicionarPontos(derrotados_[i], escala[i]);
}

ResultadoRound14 Campeonato::DecidirRound14(const std::array<state::Text, kPosicoesRound14>& posicoes) {
  auto& r = state::shared().ResultadosScript;
  ResultadoRound14 resultado;
  std::vector<Concorrente> perdedores;
  for (std::size_t k = 0; k < resultado.vencedores.size(); ++k) {
    const Concorrente a = ConcorrenteDaRodada(posicoes[2 * k]);
    const Concorrente b = ConcorrenteDaRodada(posicoes[2 * k + 1]);
    const bool aVence = Vence(a, b);
    resultado.vencedores[k] = aVence ? a.nome : b.nome;
    r.r8[k] = resultado.vencedores[k];
    perdedores.push_back(aVence ? b : a);
  }

  const auto melhor = std::min_element(perdedores.begin(), perdedores.end(), Vence);
  resultado.melhorPerdedor = melhor->nome;
  r.r8[7] = melhor->nome;
  perdedores.erase(melhor);
  ListaDerrotados(TemposDe(perdedores), kPontosPerdedoresRound14.size());

  auto oito = ConcorrentesDe(r.r8);
  std::stable_sort(oito.begin(), oito.end(), Vence);
  for (std::size_t i = 0; i < r.r8.size(); ++i) r.r8[i] = oito[i].nome;

  resultado.jogadorFora = !JogadorEntre(r.r8);
  if (resultado.jogadorFora) ListaDerrotados(TemposDe(oito), kPontosRound8SemFinal.size());
  return resultado;
}

ResultadoRound8 Campeonato::DecidirRound8() {
  auto& r = state::shared().ResultadosScript;
  ResultadoRound8 resultado;
  std::vector<Concorrente> perdedores;
  for (std::size_t i = 0; i < r.r4.size(); ++i) {
    const Concorrente a = ConcorrenteDaRodada(r.r8[i]);
    const Concorrente b = ConcorrenteDaRodada(r.r8[r.r8.size() - 1 - i]);
    const bool aVence = Vence(a, b);
    r.r4[i] = aVence ? a.nome : b.nome;
    perdedores.push_back(aVence ? b : a);
  }
  resultado.vencedores = r.r4;
  ListaDerrotados(TemposDe(perdedores), kPontosPerdedoresRound8.size());

  resultado.jogadorFora = !JogadorEntre(r.r4);
  if (resultado.jogadorFora) {
    r.dRound8 = true;
    ListaDerrotados(TemposDe(ConcorrentesDe(r.r4)), kPontosFinal4.size());
    r.dRound8 = false;
  }
  return resultado;
}

const std::array<state::Text, 4>& Campeonato::DecidirFinal4() {
  auto& r = state::shared().ResultadosScript;
  auto quatro = ConcorrentesDe(r.r4);
  std::stable_sort(quatro.begin(), quatro.end(), Vence);
  for (std::size_t i = 0; i < r.f4.size(); ++i) {
    r.f4[i] = quatro[i].nome;
    AdicionarPontos(r.f4[i], kPontosFinal4[i]);
  }
  return r.f4;
}

}  // namespace championship
