/*
 * Runs the menu and results scenes in an engine that tests step one frame at a time. The
 * constructor builds a temporary assets folder and starts the program; after that a test opens a
 * scene, acts through tap, typeName or finishRace, and reads back the panels or the saved record.
 * Object paths are looked up in the world as it is loaded now, so they resolve only while their
 * scene is open. A failed ASSERT in these helpers ends the helper, not the test that called it.
 */
#include "frontend/GameFlowFixture.hpp"

#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

#include "save/SaveCodec.hpp"
#include "save/SaveFile.hpp"
#include "save/SaveFixtures.hpp"
#include "game/GameComponents.hpp"
#include "platform/ui/CanvasTree.hpp"
#include "platform/ui/InputField.hpp"
#include "state/PedidoDeCena.hpp"
#include "platform/ads/RewardedVideo.hpp"
#include "platform/core/Owned.hpp"
#include "platform/app/Application.hpp"
#include "platform/core/World.hpp"
#include "platform/input/Input.hpp"
#include "platform/scene/SceneManager.hpp"
#include "platform/ui/UiSystem.hpp"
#include "platform/engine/EngineOptions.hpp"

namespace flowtest {

namespace {
// The race's loading screen and its back-to-menu button.
const char* kRaceStub = R"({"name": "AirRace", "objects": [
  {"name": "Main Camera", "components": [{"type": "Camera"}, {"type": "AudioSource", "clip": "audio/click.ogg"}]},
  {"name": "Canvas", "components": [{"type": "Canvas", "referenceResolution": [1280, 720]},
                                    {"type": "Voltar", "telaLoad": "TelaLoad"}],
   "children": [{"prefab": "MenuButton", "name": "Voltar",
                 "components": [{"type": "Button", "onClick": [{"target": "Canvas", "component": "Voltar", "method": "BotaoVoltar"}]}]}]},
  {"prefab": "TelaLoad"}]})";

// At 1 ms of sleep per frame this waits at least three real seconds before giving up.
constexpr int kSceneChangeFrames = 3000;
}  // namespace

GameFlowFixture::GameFlowFixture() {
  const std::filesystem::path source = AIRRACE_SOURCE_ASSETS;
  const std::filesystem::path assets = temp.path() / "assets";
  std::filesystem::create_directories(assets / "scenes");
  // scenes stays a real folder while its siblings are links, so the stub written below lands in
  // the temporary tree and not in the source assets.
  for (const auto& entry : std::filesystem::directory_iterator(source))
    if (entry.path().filename() != "scenes") std::filesystem::create_directory_symlink(entry.path(), assets / entry.path().filename());
  for (const char* scene : {"Inicio.json", "Resultados.json"})
    std::filesystem::create_symlink(source / "scenes" / scene, assets / "scenes" / scene);
  temp.write("assets/scenes/AirRace.json", kRaceStub);
  startProgram();
}

GameFlowFixture::~GameFlowFixture() {
  // Goes first, so whatever components write to the shared state while being destroyed is wiped by
  // the reset.
  engine.reset();
  state::resetToProgramStart();
}

void GameFlowFixture::startProgram(std::uint64_t seed) {
  // Destroys the old engine before the new one is built; the assignment below alone would have
  // both alive at once.
  engine.reset();
  state::resetToProgramStart();
  plat::EngineOptions o;
  o.assetsFolder = temp.path() / "assets";
  o.dataFolder = temp.path() / "data";
  o.seed = seed;
  engine = std::make_unique<plat::Engine>(o, game::makeComponentRegistry());
  auto provider = plat::makeOwned<testsupport::FakeRewardedVideo>();
  // Borrowed pointer: ownership moves to the engine on the next line, so ads must not be used once
  // that engine is gone.
  ads = provider.get();
  engine->setRewardedVideo(std::move(provider));
}

void GameFlowFixture::openScene(const std::string& name) {
  ASSERT_TRUE(engine->scenes().loadNow(name)) << name;
  frame();
}

void GameFlowFixture::frame() { engine->frame(kFrame); }

void GameFlowFixture::frames(int n) {
  for (int i = 0; i < n; ++i) frame();
}

void GameFlowFixture::waitForScene(const std::string& name) {
  for (int i = 0; i < kSceneChangeFrames; ++i) {
    frame();
    if (engine->scenes().activeSceneName() == name && !engine->scenes().loading()) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  FAIL() << "the scene " << name << " never opened; active: " << engine->scenes().activeSceneName();
}

plat::GameObject& GameFlowFixture::object(const std::string& path) const {
  plat::GameObject* o = engine->world().findByPath(path);
  // Throws because ASSERT works only in functions returning void.
  if (o == nullptr) throw std::runtime_error("no object " + path + " in " + engine->scenes().activeSceneName());
  return *o;
}

void GameFlowFixture::tap(const std::string& path) {
  frame();  // the interface lays out what the last frame's code changed
  const plat::UiNodeRef at = engine->ui().locate(object(path));
  ASSERT_TRUE(at) << path << " is not on a canvas";
  const plat::Rect r = at.tree->node(at.node).placement.screenRect();
  const glm::vec2 middle = (r.min + r.max) * 0.5f;
  // Without this check a panel covering the control would take the touch, and the test would fail
  // later for no clear reason.
  ASSERT_EQ(engine->ui().pointerHandlerAt(middle), &object(path)) << "something lies over " << path;
  engine->input().pointerDown(0, middle);
  frame();
  // Down and up fall in separate frames, so the interface sees a press and then a release.
  engine->input().pointerUp(0, middle);
  frame();
}

void GameFlowFixture::typeName(const std::string& name) {
  tap("Canvas/InputField");
  engine->input().textInput(name);
  frame();
}

void GameFlowFixture::finishRace(std::int32_t tempoTotal, bool desq) {
  ASSERT_EQ(engine->scenes().activeSceneName(), "AirRace");
  auto& a = s().AviaoMovimento;
  a.desq = desq;
  // 83456 ms splits into 1 min, 23 s and 456 ms; tempoTotal is rebuilt from the parts below as 456
  // + 23000 + 60000.
  a.min = tempoTotal / 60000;
  a.sec = (tempoTotal % 60000) / 1000;
  a.mil = static_cast<float>(tempoTotal % 1000);
  // What the race's continue does before it requests the results.
  s().CameraScript.comecarSom = false;
  a.ponto = 0;
  s().CameraScript.animCamera = false;
  s().PylonScript.passou = false;
  a.tempoTotal = static_cast<std::int32_t>(a.mil) + a.sec * 1000 + a.min * 60000;
  state::PedirCena(&object("TelaLoad"), "Resultados");
  waitForScene("Resultados");
}

void GameFlowFixture::pressContinue() { tap("Canvas/Continuar"); }

std::string GameFlowFixture::panels() const {
  std::string out;
  // The order of this list fixes the order in the text, so pT comes last.
  for (const char* p : {"pR14", "pR8", "pR4", "pRR", "pT"}) {
    if (!shown(std::string("Canvas/") + p)) continue;
    if (!out.empty()) out += "+";
    out += p;
  }
  return out;
}

std::filesystem::path GameFlowFixture::savePath() const { return save::saveFilePath(engine->application()); }

save::Data GameFlowFixture::savedRecord() const {
  const std::vector<std::uint8_t> bytes = savetest::readBytes(savePath().string());
  // Goes through the save decoder, so a file it refuses fails the test with the decoder's own
  // reason.
  save::DataResult r = save::decodeSave(bytes);
  if (!r.data) throw std::runtime_error("the save file was refused: " + r.error);
  return *r.data;
}

}  // namespace flowtest
