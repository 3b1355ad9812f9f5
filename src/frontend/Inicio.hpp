#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/core/Behaviour.hpp"

namespace plat {
class GameObject;
class Text;
class Toggle;
}  // namespace plat

namespace frontend {

// The main menu: names a new pilot and starts a championship, continues the saved
// one, sets the control and sound options, shows the version. The same class sits
// on several objects (the "Load" button, each option toggle, the menu itself); what
// start-up and Opcoes do depends on the name of the object it sits on.
class Inicio : public plat::Behaviour {
 public:
  std::array<std::string, 13> pilotosNome{};
  plat::Toggle* man = nullptr;
  plat::Toggle* wMan = nullptr;
  plat::GameObject* telaLoad = nullptr;
  plat::Text* vers = nullptr;

  void start() override;

  void Iniciar();
  void Continuar();
  void Opcoes();
  void Versao();
  void CorToggle();
  plat::Sequence ErroNome(std::int32_t i);

 private:
  // Reads the save file into the shared state; false when a file was there but
  // could not be used (nothing changed, the log says why).
  bool Load();
  std::string caminhoDoSave();
};

}  // namespace frontend
