// One frame of the race at 1280x720 on the offscreen driver: sky, N lit meshes
// (pylons, rings, aeroplanes), the water sprite, two particle effects, a UI
// batch of 60 quads and a text label; next to a frame that only clears and
// swaps. Counters: draw calls, triangles and heap allocations per frame.
#include "platform/render/CameraView.hpp"
#include "platform/render/Font.hpp"
#include "platform/render/Framebuffer.hpp"
#include "platform/render/GpuMesh.hpp"
#include "platform/render/LitMeshPass.hpp"
#include "platform/render/ParticlePass.hpp"
#include "platform/render/Primitives.hpp"
#include "platform/render/SkyPass.hpp"
#include "platform/render/SpritePass.hpp"
#include "platform/render/UiBatch.hpp"
#include "platform/window/Window.hpp"
#include "diagnostics/AllocationCounter.hpp"
#include "presentation/AeroplaneMesh.hpp"

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>
#include <glm/gtc/matrix_transform.hpp>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

// Mesa's drivers leak at exit; LeakSanitizer would fail every run of this program.
extern "C" int __lsan_is_turned_off() { return 1; }

namespace {

using namespace plat::gfx;

// Renderer owns the window, the passes, the font and the meshes, and is built once on first use
// and shared by both benchmarks. RaceFrame holds the scene as plain data that does not change
// between frames, and its draw method hands that data to the passes. finishFrame then swaps and
// waits, so that each timed pass covers a complete frame. BM_ClearAndSwap uses the same start and
// finish with nothing between, which gives the base cost to subtract from BM_RaceFrame.
constexpr glm::ivec2 frameSize{1280, 720};

// The environment variable wins over the assets folder fixed at build time.
std::filesystem::path shaderDirectory() {
  const char* assets = std::getenv("AIRRACE_ASSETS");
  return std::filesystem::path(assets != nullptr ? assets : AIRRACE_SOURCE_ASSETS) / "shaders";
}

// Unwraps what a create call made, or prints the error and ends the program. The error is taken by
// reference: the call that makes the first argument has already filled it when this body runs.
template <typename T>
T need(std::optional<T> made, const std::string& error) {
  if (!made) {
    std::fprintf(stderr, "render_bench: %s\n", error.c_str());
    std::exit(1);
  }
  return std::move(*made);
}

// Everything a frame needs, made once: the window first, so that it outlives the GL objects.
struct Renderer {
  Window window;
  LitMeshPass lit;
  SpritePass sprites;
  SkyPass sky;
  ParticlePass particles;
  UiBatch ui;
  Font font;
  GpuMesh pylon;
  GpuMesh ring;
  GpuMesh aeroplane;
  Texture water;

  static Renderer& get() {
    // Built on the first call, which each benchmark makes ahead of its timed loop, so opening the
    // window and loading shaders is never timed. The object stays at one address, which
    // RaceFrame's mesh pointers rely on.
    static Renderer renderer = make();
    return renderer;
  }

 private:
  static Renderer make() {
    std::string error;
    WindowSettings settings;
    settings.title = "render bench";
    settings.size = frameSize;
    // With vsync on, the swap could wait for the display and hide the cost of drawing.
    settings.vsync = false;
    settings.videoDriver = "offscreen";
    // Opened before anything else because the passes, meshes and texture need a GL context to
    // exist.
    Window window = need(Window::open(settings, error), error);
    const auto shaders = shaderDirectory();
    MeshData pylon = primitives::cylinder(3.0f, 24.0f, 24);
    pylon.append(primitives::sphere(3.0f, 24, 12), glm::translate(glm::mat4(1.0f), {0.0f, 12.0f, 0.0f}));
    Image waves(64, 64);
    for (int y = 0; y < 64; ++y) {
      // Green runs from 90 to 129: at x = 5, y = 3 the xor is 6, which gives 96.
      for (int x = 0; x < 64; ++x) waves.setPixel(x, y, {30, std::uint8_t(90 + (x ^ y) % 40), 160, 255});
    }
    // A braced list is evaluated from left to right, so this order must match the order of the
    // members.
    return Renderer{std::move(window),
                    need(LitMeshPass::create(shaders, error), error),
                    need(SpritePass::create(shaders, error), error),
                    need(SkyPass::create(shaders, error), error),
                    need(ParticlePass::create(shaders, error), error),
                    need(UiBatch::create(shaders, error), error),
                    need(Font::open(fonts::dejaVuSansBold, error), error),
                    GpuMesh(pylon),
                    GpuMesh(primitives::torus(12.0f, 1.0f, 48, 12)),
                    GpuMesh(presentation::buildAeroplane().body),
                    Texture::fromImage(waves, {TextureFilter::Mipmapped, TextureWrap::Repeat})};
  }
};

// A course seen from behind the aeroplane: gates every 40 units along +x on both lanes.
struct RaceFrame {
  // Meshes come in pairs, one on each lane: i = 6 and i = 7 both stand at x = 120, at z = 0 and z
  // = 250. With 800 meshes the last pair is at x = 15960.
  explicit RaceFrame(int meshes) {
    for (int i = 0; i < meshes; ++i) {
      const float x = 40.0f * static_cast<float>(i / 2);
      const float z = (i % 2 == 0) ? 0.0f : 250.0f;
      // The ring test comes first, so i = 34, which meets both conditions, is a ring. In each run
      // of 35 there are 7 rings, 4 aeroplanes and 24 pylons.
      const GpuMesh& mesh = i % 5 == 4 ? Renderer::get().ring : (i % 7 == 6 ? Renderer::get().aeroplane : Renderer::get().pylon);
      drawables.push_back({&mesh, glm::translate(glm::mat4(1.0f), {x, 12.0f, z}), {}});
      drawables.back().material.colour = i % 2 == 0 ? glm::vec4(1.0f, 0.4f, 0.1f, 1.0f) : glm::vec4(0.2f, 0.6f, 1.0f, 1.0f);
      drawables.back().material.brightness = i % 3 == 0 ? 1.0f : 0.7f;
    }
    // The trail runs back from x = -2 to x = -101.5, while the second value climbs from 0 to 0.995
    // and never reaches 1.
    for (int i = 0; i < 200; ++i) {
      trail.push_back({{-2.0f - 0.5f * static_cast<float>(i), 20.0f, 0.0f}, static_cast<float>(i) / 200.0f});
    }
    for (int i = 0; i < 80; ++i) {
      // The remainders scatter the points in a small box without random numbers, so every run
      // draws the same splash. For i = 10 the point is (1, 0, 8) with 0.125 as its second value.
      splash.push_back({{static_cast<float>(i % 9), static_cast<float>(i % 5), 5.0f + static_cast<float>(i % 7)}, static_cast<float>(i) / 80.0f});
    }
    // The right-hand rotation applies first: 10 degrees about x tips +z downward, then 90 degrees
    // about y swings it round to +x, the way the course runs.
    camera = makeCameraView({-30.0f, 30.0f, 0.0f}, glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)) *
                                                      glm::angleAxis(glm::radians(10.0f), glm::vec3(1, 0, 0)),
                            Lens{}, static_cast<float>(frameSize.x) / static_cast<float>(frameSize.y));
    lighting.fogDensity = 0.0015f;
  }

  // The scene goes first and the interface last, so that the panels and the label land on top of
  // it. Every pass adds to the same counter.
  void draw(Renderer& r, DrawCounter& counter) {
    framebuffer::begin(frameSize, glm::vec4(0.0f, 0.0f, 0.0f, 1.0f));
    r.sky.draw(camera, SkyColours{}, counter);
    r.lit.begin(camera, lighting);
    for (const auto& d : drawables) r.lit.draw(*d.mesh, d.model, d.material, counter);
    SpriteDraw sea;
    sea.texture = &r.water;
    sea.size = {4000.0f, 4000.0f};
    sea.tileSize = {20.0f, 20.0f};
    r.sprites.begin(camera, lighting);
    // The quarter turn about x carries the sprite's y axis onto z, which lays it flat as the sea.
    r.sprites.draw(glm::rotate(glm::mat4(1.0f), glm::radians(90.0f), glm::vec3(1, 0, 0)), sea, counter);
    r.particles.draw(camera, trail, ParticleLook{{1, 1, 1, 0.8f}, {1, 1, 1, 0}, 1.0f, 4.0f, false}, counter);
    r.particles.draw(camera, splash, ParticleLook{{0.8f, 0.9f, 1, 1}, {1, 1, 1, 0}, 0.5f, 2.0f, false}, counter);
    for (int i = 0; i < 60; ++i) {
      // Two rows of thirty, 16 wide with gaps of 4. For i = 31 the quad is at x = 40 in the lower
      // row, which ends at 700, inside the 720 of the frame.
      const float x = 20.0f + 20.0f * static_cast<float>(i % 30);
      r.ui.addRect({x, i < 30 ? 20.0f : 660.0f, 16.0f, 40.0f}, {0.1f, 0.1f, 0.1f, 0.6f});
    }
    r.ui.addText(r.font, {"01:23.456  +3  Round of 14", {640.0f, 80.0f}, 36.0f, TextAlign::Centre, glm::vec4(1.0f)});
    // Comes after all the addRect and addText calls, since this is where the batch is drawn.
    r.ui.draw(glm::vec2(frameSize), counter);
  }

  struct Drawable {
    // Not owned: points at a mesh inside the shared Renderer.
    const GpuMesh* mesh;
    glm::mat4 model;
    MeshMaterial material;
  };
  std::vector<Drawable> drawables;
  std::vector<ParticleInstance> trail;
  std::vector<ParticleInstance> splash;
  CameraView camera;
  Lighting lighting;
};

// glFinish after the swap: the frame is counted when the GPU (llvmpipe) has drawn it.
void finishFrame(Renderer& r) {
  r.window.swap();
  glFinish();
}

void BM_ClearAndSwap(benchmark::State& state) {
  Renderer& r = Renderer::get();
  for (auto _ : state) {
    framebuffer::begin(frameSize, glm::vec4(0.2f, 0.4f, 0.6f, 1.0f));
    finishFrame(r);
  }
}
BENCHMARK(BM_ClearAndSwap)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RaceFrame(benchmark::State& state) {
  Renderer& r = Renderer::get();
  // The benchmark's argument is the number of meshes; building the scene stays outside the timing.
  RaceFrame frame(static_cast<int>(state.range(0)));
  DrawCounter counter;
  frame.draw(r, counter);  // rasterises the label's glyphs and sizes the buffers
  finishFrame(r);
  std::uint64_t allocations = 0;
  for (auto _ : state) {
    const std::uint64_t before = diagnostics::allocationCount();
    // Reset on each pass, so after the loop the counter holds one frame's draws and not the sum of
    // them all.
    counter.reset();
    frame.draw(r, counter);
    finishFrame(r);
    allocations += diagnostics::allocationCount() - before;
  }
  state.counters["draw_calls"] = counter.drawCalls;
  state.counters["triangles"] = static_cast<double>(counter.triangles);
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
// Wall time is used because the software driver may draw on threads of its own, whose work this
// thread's CPU time would miss.
BENCHMARK(BM_RaceFrame)->Arg(50)->Arg(200)->Arg(800)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
