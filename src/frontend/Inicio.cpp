/*
 * Handles the start menu by checking what the player entered, writing the outcome into the shared
 * state and then asking for the Resultados scene. A new game goes through Iniciar, which either
 * starts the timed ErroNome sequence or hands the pilot to startNewChampionship; a saved one goes
 * through Continuar, which reads the file first. Iniciar compares the typed name with the list
 * that start fills, so start has to run before it. The options write their values to the same
 * shared state.
 */
#include "frontend/Inicio.hpp"

#include <filesystem>
#include <vector>

#include "state/NomesPilotos.hpp"
#include "frontend/NewChampionship.hpp"
#include "save/SaveFile.hpp"
#include "platform/app/Application.hpp"
#include "platform/app/Log.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/InputField.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/Toggle.hpp"
#include "state/GameState.hpp"
#include "state/PedidoDeCena.hpp"

namespace frontend {

namespace {
// The f suffixes matter: 194 / 255 in floats is about 0.76, while in integers it would be 0.
const glm::vec4 kErro{1.0f, 0.0f, 0.0f, 194.0f / 255.0f};
const glm::vec4 kRepouso{0.2f, 0.2f, 0.2f, 0.5f};
const glm::vec4 kEscolhido{1.0f, 1.0f, 1.0f, 1.0f};
const glm::vec4 kOutro{0.4f, 0.4f, 0.4f, 1.0f};

// An object that is missing, or has no audio source, is passed over silently.
void ligarFontes(plat::World& world, const char* objeto, bool ligado) {
  if (plat::GameObject* o = world.find(objeto))
    if (auto* a = o->getComponent<plat::AudioSource>()) a->setEnabled(ligado);
}
}  // namespace

std::string Inicio::caminhoDoSave() { return save::saveFilePath(engine().application()); }

void Inicio::start() {
  // The table of computer pilots must have at least as many entries as pilotosNome, which is 13.
  for (std::size_t i = 0; i < pilotosNome.size(); ++i)
    pilotosNome[i] = std::string(state::kNomesPilotosComputador[i]);
  if (gameObject().name() == "Load") {
    if (plat::GameObject* load = engine().world().find("Load"))
      if (auto* botao = load->getComponent<plat::Button>())
        botao->setInteractable(std::filesystem::exists(caminhoDoSave()));
  }
}

// Checks run in a fixed order and the first failure ends the call: blank name (0), name of a
// computer pilot (1), no pilot toggle on (2). A missing input field counts as a blank name. The
// shared state is filled before the scene is requested.
void Inicio::Iniciar() {
  plat::GameObject* campo = engine().world().find("InputField");
  auto* entrada = campo != nullptr ? campo->getComponent<plat::InputField>() : nullptr;
  const std::string texto = entrada != nullptr ? entrada->text() : std::string();
  if (texto.empty() || texto == " ") {
    startSequence(ErroNome(0), "ErroNome");
    return;
  }
  for (const std::string& nome : pilotosNome) {
    if (texto == nome) {
      startSequence(ErroNome(1), "ErroNome");
      return;
    }
  }
  const bool homem = man != nullptr && man->isOn();
  const bool mulher = wMan != nullptr && wMan->isOn();
  if (!homem && !mulher) {
    startSequence(ErroNome(2), "ErroNome");
    return;
  }
  // If both toggles were on, man would win and the picture would be "PlayerM".
  startNewChampionship(texto, homem ? "PlayerM" : "PlayerF");
  state::PedirCena(telaLoad, "Resultados");
}

// Shows the message in the placeholder for two seconds, then puts the prompt back. Codes 0 and 1
// discard the typed text; any other code returns it, since the name itself was acceptable.
plat::Sequence Inicio::ErroNome(std::int32_t i) {
  auto& s = state::shared();
  plat::GameObject* campo = engine().world().find("InputField");
  auto* entrada = campo != nullptr ? campo->getComponent<plat::InputField>() : nullptr;
  const char* mensagem = i == 0 ? "Insert Valid Name" : (i == 1 ? "Name Already Exists" : "Choose Pilot's Sex");
  const bool devolver = i != 0 && i != 1;
  // The shared nomeJogador holds the name during the wait, so this has to be read before the field
  // is emptied below.
  if (devolver && entrada != nullptr) s.Inicio.nomeJogador = entrada->text();
  if (entrada != nullptr) entrada->setText("");
  plat::GameObject* dica = engine().world().find("Placeholder");
  auto* placeholder = dica != nullptr ? dica->getComponent<plat::Text>() : nullptr;
  if (placeholder != nullptr) {
    placeholder->colour = kErro;
    placeholder->text = mensagem;
  }
  co_await plat::waitSeconds(2.0);
  if (devolver && entrada != nullptr) entrada->setText(s.Inicio.nomeJogador.value_or(""));
  if (placeholder != nullptr) {
    placeholder->text = "Name Your Pilot";
    placeholder->colour = kRepouso;
  }
}

// A missing file also gives true here; only a refused one gives false.
bool Inicio::Load() { return save::Load(caminhoDoSave()) != save::LoadOutcome::Refused; }

void Inicio::Continuar() {
  auto& s = state::shared();
  if (!Load()) return;
  // Written after Load, so these values hold whatever the file brought in. Unlike a new
  // championship, a continued one starts with qualify off.
  s.ResultadosScript.panelTabela = true;
  s.ResultadosScript.qualify = false;
  s.Inicio.carregou = true;
  // Load lets a missing file through, so this check is what stops the scene request in that case.
  if (!std::filesystem::exists(caminhoDoSave())) {
    plat::log::error("ERRO");
    return;
  }
  s.ResultadosScript.cAnuncio = 0;
  state::PedirCena(telaLoad, "Resultados");
}

void Inicio::Opcoes() {
  auto& s = state::shared();
  auto* toggle = gameObject().getComponent<plat::Toggle>();
  if (toggle == nullptr) return;
  const std::string& nome = gameObject().name();
  const bool ligado = toggle->isOn();
  if (nome == "Movimento") {
    s.Inicio.inverterC = ligado;
  } else if (nome == "Horizontal") {
    // Stored the opposite way round from "Movimento": toggle on gives inverterS false.
    s.Inicio.inverterS = !ligado;
  } else if (nome == "Musica") {
    s.Inicio.musica = ligado;
    if (plat::GameObject* m = engine().world().find("MusicaAmbiente"))
      if (auto* a = m->getComponent<plat::AudioSource>()) {
        // Music is paused and resumed, whereas "Som" enables or disables the audio sources
        // themselves.
        if (ligado)
          a->unPause();
        else
          a->pause();
      }
  } else if (nome == "Som") {
    s.Inicio.som = ligado;
    ligarFontes(engine().world(), "Main Camera", ligado);
    ligarFontes(engine().world(), "Aviao", ligado);
  }
}

void Inicio::Versao() {
  if (vers != nullptr) vers->text = std::string("Ver: ") + plat::Application::version();
}

// Brightens the toggle that is on and dims the other. With neither on, both keep their colours.
void Inicio::CorToggle() {
  if (wMan != nullptr && wMan->isOn()) {
    wMan->setNormalColour(kEscolhido);
    if (man != nullptr) man->setNormalColour(kOutro);
  } else if (man != nullptr && man->isOn()) {
    man->setNormalColour(kEscolhido);
    if (wMan != nullptr) wMan->setNormalColour(kOutro);
  }
}

}  // namespace frontend
