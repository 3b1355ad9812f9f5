/*
 * Drives the "Inicio" scene with taps, typed text and stepped frames, then compares its widgets
 * and the shared game state the scene writes. The fixture's constructor opens the scene, so a test
 * body starts on an open menu; a test that needs a fresh start opens it again. Objects are found
 * by their path under roots such as "Canvas", so renaming one in a scene breaks the tests here.
 * The later tests follow the way out to the results, back from the race, and the layout of both
 * scenes.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "frontend/GameFlowFixture.hpp"
#include "save/SaveCodec.hpp"
#include "save/SaveFixtures.hpp"
#include "platform/app/Application.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/CanvasTree.hpp"
#include "platform/ui/InputField.hpp"
#include "platform/ui/Utf8.hpp"
#include "save/SaveRules.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/Toggle.hpp"

namespace {

// The colours are compared exactly, without tolerance, so each channel must be the very float the
// scene uses; this alpha is about 0.761.
const glm::vec4 kErrorColour{1.0f, 0.0f, 0.0f, 194.0f / 255.0f};
const glm::vec4 kHintColour{0.2f, 0.2f, 0.2f, 0.5f};
const glm::vec4 kChosen{1.0f, 1.0f, 1.0f, 1.0f};
const glm::vec4 kOther{0.4f, 0.4f, 0.4f, 1.0f};

// The accessors look the component up at each call and keep no reference, so they still serve
// after a test has opened the scene again.
class MenuSceneTest : public flowtest::GameFlowFixture {
 protected:
  MenuSceneTest() { openScene("Inicio"); }

  plat::Text& hint() const { return component<plat::Text>("Canvas/InputField/Placeholder"); }
  plat::InputField& entry() const { return component<plat::InputField>("Canvas/InputField"); }
  plat::Toggle& toggle(const std::string& name) const { return component<plat::Toggle>("Canvas/" + name); }
};

// Both cannot be reached by tapping, since the toggles switch each other off; the test sets it
// directly.
enum class Pilot { None, Male, Female, Both };

struct NameCase {
  const char* typed;
  Pilot pilot;
  const char* message;  // null: accepted
  // Read only when message is null, and must then not be null itself, as a state::Text is built
  // from it.
  const char* sexo;
};

TEST_F(MenuSceneTest, TheStartButtonChecksTheNameAndThePilot) {
  // Neighbouring cases mark the limits: one space is refused but two pass, and "Smith" and "Novák"
  // are taken while "smith" and "Novak" are free, so case and accents count. With both pilots on,
  // the male one wins.
  const std::vector<NameCase> cases = {
      {"", Pilot::Male, "Insert Valid Name", nullptr},
      {" ", Pilot::Male, "Insert Valid Name", nullptr},
      {"  ", Pilot::Male, nullptr, "PlayerM"},
      {"Smith", Pilot::Male, "Name Already Exists", nullptr},
      {"Novák", Pilot::Female, "Name Already Exists", nullptr},
      {"smith", Pilot::Female, nullptr, "PlayerF"},
      {"Novak", Pilot::Male, nullptr, "PlayerM"},
      {"Ace", Pilot::None, "Choose Pilot's Sex", nullptr},
      {"Ace", Pilot::Both, nullptr, "PlayerM"},
  };
  for (const NameCase& c : cases) {
    SCOPED_TRACE(std::string("name \"") + c.typed + "\"");
    // An accepted case leaves nomeCena set to "Resultados"; the refused case after it expects no
    // value there, so each case starts from reset state.
    state::resetToProgramStart();
    openScene("Inicio");
    entry().setText(c.typed);
    if (c.pilot == Pilot::Male) tap("Canvas/PilotoM");
    if (c.pilot == Pilot::Female) tap("Canvas/PilotoF");
    if (c.pilot == Pilot::Both) {
      // Set without notifying, so the pair's own handling does not run and turn the first toggle
      // off again.
      toggle("PilotoM").setIsOnWithoutNotify(true);
      toggle("PilotoF").setIsOnWithoutNotify(true);
    }
    tap("Canvas/Iniciar");

    if (c.message == nullptr) {
      EXPECT_EQ(s().Inicio.nomeCena, state::Text("Resultados"));
      EXPECT_EQ(s().Inicio.nomeJogador, state::Text(c.typed));
      EXPECT_EQ(s().Inicio.sexo, state::Text(c.sexo));
      EXPECT_EQ(s().ResultadosScript.fase, 1);
      EXPECT_TRUE(s().ResultadosScript.qualify && s().ResultadosScript.panelTabela);
      EXPECT_TRUE(shown("TelaLoad"));
      continue;
    }
    EXPECT_EQ(hint().text, c.message);
    EXPECT_EQ(hint().colour, kErrorColour);
    EXPECT_EQ(entry().text(), "") << "the entry empties so that the hint shows";
    EXPECT_FALSE(s().Inicio.nomeCena.has_value());
    // At 60 frames a second, 110 frames are 1.83 s and the 12 more make 2.03 s, so the two checks
    // stand on either side of the 2 s mark.
    frames(110);
    EXPECT_EQ(hint().text, c.message) << "still shown before 2 s";
    frames(12);
    EXPECT_EQ(hint().text, "Name Your Pilot");
    EXPECT_EQ(hint().colour, kHintColour);
    // Only a missing pilot is a refusal that does not blame the name, so only then does the typed
    // text return to the entry.
    const bool givenBack = c.pilot == Pilot::None;
    EXPECT_EQ(entry().text(), givenBack ? c.typed : "");
    if (givenBack) {
      EXPECT_EQ(s().Inicio.nomeJogador, state::Text(c.typed));
    }
  }
}

// The save file refuses names the entry could never have typed; whatever it takes,
// however long or odd, the file of that championship loads.
TEST_F(MenuSceneTest, EveryNameTheEntryTakesIsOneTheSaveFileLoads) {
  EXPECT_EQ(entry().characterLimit(), static_cast<std::int32_t>(save::kMaxNameLetters));
  // Mixes control characters, accents and an emoji, and runs past the limit. A hex escape swallows
  // every hex digit after it, so the character following \x01 or \x85 must not be one.
  typeName("\x01Ñandú\t Zé\xC2\x85 Ålvarez-García 🛩\n and more letters");
  // Letters, not bytes: Ñ alone takes two bytes in UTF-8.
  EXPECT_EQ(plat::utf8::letterCount(entry().text()), save::kMaxNameLetters);
  tap("Canvas/PilotoF");
  tap("Canvas/Iniciar");
  ASSERT_EQ(s().Inicio.nomeJogador, state::Text(entry().text()));
  const auto broken = save::brokenRule(save::Data::from(s()));
  // The message is only evaluated when the check fails, so broken holds a value whenever it is
  // dereferenced.
  EXPECT_FALSE(broken) << *broken;
}

TEST_F(MenuSceneTest, ThePilotTogglesAreAPairAndShowTheChoiceInTheirColours) {
  EXPECT_FALSE(toggle("PilotoM").isOn() || toggle("PilotoF").isOn()) << "no pilot is chosen at first";
  tap("Canvas/PilotoF");
  EXPECT_TRUE(toggle("PilotoF").isOn());
  EXPECT_EQ(toggle("PilotoF").colours().normal, kChosen);
  EXPECT_EQ(toggle("PilotoM").colours().normal, kOther);
  tap("Canvas/PilotoM");
  EXPECT_TRUE(toggle("PilotoM").isOn());
  EXPECT_FALSE(toggle("PilotoF").isOn());
  EXPECT_EQ(toggle("PilotoM").colours().normal, kChosen);
  EXPECT_EQ(toggle("PilotoF").colours().normal, kOther);
}

TEST_F(MenuSceneTest, OptionTogglesSetTheOptionsAndTheSoundSources) {
  frame();
  plat::AudioSource& music = component<plat::AudioSource>("MusicaAmbiente");
  plat::AudioSource& camera = component<plat::AudioSource>("Main Camera");
  // Asserted first, because a source that never played would pass the "stopped" check below for
  // nothing.
  ASSERT_TRUE(music.isPlaying());

  tap("Canvas/Movimento");
  EXPECT_TRUE(s().Inicio.inverterC);
  tap("Canvas/Movimento");
  EXPECT_FALSE(s().Inicio.inverterC);

  // This toggle works in the opposite sense to its option: on means inverterS is false, so the
  // first tap, which turns it off, sets the flag.
  ASSERT_TRUE(toggle("Horizontal").isOn()) << "horizontal swipes by default";
  tap("Canvas/Horizontal");
  EXPECT_TRUE(s().Inicio.inverterS);
  tap("Canvas/Horizontal");
  EXPECT_FALSE(s().Inicio.inverterS);

  tap("Canvas/Musica");
  EXPECT_FALSE(s().Inicio.musica);
  EXPECT_FALSE(music.isPlaying());
  tap("Canvas/Musica");
  EXPECT_TRUE(s().Inicio.musica);
  EXPECT_TRUE(music.isPlaying());

  tap("Canvas/Som");
  EXPECT_FALSE(s().Inicio.som);
  EXPECT_FALSE(camera.enabled());
  tap("Canvas/Som");
  EXPECT_TRUE(s().Inicio.som);
  EXPECT_TRUE(camera.enabled());
}

TEST_F(MenuSceneTest, TheVersionLabelShowsWhenTheMenuOpens) {
  EXPECT_EQ(component<plat::Text>("Canvas/Versao").text, std::string("Ver: ") + plat::Application::version());
}

TEST_F(MenuSceneTest, TheLoadButtonCanBePressedOnlyWithASaveFile) {
  EXPECT_FALSE(component<plat::Button>("Canvas/Load").interactable());
  const auto bytes = save::encodeSave(savetest::otherChampionship());
  ASSERT_TRUE(bytes.ok());
  std::filesystem::create_directories(savePath().parent_path());
  savetest::writeBytes(savePath().string(), bytes.bytes);
  // The file was written while the menu was open, so the scene is opened again before the button
  // is expected to respond to it.
  openScene("Inicio");
  EXPECT_TRUE(component<plat::Button>("Canvas/Load").interactable());
  tap("Canvas/Load");
  EXPECT_EQ(s().Inicio.nomeJogador, state::Text("Ana"));
  EXPECT_EQ(s().Inicio.nomeCena, state::Text("Resultados"));
  EXPECT_TRUE(s().Inicio.carregou);
}

TEST_F(MenuSceneTest, TheLoadingBarRunsAheadOfTheLoadUntilTheSceneOpens) {
  entry().setText("Ace");
  tap("Canvas/PilotoM");
  tap("Canvas/Iniciar");
  plat::Slider& bar = component<plat::Slider>("TelaLoad/Fundo/Barra");
  std::vector<float> values;
  // Each pass sleeps at least 1 ms, so the cap gives the load three seconds or more of real time,
  // and the loop still ends if the scene never opens.
  for (int i = 0; i < 3000 && engine->scenes().activeSceneName() == "Inicio"; ++i) {
    frame();
    // The bar belongs to the menu scene, so it is read only while the load is on and that scene
    // still stands.
    if (engine->scenes().loading()) values.push_back(bar.value());
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_EQ(engine->scenes().activeSceneName(), "Resultados");
  // With no samples the loop below would check nothing and pass.
  ASSERT_FALSE(values.empty());
  for (std::size_t i = 0; i < values.size(); ++i) {
    EXPECT_GE(values[i], 0.1f) << "frame " << i << " of the load";
    if (i > 0) {
      EXPECT_GE(values[i], values[i - 1]);
    }
  }
}

TEST_F(MenuSceneTest, TheRaceBackButtonClearsTheRoundAndRaceFlagsButKeepsTheTrack) {
  engine->scenes().loadNow("AirRace");
  frame();
  auto& r = s().ResultadosScript;
  // The fields to be cleared first get values other than the cleared ones, so the checks show that
  // leaving the race reset them; fase and pausado must come through unchanged.
  r.fase = 5;
  r.round14 = r.round8 = r.round4 = r.qualify = r.novoRound = true;
  s().CameraScript.comecarSom = s().CameraScript.animCamera = true;
  s().PylonManobra8Script.passouEmbaixo = s().PylonScript.passou = true;
  s().AviaoMovimento.ponto = 7;
  s().AviaoMovimento.velocidade = 160.0f;
  s().PauseScript.pausado = true;

  tap("Canvas/Voltar");
  waitForScene("Inicio");
  EXPECT_FALSE(r.round14 || r.round8 || r.round4 || r.qualify || r.novoRound);
  EXPECT_FALSE(s().CameraScript.comecarSom || s().CameraScript.animCamera);
  EXPECT_FALSE(s().PylonManobra8Script.passouEmbaixo || s().PylonScript.passou);
  EXPECT_EQ(s().AviaoMovimento.ponto, 0);
  EXPECT_EQ(s().AviaoMovimento.velocidade, 0.0f);
  EXPECT_EQ(r.fase, 5);
  EXPECT_TRUE(s().PauseScript.pausado) << "left to the pause menu";
}

// Walks depth first and appends to out without clearing it, so one list can gather several roots.
// An inactive object ends the walk for its whole subtree.
void collectControls(plat::GameObject& o, std::vector<plat::GameObject*>& out) {
  if (!o.activeInHierarchy()) return;
  if (o.getComponent<plat::Selectable>() != nullptr) out.push_back(&o);
  for (plat::GameObject* child : o.children()) collectControls(*child, out);
}

TEST_F(MenuSceneTest, EveryControlOfBothScenesIsOnScreenAndBigEnoughForAFinger) {
  for (const char* scene : {"Inicio", "Resultados"}) {
    SCOPED_TRACE(scene);
    openScene(scene);
    frame();
    std::vector<plat::GameObject*> controls;
    for (plat::GameObject* root : engine->world().roots()) collectControls(*root, controls);
    EXPECT_GE(controls.size(), 2u);
    for (plat::GameObject* c : controls) {
      const plat::UiNodeRef at = engine->ui().locate(*c);
      ASSERT_TRUE(at) << c->path();
      const plat::Rect r = at.tree->node(at.node).placement.screenRect();
      EXPECT_GE(r.size().y, 48.0f) << c->path();
      EXPECT_GE(r.min.x, 0.0f) << c->path();
      EXPECT_GE(r.min.y, 0.0f) << c->path();
      EXPECT_LE(r.max.x, 1280.0f) << c->path();
      EXPECT_LE(r.max.y, 720.0f) << c->path();
      // A finger on the middle must reach the control itself: a rectangle from (100, 600) to (300,
      // 660) is probed at (200, 630).
      EXPECT_EQ(engine->ui().pointerHandlerAt((r.min + r.max) * 0.5f), c) << "something lies over " << c->path();
    }
  }
}

}  // namespace
