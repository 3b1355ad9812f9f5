#pragma once

#include <memory>
#include <string>
#include <vector>

#include "championship/Campeonato.hpp"
#include "platform/core/Behaviour.hpp"
#include "state/Text.hpp"

namespace plat {
class GameObject;
class Image;
class Text;
struct Sprite;
enum class ShowResult;
}  // namespace plat

namespace championship {

// The results screen, the championship's hub: each time it opens it works out the
// round just flown and shows it; each press of its continue control shows the next
// pending panel (a line-up, the final ranking, the standings) or sends the player to
// the next race, advancing the track, sometimes through a rewarded video.
//
// A slot is an image (its background) with three children: the portrait image, the
// name text and the time text. A table row holds texts named "Nome" (whose parent
// carries the row's picture), "ponto1" to "ponto8" and "Total".
class ResultadosScript : public plat::Behaviour {
 public:
  plat::GameObject* pR14 = nullptr;
  plat::GameObject* pR8 = nullptr;
  plat::GameObject* pR4 = nullptr;
  plat::GameObject* pRR = nullptr;
  plat::GameObject* pD = nullptr;
  plat::GameObject* pT = nullptr;
  plat::Sprite* ganhou = nullptr;
  plat::Sprite* perdeu = nullptr;
  plat::Sprite* azul = nullptr;
  std::vector<plat::GameObject*> inputsR14;
  std::vector<plat::GameObject*> inputsR8;
  std::vector<plat::GameObject*> inputsR4;
  std::vector<plat::GameObject*> inputsRR;
  std::vector<plat::GameObject*> tabela;
  // The table's place numbers, first place first: medal colours for the ones with points.
  std::vector<plat::GameObject*> posicoes;
  std::string adId;
  bool carr = false;
  std::vector<plat::Sprite*> fotos;
  std::vector<plat::Sprite*> retratos;
  plat::GameObject* telaLoad = nullptr;
  plat::GameObject* animR14Um = nullptr;
  plat::GameObject* animR14Dois = nullptr;
  plat::GameObject* animR4 = nullptr;

  void start() override;

  void Continuar();
  void BotaoVoltar();
  void HandleShowResult(plat::ShowResult result);
  // Writes the save file; false when it could not be written (the log says why).
  bool Save();

 private:
  Campeonato& campeonato();

  // Drops the panels (and, for a new championship, the rounds) that a track left
  // by the back control still has pending.
  void DescartarPendencias(bool rodadas);

  void ResultadoQualify();
  void ResultadoRound14();
  void ResultadoRound8();
  void ResultadoFinal4();

  void ColocarPiloto(plat::GameObject* slot, const state::Text& nome) const;
  void ColocarRound14();
  void ColocarRound8();
  void MostrarTempos(const std::vector<plat::GameObject*>& slots) const;
  void MarcarVencedor(const std::vector<plat::GameObject*>& slots, const state::Text& vencedor) const;

  void TabelaInicial();
  void TabelaDaPista();
  void CoresDasMedalhas();
  void CelulaNome(plat::Text* nome, const std::string& piloto) const;

  void Mostrar(plat::GameObject* o, bool mostrar) const;
  plat::Sprite* SpritePorNome(const std::vector<plat::Sprite*>& sprites, const std::string& nome) const;

  std::unique_ptr<Campeonato> campeonato_;
};

}  // namespace championship
