// Race frames drawn by the scene renderer on the offscreen driver, through the same
// window, event pump and renderer as the game, each beside a frame of the same stack
// that only clears and swaps at the same size in the same run. Two kinds of world:
// the game's own race scene on each of the eight real tracks, flown by the clean
// autopilot to the middle of the race (the frame a player sees most, with the
// course, the aeroplane, its trail and the race interface on show), at 1280x720 and
// at 2340x1080 (a common phone); and a made-up course of 150 meshes (pylons along
// both lanes, loop rings, the skyline, the aeroplane), the tiled water, two particle
// effects and a canvas of 30 images and texts. The phone's race frames, whose world
// starts at a third each way, are drawn a second time with the world at full
// resolution, for what the scaled world saves, and a third time at a half, the finest
// step the adaptive world takes there while frames have room.
// Times are wall time and the process's processor time (the driver's threads
// included). Counters: the drawable and the size
// the world was drawn at, draw calls and triangles of the frame, meshes in the
// world, heap allocations per frame.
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

#include "autopilot/Autopilot.hpp"
#include "game/Game.hpp"
#include "game/GameMeshes.hpp"
#include "frontend/NewChampionship.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/core/World.hpp"
#include "platform/engine/EngineOptions.hpp"
#include "platform/render/components/RenderRegistry.hpp"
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
#include "support/BenchEngine.hpp"
#include "diagnostics/AllocationCounter.hpp"

// Mesa's drivers leak at exit; LeakSanitizer would fail every run of this program.
extern "C" int __lsan_is_turned_off() { return 1; }

namespace {

constexpr int kPylonsPerLane = 50;
constexpr int kRings = 20;
constexpr int kSkyline = 29;
constexpr float kCameraX = 1500.0f;
// Twenty seconds into the race: past the intro and the first gates on every track.
constexpr int kMidRaceFrames = 1200;
constexpr glm::ivec2 kDesktop{1280, 720};
constexpr glm::ivec2 kPhone{2340, 1080};

plat::EngineOptions options() { return bench::gameContentOptions("airrace-scene-render-bench"); }

plat::gfx::WindowSettings benchWindow(glm::ivec2 size, const plat::gfx::WorldResolution& world) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  plat::gfx::WindowSettings settings;
  settings.title = "scene render bench";
  settings.size = size;
  settings.world = world;
  settings.vsync = false;
  settings.resizable = false;
  return settings;
}

std::unique_ptr<plat::AppLoop> openApp(plat::Engine& engine, glm::ivec2 size,
                                       const plat::gfx::WorldResolution& world = {}) {
  std::string error;
  auto app = plat::AppLoop::open(engine, benchWindow(size, world), error);
  if (!app) {
    std::fprintf(stderr, "scene_render_bench: %s\n", error.c_str());
    std::exit(1);
  }
  return app;
}

// The game's race scene on one track after a new championship, flown by the clean
// autopilot to the middle of the race; the frames on the way run without drawing.
// How finely a race's world is drawn: where the window's limits start it, at the
// drawable's full resolution, or at the finest fraction the limits allow a scaled world.
enum class WorldDrawn { AtLimits, Full, FinestScaled };

plat::gfx::WorldResolution resolutionOf(WorldDrawn drawn) {
  switch (drawn) {
    case WorldDrawn::AtLimits: return {};
    case WorldDrawn::Full: return plat::gfx::WorldResolution::ofHeight(0);
    case WorldDrawn::FinestScaled: {
      plat::gfx::WorldResolution finest;
      finest.leastHeight = 0;
      return finest;
    }
  }
  return {};
}

class GameRace {
 public:
  GameRace(int track, glm::ivec2 size, WorldDrawn drawn)
      : track_(track),
        size_(size),
        drawn_(drawn),
        game_((state::resetToProgramStart(), frontend::startNewChampionship("Joana Conceição", "PlayerF"), options())) {
    state::shared().ResultadosScript.fase = track;
    if (!game_.boot("AirRace")) {
      std::fprintf(stderr, "scene_render_bench: the race scene does not load\n");
      std::exit(1);
    }
    app_ = openApp(game_.engine(), size, resolutionOf(drawn));
    autopilot::Autopilot pilot(autopilot::Profile::Clean);
    for (int i = 0; i < kMidRaceFrames; ++i) {
      app_->pumpEvents();
      pilot.beforeFrame(game_.engine());
      app_->advance(1.0 / 60.0);
    }
  }
  ~GameRace() {
    app_.reset();
    state::resetToProgramStart();
  }
  GameRace(const GameRace&) = delete;
  GameRace& operator=(const GameRace&) = delete;

  bool is(int track, glm::ivec2 size, WorldDrawn drawn) const {
    return track_ == track && size_ == size && drawn_ == drawn;
  }
  plat::AppLoop& app() { return *app_; }
  std::size_t meshes() { return game_.engine().renderables().meshes().size(); }

 private:
  int track_;
  glm::ivec2 size_;
  WorldDrawn drawn_;
  game::Game game_;
  std::unique_ptr<plat::AppLoop> app_;
};

// A made-up course seen from the following camera, mid-race.
class RaceScene {
 public:
  RaceScene() : engine_(options(), plat::ComponentRegistry{}, game::makeMeshRegistry()) {
    app_ = openApp(engine_, kDesktop);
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
    rect.setAnchoredPosition(position);
    rect.setSizeDelta(size);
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

  GameRace& gameRace(int track, glm::ivec2 size, WorldDrawn drawn = WorldDrawn::AtLimits) {
    madeUpRace_.reset();
    if (!gameRace_ || !gameRace_->is(track, size, drawn)) {
      gameRace_.reset();
      gameRace_ = std::make_unique<GameRace>(track, size, drawn);
    }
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

// The window of track 1's race: the same size, context and driver as the frames it is read beside.
void clearAndSwap(benchmark::State& state, Worlds& worlds, glm::ivec2 size) {
  plat::AppLoop& app = worlds.gameRace(1, size).app();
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
  state.counters["world_width"] = drawn.worldSize.x;
  state.counters["world_height"] = drawn.worldSize.y;
  state.counters["msaa_samples"] = samples;
  state.counters["draw_calls"] = drawn.drawCalls;
  state.counters["triangles"] = static_cast<double>(drawn.triangles);
  state.counters["meshes"] = static_cast<double>(world.meshes());
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}

// The eight tracks' race frames at this size, drawn so.
void raceFrames(Worlds& worlds, const std::string& name, glm::ivec2 size, WorldDrawn drawn) {
  const std::string at = "/" + std::to_string(size.x) + "x" + std::to_string(size.y);
  for (int track = 1; track <= 8; ++track)
    benchmark::RegisterBenchmark((name + "/track" + std::to_string(track) + at).c_str(),
                                 [&worlds, track, size, drawn](benchmark::State& s) { drawFrames(s, worlds.gameRace(track, size, drawn)); })
        ->Unit(benchmark::kMillisecond)
        ->MeasureProcessCPUTime()
        ->UseRealTime();
}

}  // namespace

// Each size's clear and swap first, then its race frames on the eight tracks, so that
// a ratio is read from neighbouring runs of the same window.
int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  Worlds worlds;
  for (glm::ivec2 size : {kDesktop, kPhone}) {
    const std::string at = "/" + std::to_string(size.x) + "x" + std::to_string(size.y);
    benchmark::RegisterBenchmark(("BM_ClearAndSwap" + at).c_str(),
                                 [&worlds, size](benchmark::State& s) { clearAndSwap(s, worlds, size); })
        ->Unit(benchmark::kMillisecond)
        ->MeasureProcessCPUTime()
        ->UseRealTime();
    raceFrames(worlds, "BM_GameRaceFrame", size, WorldDrawn::AtLimits);
  }
  // The phone's frames again with the world at the drawable's full resolution: what the
  // scaled world saves; and at a half, the finest step a phone's loop tries with room
  // to spare: what a third saves.
  raceFrames(worlds, "BM_GameRaceFrameFullResolution", kPhone, WorldDrawn::Full);
  raceFrames(worlds, "BM_GameRaceFrameHalfWorld", kPhone, WorldDrawn::FinestScaled);
  benchmark::RegisterBenchmark("BM_SceneRenderRaceFrame", [&worlds](benchmark::State& s) { drawFrames(s, worlds.madeUpRace()); })
      ->Unit(benchmark::kMillisecond)
      ->MeasureProcessCPUTime()
      ->UseRealTime();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  worlds.close();
  return 0;
}
