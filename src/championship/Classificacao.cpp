/*
 * Books one track's points into the championship standings and hands back the records in display
 * order. Track 1 builds the standings from the points table; later tracks write into the existing
 * records, recompute the totals and sort a copy. The points table must therefore still be filled
 * when the update runs.
 */
#include "championship/Classificacao.hpp"

#include <algorithm>
#include <limits>
#include <utility>

#include "state/GameState.hpp"

namespace championship {

namespace {

// Adds in 64 bits so the clamp sees the true sum: two tracks of 2000000000 give 2147483647.
std::int32_t SomaDasPistas(const state::Pilotos& p) {
  const std::int64_t soma = std::int64_t{p.p1} + p.p2 + p.p3 + p.p4 + p.p5 + p.p6 + p.p7 + p.p8;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(soma, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

std::vector<std::pair<std::string, std::int32_t>> PontosDaPista() {
  const auto& tabela = state::shared().ResultadosScript.pilotosTabela;
  if (!tabela) return {};
  return {tabela->begin(), tabela->end()};
}

std::vector<state::Pilotos> RegistrosEmOrdem(const Classificacoes& resultado) {
  std::vector<state::Pilotos> registros;
  for (const auto& entrada : resultado) registros.push_back(entrada.second);
  return registros;
}

// Replaces earlier standings. The sorted entry order stays in the map and later settles ties.
void IniciarClassificacao() {
  auto pontos = PontosDaPista();
  std::stable_sort(pontos.begin(), pontos.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
  auto& resultado = state::shared().ResultadosScript.pilotosResultado.emplace();
  for (const auto& [nome, p] : pontos) resultado.add(nome, state::Pilotos(p, nome));
}

// Assigns the track's points instead of adding them, so booking the same track twice leaves the
// same total. Names without a record are skipped.
void SomarPista(Classificacoes& resultado, std::int32_t fase) {
  for (const auto& [nome, p] : PontosDaPista()) {
    state::Pilotos* registro = resultado.find(nome);
    if (!registro) continue;
    if (std::int32_t* pontosDaPista = registro->pontosDaFase(fase)) *pontosDaPista = p;
    CalcularTotal(resultado, nome);
  }
}

}  // namespace

std::int32_t CalcularTotal(Classificacoes& dic, const std::string& nome) {
  state::Pilotos* registro = dic.find(nome);
  if (!registro) return 0;
  registro->pTotal = SomaDasPistas(*registro);
  return registro->pTotal;
}

std::vector<state::Pilotos> AtualizarClassificacao() {
  auto& r = state::shared().ResultadosScript;
  if (r.fase == 1) {
    IniciarClassificacao();
    return RegistrosEmOrdem(*r.pilotosResultado);
  }
  if (!r.pilotosResultado) return {};
  SomarPista(*r.pilotosResultado, r.fase);
  auto ordem = RegistrosEmOrdem(*r.pilotosResultado);
  // Only the copy is sorted, so equal totals fall back to the track 1 order: 15+3 ranks ahead of
  // 12+6.
  std::stable_sort(ordem.begin(), ordem.end(), [](const auto& a, const auto& b) { return a.pTotal > b.pTotal; });
  return ordem;
}

}  // namespace championship
