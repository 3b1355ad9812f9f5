// A race frame drawn by the scene renderer at 1280x720 on the offscreen driver,
// through the same window, event pump and renderer as the game, next to a frame of
// the same stack that only clears and swaps. Two worlds: the game's own race scene
// after a new championship, as `airrace --screenshot --scene AirRace` draws it (the
// frame a player sees), and a made-up course of 150 meshes (pylons along both lanes,
// loop rings, the skyline, the aeroplane), the tiled water, two particle effects and
// a canvas of 30 images and texts. Counters: draw calls and triangles of the frame,
// meshes in the world, heap allocations per frame.
//
// The target is a frame in 16.7 ms on two cores of software rendering:
//   LP_NUM_THREADS=2 taskset -c 0,1 scene_render_bench
#include <benchmark/benchmark.h>

#include <GLES3/gl3.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "game/Game.hpp"
#include "frontend/NewChampionship.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/particles/ParticleSystem.hpp"
#include "platform/render/Framebuffer.hpp"
#include "platform/render/components/Camera.hpp"
#include "platform/render/components/Material.hpp"
#include "platform/render/components/MeshRenderer.hpp"
#include "platform/render/components/SpriteRenderer.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "platform/window/AppLoop.hpp"
#include "state/GameState.hpp"
#include "diagnostics/AllocationCounter.hpp"

// Mesa's drivers leak at exit; LeakSanitizer would fail every run of this program.
extern "C" int __lsan_is_turned_off() { return 1; }

namespace {

constexpr int kPylonsPerLane = 50;
constexpr int kRings = 20;
constexpr int kSkyline = 29;
constexpr float kCameraX = 1500.0f;
// As many frames as a screenshot runs before it is taken.
constexpr int kRaceFrames = 120;

plat::EngineOptions options() {
  plat::EngineOptions o;
  const char* assets = std::getenv("AIRRACE_ASSETS");
  o.assetsFolder = assets != nullptr ? assets : AIRRACE_SOURCE_ASSETS;
  o.dataFolder = std::filesystem::temp_directory_path() / "airrace-scene-render-bench";
  o.seed = 1;
  return o;
}

plat::gfx::WindowSettings benchWindow() {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  plat::gfx::WindowSettings settings;
  settings.title = "scene render bench";
  settings.vsync = false;
  settings.resizable = false;
  return settings;
}

std::unique_ptr<plat::AppLoop> openApp(plat::Engine& engine) {
  std::string error;
  auto app = plat::AppLoop::open(engine, benchWindow(), error);
  if (!app) {
    std::fprintf(stderr, "scene_render_bench: %s\n", error.c_str());
    std::exit(1);
  }
  return app;
}

// The game's race scene on track 1 after a new championship, run for as many
// frames as a screenshot (each drawn and swapped, as the game does).
class GameRace {
 public:
  GameRace() : game_((state::resetToProgramStart(), frontend::startNewChampionship("Joana Conceição", "PlayerF"), options())) {
    state::shared().ResultadosScript.fase = 1;
    if (!game_.boot("AirRace")) {
      std::fprintf(stderr, "scene_render_bench: the race scene does not load\n");
      std::exit(1);
    }
    app_ = openApp(game_.engine());
    for (int i = 0; i < kRaceFrames; ++i) {
      app_->pumpEvents();
      app_->advance(1.0 / 60.0);
      app_->draw();
      app_->present();
    }
    glFinish();  // the frames above may still be queued
  }
  ~GameRace() {
    app_.reset();
    state::resetToProgramStart();
  }
  GameRace(const GameRace&) = delete;
  GameRace& operator=(const GameRace&) = delete;

  plat::AppLoop& app() { return *app_; }
  std::size_t meshes() { return game_.engine().renderables().meshes().size(); }

 private:
  game::Game game_;
  std::unique_ptr<plat::AppLoop> app_;
};

// A made-up course seen from the following camera, mid-race.
class RaceScene {
 public:
  RaceScene() : engine_(options(), plat::ComponentRegistry{}) {
    app_ = openApp(engine_);
    build();
    for (int i = 0; i < 120; ++i) app_->advance(1.0 / 60.0);  // the effects fill up
    meshes_ = engine_.renderables().meshes().size();
  }

  plat::AppLoop& app() { return *app_; }
  std::size_t meshes() const { return meshes_; }

 private:
  plat::MeshRenderer& mesh(const char* name, const char* shape, glm::vec3 at, glm::vec3 scale, plat::Material* material) {
    plat::GameObject& o = engine_.world().createObject(name);
    o.transform().setPosition(at);
    auto& r = o.addComponent<plat::MeshRenderer>();
    r.mesh = shape;
    r.meshScale = scale;
    r.sharedMaterial = material;
    return r;
  }

  plat::GameObject& ui(plat::GameObject& canvas, glm::vec2 position, glm::vec2 size) {
    plat::GameObject& o = engine_.world().createObject("Element", &canvas);
    auto& rect = o.addComponent<plat::RectTransform>();
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return o;
  }

  void build() {
    plat::World& world = engine_.world();
    plat::GameObject& eye = world.createObject("Main Camera");
    eye.transform().setPosition({kCameraX, 60.0f, -286.0f});
    eye.addComponent<plat::Camera>();

    red_.color = {1.0f, 0.32f, 0.18f, 1.0f};
    red_.mainTexture = "textures/pylon_red.png";
    blue_.color = {0.2f, 0.55f, 1.0f, 1.0f};
    blue_.mainTexture = "textures/pylon_blue.png";
    ring_.color = {1.0f, 0.85f, 0.3f, 1.0f};
    ring_.emission = 0.6f;
    skyline_.mainTexture = "textures/skyline1.png";
    for (int i = 0; i < kPylonsPerLane; ++i) {
      const float x = 150.0f * static_cast<float>(i);
      mesh("Pylon", "pylon", {x, 55.0f, 250.0f}, {18, 110, 18}, &red_);
      mesh("Pylon", "pylon", {x + 75.0f, 55.0f, 0.0f}, {18, 110, 18}, &blue_).material().setFloat(plat::Material::kBrightness, 0.7f);
    }
    for (int i = 0; i < kRings; ++i) {
      auto& r = mesh("Ring", "torus", {375.0f * static_cast<float>(i), 256.0f, 250.0f}, glm::vec3(55.0f), &ring_);
      r.meshRotation = {0, 90, 0};
    }
    for (int i = 0; i < kSkyline; ++i)
      mesh("Skyline", "box", {-1000.0f + 200.0f * static_cast<float>(i), 80.0f, 1400.0f}, {200, 160 + 20 * (i % 4), 10}, &skyline_);
    mesh("Aviao", "aeroplane", {kCameraX, 60.0f, 250.0f}, glm::vec3(3.0f), nullptr).transform().setEulerAngles({0, 90, 0});

    plat::GameObject& water = world.createObject("Agua");
    water.transform().setPosition({kCameraX, 0.0f, 1000.0f});
    water.transform().setEulerAngles({90, 0, 0});
    auto& sea = water.addComponent<plat::SpriteRenderer>();
    sea.texture = "textures/water.png";
    sea.size = {6000.0f, 3000.0f};
    sea.tiled = true;
    sea.tileSize = {60.0f, 60.0f};

    plat::GameObject& trail = world.createObject("Trail");
    trail.transform().setPosition({kCameraX - 6.0f, 60.0f, 250.0f});
    trail.transform().setEulerAngles({0, 270, 0});
    auto& smoke = trail.addComponent<plat::ParticleSystem>();
    smoke.emissionRate = 100.0f;
    smoke.startLifetime = 2.0f;
    smoke.startSpeed = 20.0f;
    smoke.startSize = 2.0f;
    smoke.endSize = 8.0f;
    smoke.startColour = {1, 1, 1, 0.8f};
    plat::GameObject& splash = world.createObject("Splash");
    splash.transform().setPosition({kCameraX + 100.0f, 0.0f, 250.0f});
    splash.transform().setEulerAngles({270, 0, 0});
    auto& spray = splash.addComponent<plat::ParticleSystem>();
    spray.emissionRate = 0.0f;
    spray.burst = 80;
    spray.duration = 1.0f;
    spray.startLifetime = 3.0f;
    spray.startSpeed = 30.0f;
    spray.gravity = {0, -9.8f, 0};
    spray.startColour = {0.8f, 0.9f, 1, 1};

    plat::GameObject& canvas = world.createObject("RaceCanvas");
    canvas.addComponent<plat::Canvas>();
    for (int i = 0; i < 15; ++i) {
      const glm::vec2 at{-560.0f + 80.0f * static_cast<float>(i), i % 2 == 0 ? 300.0f : -300.0f};
      ui(canvas, at, {70, 60}).addComponent<plat::Image>().colour = {0.1f, 0.1f, 0.1f, 0.6f};
      auto& text = ui(canvas, at + glm::vec2(0, i % 2 == 0 ? -50.0f : 50.0f), {76, 30}).addComponent<plat::Text>();
      text.text = i % 2 == 0 ? "+2s" : "01:23";
      text.alignment = plat::HorizontalAlignment::Centre;
      text.fontSize = 22;
      text.bold = i % 3 == 0;
    }
  }

  plat::Engine engine_;
  std::unique_ptr<plat::AppLoop> app_;
  plat::Material red_, blue_, ring_, skyline_;
  std::size_t meshes_ = 0;
};

// One window at a time: GL draws into the context made last, so opening one world
// closes the other. Owned by main and torn down before it returns: a world left to
// a global's destructor would run after the shared game state it writes to is gone.
class Worlds {
 public:
  ~Worlds() { close(); }

  GameRace& gameRace() {
    madeUpRace_.reset();
    if (!gameRace_) gameRace_ = std::make_unique<GameRace>();
    return *gameRace_;
  }
  RaceScene& madeUpRace() {
    gameRace_.reset();
    if (!madeUpRace_) madeUpRace_ = std::make_unique<RaceScene>();
    return *madeUpRace_;
  }
  void close() {
    gameRace_.reset();
    madeUpRace_.reset();
  }

 private:
  std::unique_ptr<GameRace> gameRace_;
  std::unique_ptr<RaceScene> madeUpRace_;
};

// glFinish after the swap: the frame counts once llvmpipe has drawn it.
void presentAndFinish(plat::AppLoop& app) {
  app.present();
  glFinish();
}

void clearAndSwap(benchmark::State& state, Worlds& worlds) {
  plat::AppLoop& app = worlds.gameRace().app();
  for (auto _ : state) {
    plat::gfx::framebuffer::begin(app.window().drawableSize(), glm::vec4(0.2f, 0.4f, 0.6f, 1.0f));
    presentAndFinish(app);
  }
}

template <typename World>
void drawFrames(benchmark::State& state, World& world) {
  plat::AppLoop& app = world.app();
  app.draw();  // glyphs, meshes and textures made on first use
  presentAndFinish(app);
  std::uint64_t allocations = 0;
  for (auto _ : state) {
    const std::uint64_t before = diagnostics::allocationCount();
    app.draw();
    presentAndFinish(app);
    allocations += diagnostics::allocationCount() - before;
  }
  const auto& drawn = app.renderer().lastFrame();
  GLint samples = 0;
  glGetIntegerv(GL_SAMPLES, &samples);
  state.counters["width"] = app.window().drawableSize().x;
  state.counters["height"] = app.window().drawableSize().y;
  state.counters["msaa_samples"] = samples;
  state.counters["draw_calls"] = drawn.drawCalls;
  state.counters["triangles"] = static_cast<double>(drawn.triangles);
  state.counters["meshes"] = static_cast<double>(world.meshes());
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  Worlds worlds;
  benchmark::RegisterBenchmark("BM_ClearAndSwap", [&](benchmark::State& s) { clearAndSwap(s, worlds); })
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime();
  benchmark::RegisterBenchmark("BM_GameRaceFrame", [&](benchmark::State& s) { drawFrames(s, worlds.gameRace()); })
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime();
  benchmark::RegisterBenchmark("BM_SceneRenderRaceFrame", [&](benchmark::State& s) { drawFrames(s, worlds.madeUpRace()); })
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  worlds.close();
  return 0;
}
