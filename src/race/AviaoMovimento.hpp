#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/core/Behaviour.hpp"
#include "platform/input/Input.hpp"

namespace plat {
class Animator;
class AudioSource;
class BoxCollider;
class Button;
class GameObject;
class ParticleSystem;
class RigidBody;
class SoundAsset;
class Text;
class Toggle;
enum class ShowResult;
}  // namespace plat

namespace race {

// The aeroplane's script, the spine of a race: flight (forward motion, pitch, lane
// changes, engine sound), the race clock and the course's referee (start gate,
// course limits, gate penalties, finish, water), the end of a run, and continue and
// retry. It is one class; its source is split by concern over several files.
class AviaoMovimento : public plat::Behaviour {
 public:
  // Flight.
  plat::Animator* anim = nullptr;
  float posz = 0.0f;
  plat::RigidBody* rb = nullptr;
  float velInclinacao = 1.7f;
  bool posNormal = true;
  bool invertido = false;
  float poZ = 0.0f;
  float poY = 0.0f;
  bool rodando = false;

  // Race interface, set in the scene.
  plat::Text* gameOver1 = nullptr;
  plat::GameObject* tempo = nullptr;
  plat::GameObject* tempoPen = nullptr;
  plat::Text* tempoPenalty = nullptr;
  plat::Text* tempoFinal = nullptr;
  plat::GameObject* calculoTempo = nullptr;
  plat::GameObject* continuar = nullptr;
  plat::GameObject* reiniciar = nullptr;
  plat::GameObject* reiniciarPause = nullptr;
  plat::GameObject* pause = nullptr;
  plat::GameObject* telaLoad = nullptr;
  plat::GameObject* tutorialUm = nullptr;
  plat::GameObject* telaContagem = nullptr;
  plat::Text* contagem = nullptr;
  plat::Toggle* invertOpc = nullptr;
  plat::Toggle* swipeHorizontal = nullptr;
  plat::Toggle* swipeVertical = nullptr;
  plat::Toggle* musica = nullptr;
  plat::Toggle* som = nullptr;
  // What the race shows only while it runs (clock, penalty line, pitch control, lane
  // arrows): gone once the end-of-run panel shows.
  std::vector<plat::GameObject*> hudCorrida;

  // Course, set in the scene (inicio is found by name).
  plat::BoxCollider* limiteInicio = nullptr;
  plat::GameObject* inicio = nullptr;
  plat::GameObject* limitesFora = nullptr;
  plat::GameObject* limitesDentro = nullptr;
  plat::BoxCollider* limiteFim = nullptr;
  plat::GameObject* agua = nullptr;
  plat::ParticleSystem* pAgua = nullptr;
  plat::SoundAsset* splash = nullptr;
  plat::AudioSource* susto = nullptr;

  bool coroutRodando = false;
  bool bateu = false;
  bool saiuLimite = false;
  std::int32_t c = 0;

  void start() override;
  void update() override;
  void fixedUpdate() override;
  void lateUpdate() override;
  void onTriggerExit(plat::Collider& other) override;
  void onTriggerEnter(plat::Collider& other) override;

  // Bound to the continue and retry buttons.
  void Continuar();
  void Reiniciar();
  void HandleShowResult(plat::ShowResult result);

  // Flight.
  // Flies on along the heading `frente`, read from the rotation this frame.
  void Movimento(const glm::vec3& frente);
  void Inclinacao();
  void MovLateral();
  plat::Sequence MoverLateral3D(float poz);
  void ReguladorSom();

  // Clock and course.
  void Contador();
  plat::Sequence ContagemLimite();
  void BateuAgua();

  // End of a run.
  plat::Sequence FimTempo(bool agua);
  plat::Sequence AdcPenalty();
  plat::Sequence RotacaoNoFim();
  plat::Sequence VelFim();

 private:
  // The nose's angle about x and the heading, as read from the rotation, kept with the
  // rotation (x, y, z, w) they were read from: with no pitch asked for, or no fixed step
  // in the frame, the rotation is the same to the bit, and so would they be.
  struct Atitude {
    glm::vec4 rotacao{0.0f};
    float angleX = 0.0f;
    glm::vec3 frente{0.0f};
    bool lida = false;
  };
  const Atitude& atitude();
  Atitude atitude_;

  // The last pitch turn made, with the angle it was made for: the stick often holds
  // still from one fixed step to the next, and the same angle makes the same turn.
  // It starts as the turn by +0 degrees, which eulerToQuat makes the exact identity.
  struct Giro {
    float graus = 0.0f;
    glm::vec4 rotacao{0.0f, 0.0f, 0.0f, 1.0f};  // x, y, z, w
  };
  Giro giro_;

  // The pitch axis, found by name on the first fixed step that reads it.
  plat::Input::AxisSlot eixoVertical_;
  bool eixoAchado_ = false;

  // The retry buttons of reiniciar and reiniciarPause, found in start.
  plat::Button* botaoReiniciar_ = nullptr;
  plat::Button* botaoReiniciarPause_ = nullptr;
  void tiqueFinal();
  void naoTerminou();
  void fimDeCorrida();
  void esperarTutorial();
  void mostrarPainelFinal();
  void textoRelogio(plat::Text* texto, const char* antes, const char* depois);
  void atualizarBotaoReiniciar(plat::GameObject* botao, plat::Button* button);
  void pedirCena(const char* cena);
};

}  // namespace race
