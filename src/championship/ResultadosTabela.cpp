// The standings table: the pre-championship table of a new championship, and the
// table after each track in ranking order.
#include <cctype>
#include <charconv>
#include <string>
#include <vector>

#include "championship/Classificacao.hpp"
#include "championship/ResultadosScript.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Sprite.hpp"
#include "platform/ui/Text.hpp"
#include "state/GameState.hpp"

namespace championship {

namespace {
const glm::vec4 kBranco{1.0f, 1.0f, 1.0f, 1.0f};
// A computer pilot's name, as the table row is painted.
const glm::vec4 kNomeOutro{0.62f, 0.76f, 0.96f, 1.0f};
// Gold, silver and bronze for the first three places, once they have points; the
// other places' colour before that.
const glm::vec4 kMedalhas[] = {{1.0f, 0.84f, 0.32f, 1.0f}, {0.88f, 0.92f, 0.98f, 1.0f}, {0.96f, 0.66f, 0.4f, 1.0f}};
const glm::vec4 kSemMedalha{0.72f, 0.8f, 0.92f, 0.85f};

// A whole number as the table's texts hold them: optional blanks around an optional
// sign and digits, within 32 bits.
std::optional<std::int32_t> numeroInteiro(const std::string& texto) {
  std::size_t a = 0;
  std::size_t b = texto.size();
  while (a < b && std::isspace(static_cast<unsigned char>(texto[a]))) ++a;
  while (b > a && std::isspace(static_cast<unsigned char>(texto[b - 1]))) --b;
  if (a < b && texto[a] == '+') ++a;
  if (a == b) return std::nullopt;
  std::int32_t valor = 0;
  const char* inicio = texto.data() + a;
  const char* fim = texto.data() + b;
  const auto [ptr, ec] = std::from_chars(inicio, fim, valor);
  if (ec != std::errc() || ptr != fim) return std::nullopt;
  return valor;
}

std::vector<plat::Text*> textosDaLinha(plat::GameObject* linha) {
  std::vector<plat::Text*> textos;
  if (linha != nullptr) linha->getComponentsInChildren<plat::Text>(textos);
  return textos;
}

std::int32_t* pontosPorNome(state::Pilotos& p, const std::string& nome) {
  if (nome.size() == 6 && nome.compare(0, 5, "ponto") == 0 && nome[5] >= '1' && nome[5] <= '8')
    return p.pontosDaFase(nome[5] - '0');
  return nullptr;
}
}  // namespace

void ResultadosScript::CelulaNome(plat::Text* nome, const std::string& piloto) const {
  const auto& s = state::shared();
  nome->text = piloto;
  plat::GameObject* pai = nome->gameObject().parent();
  plat::Image* foto = pai != nullptr ? pai->getComponent<plat::Image>() : nullptr;
  // Rows are refilled in a new order after each track: the colour goes with the name.
  nome->colour = kNomeOutro;
  if (s.Inicio.nomeJogador && piloto == *s.Inicio.nomeJogador) {
    nome->colour = kBranco;
    if (foto != nullptr)
      if (plat::Sprite* sprite = SpritePorNome(fotos, "ChampTable_" + s.Inicio.sexo.value_or("") + "_0")) foto->sprite = sprite;
  } else if (foto != nullptr) {
    if (plat::Sprite* sprite = SpritePorNome(fotos, "ChampTable_" + piloto + "_0")) foto->sprite = sprite;
  }
}

void ResultadosScript::TabelaInicial() {
  const auto& s = state::shared();
  std::vector<std::string> pilotos;
  for (const state::Text& n : s.ResultadosScript.nomePilotos) pilotos.push_back(n.value_or(""));
  pilotos.push_back(s.Inicio.nomeJogador.value_or(""));
  for (std::size_t i = 0; i < pilotos.size() && i < tabela.size(); ++i) {
    const std::vector<plat::Text*> textos = textosDaLinha(tabela[i]);
    for (plat::Text* t : textos) {
      const std::string& nome = t->gameObject().name();
      if (nome == "Nome") {
        CelulaNome(t, pilotos[i]);
      } else if (nome == "ponto1") {
        t->text = "0";
      } else if (nome == "Total") {
        std::int32_t soma = 0;
        for (plat::Text* outro : textos) {
          const std::string& n = outro->gameObject().name();
          if (n == "Nome" || n == "Total") continue;
          if (const auto v = numeroInteiro(outro->text))
            // Wraps round as the table's integers always have, rather than overflowing.
            soma = static_cast<std::int32_t>(static_cast<std::uint32_t>(soma) + static_cast<std::uint32_t>(*v));
          else
            outro->text = "0";
        }
        t->text = std::to_string(soma);
      }
    }
  }
  CoresDasMedalhas();
}

void ResultadosScript::TabelaDaPista() {
  auto& s = state::shared();
  std::vector<state::Pilotos> ordem = AtualizarClassificacao();
  // Standings of fewer pilots than rows (a loaded championship whose tables a back
  // press cut short) leave the rows below them empty: they are not shown.
  for (std::size_t i = 0; i < tabela.size(); ++i) Mostrar(tabela[i], i < ordem.size());
  for (std::size_t i = 0; i < ordem.size() && i < tabela.size(); ++i) {
    state::Pilotos& registro = ordem[i];
    const std::string piloto = registro.nome.value_or("");
    for (plat::Text* t : textosDaLinha(tabela[i])) {
      const std::string& nome = t->gameObject().name();
      if (nome == "Nome") {
        CelulaNome(t, piloto);
      } else if (nome.find("ponto") != std::string::npos) {
        if (std::int32_t* pontos = pontosPorNome(registro, nome)) t->text = std::to_string(*pontos);
      } else if (nome == "Total") {
        const std::int32_t total = s.ResultadosScript.fase == 1 || !s.ResultadosScript.pilotosResultado
                                       ? registro.pTotal
                                       : CalcularTotal(*s.ResultadosScript.pilotosResultado, piloto);
        t->text = std::to_string(total);
      }
    }
  }
  CoresDasMedalhas();
}

void ResultadosScript::CoresDasMedalhas() {
  for (std::size_t i = 0; i < posicoes.size() && i < tabela.size(); ++i) {
    plat::Text* posicao = posicoes[i] != nullptr ? posicoes[i]->getComponent<plat::Text>() : nullptr;
    if (posicao == nullptr) continue;
    std::int32_t total = 0;
    for (plat::Text* t : textosDaLinha(tabela[i]))
      if (t->gameObject().name() == "Total") total = numeroInteiro(t->text).value_or(0);
    posicao->colour = total > 0 && i < std::size(kMedalhas) ? kMedalhas[i] : kSemMedalha;
  }
}

}  // namespace championship
