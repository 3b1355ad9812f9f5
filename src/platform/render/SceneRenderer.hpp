#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/render/CameraView.hpp"
#include "platform/render/DrawCounter.hpp"
#include "platform/render/InterfaceDrawer.hpp"
#include "platform/render/LitMeshPass.hpp"
#include "platform/render/MeshLibrary.hpp"
#include "platform/render/OffscreenTarget.hpp"
#include "platform/render/ParticlePass.hpp"
#include "platform/render/SkyPass.hpp"
#include "platform/render/SpritePass.hpp"
#include "platform/render/TextureCache.hpp"
#include "platform/render/UiBatch.hpp"
#include "platform/render/UpscalePass.hpp"
#include "platform/render/WorldResolution.hpp"

namespace plat {

class Engine;
namespace gfx {
class Frustum;
}

// Draws the engine's world as a frame left it, into the current GL context's
// framebuffer: the opaque lit meshes near to far and the opaque sprites, then the sky
// wherever they left the far plane showing, then the transparent meshes and sprites
// far to near, then the particle effects, then every canvas of the interface, then
// the house ad's overlay while it shows. The view is the first live Camera's (a
// default view from behind the origin when there is none), over the part of the
// drawable fitGameViewport gives; meshes outside the view are skipped. A viewport
// beyond the WorldResolution limits (or drawn coarser on request) has the world
// (everything before the interface) drawn into an offscreen target of the size
// worldSizeFor gives and scaled up to it; the interface is always drawn at the
// drawable's resolution.
//
// A game with no renderer (headless) simply never makes one. Make it after the
// window's context and destroy it before the window and before the engine.
class SceneRenderer {
 public:
  // Null, with error saying why, when a shader cannot be built.
  static std::unique_ptr<SceneRenderer> create(Engine& engine, const gfx::WorldResolution& resolution,
                                               std::string& error);

  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  // `worldSteps`: whole fractions coarser (negative: finer) than where the world
  // starts to draw it at (see worldSizeFor), for a loop that adapts to its frame times.
  void render(glm::ivec2 drawableSize, int worldSteps = 0);
  // What the latest render asked of the GPU.
  const gfx::DrawCounter& lastFrame() const { return counter_; }

 private:
  struct Passes {
    gfx::SkyPass sky;
    gfx::LitMeshPass lit;
    gfx::SpritePass sprites;
    gfx::ParticlePass particles;
    gfx::UiBatch ui;
    gfx::UpscalePass upscale;
  };
  // A thing to draw once the frame's things are sorted: opaque meshes near to far,
  // transparent meshes and sprites far to near after everything opaque.
  struct Queued {
    float distance;
    const gfx::GpuMesh* mesh;  // null: the sprite
    glm::mat4 model;
    gfx::MeshMaterial material;
    gfx::SpriteDraw sprite;
  };
  struct View {
    gfx::CameraView camera;
    gfx::Lighting lighting;
    gfx::SkyColours sky;
  };

  SceneRenderer(Engine& engine, Passes passes, InterfaceDrawer interface, const gfx::WorldResolution& resolution);
  View viewFor(float aspect) const;
  void drawWorld(float aspect);
  void drawMeshes(const View& view, const gfx::Frustum& frustum);
  void drawSprites(const View& view);
  void drawDeferred(const View& view);
  void drawParticles(const View& view);

  Engine& engine_;
  Passes passes_;
  InterfaceDrawer interface_;
  gfx::WorldResolution resolution_;
  // A window without a depth buffer of its own (the browser's canvas) takes the world
  // as a picture drawn offscreen, at its own size too.
  bool windowHasDepth_;
  gfx::OffscreenTarget scaledWorld_;
  MeshLibrary meshes_;
  TextureCache textures_;
  gfx::DrawCounter counter_;
  std::vector<Queued> opaque_;
  std::vector<Queued> deferred_;
  std::vector<gfx::ParticleInstance> particles_;
};

}  // namespace plat
