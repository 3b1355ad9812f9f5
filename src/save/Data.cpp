/*
 * Copies the saved fields between the shared game state and a Data record, one statement per field
 * each way. A field added to from needs its twin in moveInto, or it is saved and then not
 * restored.
 */
#include "save/Data.hpp"

#include <utility>

namespace save {

Data Data::from(const state::GameState& s) {
  Data d;
  d.fase = s.ResultadosScript.fase;
  d.pi = s.ResultadosScript.pilotosResultado;
  d.piT = s.ResultadosScript.pilotosTabela;
  d.nome = s.Inicio.nomeJogador;
  d.invC = s.Inicio.inverterC;
  d.invS = s.Inicio.inverterS;
  d.sexo = s.Inicio.sexo;
  d.tutAviao = s.AviaoMovimento.tutorialAviao;
  d.tut1 = s.ResultadosScript.tuto1;
  d.tut2 = s.ResultadosScript.tuto2;
  d.tut3 = s.ResultadosScript.tuto3;
  return d;
}

// Texts and dictionaries are moved out, so the record must not be read afterwards.
void Data::moveInto(state::GameState& s) && {
  s.ResultadosScript.fase = fase;
  s.ResultadosScript.pilotosResultado = std::move(pi);
  s.ResultadosScript.pilotosTabela = std::move(piT);
  s.Inicio.nomeJogador = std::move(nome);
  s.Inicio.inverterC = invC;
  s.Inicio.inverterS = invS;
  s.Inicio.sexo = std::move(sexo);
  s.AviaoMovimento.tutorialAviao = tutAviao;
  s.ResultadosScript.tuto1 = tut1;
  s.ResultadosScript.tuto2 = tut2;
  s.ResultadosScript.tuto3 = tut3;
}

}  // namespace save
