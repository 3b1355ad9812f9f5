/*
 * Turns the engine's live components into one frame of GL draws. Each render fits a viewport,
 * picks the world's size, runs drawWorld either straight into the window or into scaledWorld_, and
 * then lays the interface over the result. Within drawWorld the order matters: drawMeshes and
 * drawSprites draw what is opaque and push what blends onto deferred_, the sky fills the gaps, and
 * drawDeferred then sorts and draws that shared queue. The queues and the particle buffer are
 * members, so their capacity carries over from frame to frame.
 */
#include "platform/render/SceneRenderer.hpp"

#include <algorithm>

#include <GLES3/gl3.h>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/app/Log.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/anim/AnimationSystem.hpp"
#include "platform/assets/AssetCache.hpp"
#include "platform/render/components/RenderRegistry.hpp"
#include "platform/ui/UiSystem.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Math.hpp"
#include "platform/particles/ParticleSystem.hpp"
#include "platform/render/Framebuffer.hpp"
#include "platform/render/Frustum.hpp"
#include "platform/render/GameViewport.hpp"
#include "platform/render/MaterialMapping.hpp"
#include "platform/render/components/Camera.hpp"
#include "platform/render/components/MeshRenderer.hpp"
#include "platform/render/components/SpriteRenderer.hpp"

namespace plat {

namespace {

// Given both to the window's framebuffer when bars may show and to the offscreen world target.
constexpr glm::vec4 kBars{0.0f, 0.0f, 0.0f, 1.0f};
// Room reserved up front, not a limit: a larger effect makes the vector grow, and it then keeps
// the new capacity.
constexpr std::size_t kParticleRoom = 4096;

// What is seen without a camera: the origin from behind and a little above.
constexpr glm::vec3 kFallbackPosition{0.0f, 10.0f, -20.0f};

// What viewFor needs of a camera apart from its pose, so a live Camera and the default take the
// same path. lensOf and defaultLens fill it by position, so the order of the fields must match
// theirs.
struct Lens {
  float fieldOfView, nearClip, farClip;
  glm::vec4 background, fog;
  float fogDensity;
};

Lens lensOf(const Camera& c) {
  return {c.fieldOfView, c.nearClip, c.farClip, c.backgroundColor, c.fogColor, c.fogDensity};
}

// The values a Camera starts with.
Lens defaultLens() { return {60.0f, 1.0f, 20000.0f, {0.55f, 0.75f, 0.95f, 1.0f}, {0.75f, 0.85f, 0.95f, 1.0f}, 0.00012f}; }

// A font that does not open is logged and left empty instead of failing create, so the renderer is
// still made without it.
std::optional<gfx::Font> openFont(const char* file) {
  std::string error;
  auto font = gfx::Font::open(file, error);
  if (!font) log::error("interface font " + std::string(file) + ": " + error);
  return font;
}

// Checks one step of create and puts the step's label before the reason already in error, as in
// "sky: cannot read shader '...'". A success leaves error alone.
template <typename T>
bool need(std::optional<T>& made, std::string& error, const std::string& what) {
  if (made) return true;
  error = what + ": " + error;
  return false;
}

// The product applies from right to left: drawScale, meshRotation, meshOffset, then the object's
// own transform. The offset is therefore not scaled by drawScale: with no rotation, a vertex at x
// = 1 with drawScale 2 and an offset of 3 lands at x = 5 in the object's space.
glm::mat4 placement(const MeshRenderer& r, const glm::vec3& drawScale) {
  glm::mat4 m = r.transform().localToWorld();
  m = glm::translate(m, r.meshOffset);
  if (r.meshRotation != glm::vec3(0.0f)) m *= glm::mat4_cast(eulerToQuat(r.meshRotation));
  return glm::scale(m, drawScale);
}

// Column 3 of the matrix is its translation, so this measures to the placed origin, not to the
// nearest surface.
float distanceTo(const glm::vec3& eye, const glm::mat4& model) { return glm::length(glm::vec3(model[3]) - eye); }

}  // namespace

// Builds the passes one by one and stops at the first failure; those already made are released as
// their optionals go out of scope.
std::unique_ptr<SceneRenderer> SceneRenderer::create(Engine& engine, const gfx::WorldResolution& resolution,
                                                     std::string& error) {
  const auto shaders = engine.assets().root() / "shaders";
  auto sky = gfx::SkyPass::create(shaders, error);
  if (!need(sky, error, "sky")) return nullptr;
  auto lit = gfx::LitMeshPass::create(shaders, error);
  if (!need(lit, error, "lit meshes")) return nullptr;
  auto sprites = gfx::SpritePass::create(shaders, error);
  if (!need(sprites, error, "sprites")) return nullptr;
  auto particles = gfx::ParticlePass::create(shaders, error);
  if (!need(particles, error, "particles")) return nullptr;
  auto ui = gfx::UiBatch::create(shaders, error);
  if (!need(ui, error, "interface")) return nullptr;
  auto upscale = gfx::UpscalePass::create(shaders, error);
  if (!need(upscale, error, "world scaling")) return nullptr;
  Passes passes{std::move(*sky), std::move(*lit), std::move(*sprites), std::move(*particles), std::move(*ui), std::move(*upscale)};
  InterfaceDrawer interface(openFont(gfx::fonts::dejaVuSans), openFont(gfx::fonts::dejaVuSansBold));
  // The constructor is private, which std::make_unique could not reach.
  return std::unique_ptr<SceneRenderer>(new SceneRenderer(engine, std::move(passes), std::move(interface), resolution));
}

SceneRenderer::SceneRenderer(Engine& engine, Passes passes, InterfaceDrawer interface,
                             const gfx::WorldResolution& resolution)
    : engine_(engine),
      passes_(std::move(passes)),
      interface_(std::move(interface)),
      resolution_(resolution),
      windowHasDepth_(gfx::framebuffer::windowHasDepth()),
      meshes_(engine.meshes(), engine.assets().root()),
      textures_(engine.assets().root()) {
  opaque_.reserve(64);
  deferred_.reserve(64);
  particles_.reserve(kParticleRoom);
}

// Takes the first camera in the registry's list and ignores the rest. The fog colour doubles as
// the sky's horizon, so meshes fading into fog fade towards the colour behind them.
SceneRenderer::View SceneRenderer::viewFor(float aspect) const {
  const auto& cameras = engine_.renderables().cameras();
  const Camera* camera = cameras.empty() ? nullptr : cameras.front();
  const Lens lens = camera != nullptr ? lensOf(*camera) : defaultLens();
  const glm::vec3 position = camera != nullptr ? camera->transform().position() : kFallbackPosition;
  // glm's constructor takes w first, so this is the identity rotation.
  const glm::quat rotation = camera != nullptr ? camera->transform().rotation() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
  View view;
  view.camera = gfx::makeCameraView(position, rotation, {lens.fieldOfView, lens.nearClip, lens.farClip}, aspect);
  view.sky.zenith = glm::vec3(lens.background);
  view.sky.horizon = glm::vec3(lens.fog);
  // Below the horizon, where no water is drawn, a deep tone of the sky.
  view.sky.below = glm::vec3(lens.background) * 0.6f;
  view.lighting.fogColour = glm::vec3(lens.fog);
  view.lighting.fogDensity = lens.fogDensity;
  return view;
}

void SceneRenderer::render(glm::ivec2 drawableSize, int worldSteps) {
  counter_.reset();
  const gfx::GameViewport viewport = gfx::fitGameViewport(drawableSize);
  counter_.worldSize = gfx::worldSizeFor(viewport.size, resolution_, worldSteps);
  // With a 1920x1080 viewport, a 960x540 world goes offscreen; a 1920x1080 one is drawn directly,
  // provided the window has depth.
  const bool offscreen = counter_.worldSize != viewport.size || !windowHasDepth_;
  // The offscreen world is drawn over every pixel of the viewport; without bars, nothing
  // of the window's last contents shows.
  if (offscreen && viewport.size == drawableSize)
    gfx::framebuffer::beginCovered(drawableSize);
  else
    gfx::framebuffer::begin(drawableSize, kBars);
  // An empty viewport ends the frame once the framebuffer has been begun, and keeps the division
  // below away from zero.
  if (viewport.size.x <= 0 || viewport.size.y <= 0) return;
  // Taken from the viewport and not from worldSize, since the offscreen picture is stretched to
  // the viewport's shape in the end.
  const float aspect = static_cast<float>(viewport.size.x) / static_cast<float>(viewport.size.y);
  if (!offscreen) {
    glViewport(viewport.origin.x, viewport.origin.y, viewport.size.x, viewport.size.y);
    drawWorld(aspect);
  } else {
    scaledWorld_.begin(counter_.worldSize, kBars);
    drawWorld(aspect);
    gfx::OffscreenTarget::end();
    // The world was drawn at worldSize, so the viewport is set to the fitted area again for the
    // upscale and the interface.
    glViewport(viewport.origin.x, viewport.origin.y, viewport.size.x, viewport.size.y);
    passes_.upscale.draw(scaledWorld_.colour(), counter_);
  }

  // Laid out at viewport.size whatever size the world was drawn at, so coarser world steps do not
  // touch the interface.
  const auto& items = engine_.ui().buildDrawList(viewport.size);
  interface_.add(items, static_cast<float>(viewport.size.y), textures_, passes_.ui);
  passes_.ui.draw(glm::vec2(viewport.size), counter_);
}

// Both queues are emptied here, before either filler runs: deferred_ is filled by drawMeshes and
// drawSprites in turn, so neither may clear it.
void SceneRenderer::drawWorld(float aspect) {
  const View view = viewFor(aspect);
  opaque_.clear();
  deferred_.clear();
  drawMeshes(view, gfx::Frustum(view.camera.viewProjection));
  drawSprites(view);
  // Only where nothing opaque stands, and under everything that blends.
  passes_.sky.draw(view.camera, view.sky, counter_);
  drawDeferred(view);
  drawParticles(view);
}

// Looks up, places and culls each mesh, then queues it by transparency. The opaque queue is sorted
// and drawn here; the transparent one waits for drawDeferred.
void SceneRenderer::drawMeshes(const View& view, const gfx::Frustum& frustum) {
  for (const MeshRenderer* r : engine_.renderables().meshes()) {
    const MeshLibrary::Found found = meshes_.find(r->mesh, r->meshScale);
    // A renderer whose mesh is not found draws nothing this frame.
    if (found.mesh == nullptr) continue;
    const glm::mat4 model = placement(*r, found.scale);
    // Tested with the full placement, so the mesh's offset, rotation and scale count as well as
    // the object's transform.
    if (!frustum.mayShow(found.mesh->bounds(), model)) continue;
    const gfx::MeshMaterial material = meshMaterialOf(r->drawnMaterial(), textures_);
    const Queued queued{distanceTo(view.camera.position, model), found.mesh, model, material, {}};
    (material.transparent ? deferred_ : opaque_).push_back(queued);
  }
  // Near to far: what is hidden behind a nearer mesh fails the depth test before it is shaded.
  std::sort(opaque_.begin(), opaque_.end(), [](const Queued& a, const Queued& b) { return a.distance < b.distance; });
  passes_.lit.begin(view.camera, view.lighting);
  for (const Queued& q : opaque_) passes_.lit.draw(*q.mesh, q.model, q.material, counter_);
}

// Opaque sprites are drawn at once in the registry's order, with no sorting or frustum test;
// transparent ones join the meshes in deferred_.
void SceneRenderer::drawSprites(const View& view) {
  bool begun = false;
  for (const SpriteRenderer* s : engine_.renderables().sprites()) {
    gfx::SpriteDraw sprite;
    sprite.texture = textures_.find(s->texture);
    sprite.size = s->drawnSize();
    sprite.pivot = s->pivot;
    // A zero tile size stands for a sprite that is not tiled.
    sprite.tileSize = s->tiled ? s->tileSize : glm::vec2(0.0f);
    sprite.colour = s->color;
    sprite.transparent = s->transparent;
    const glm::mat4 model = s->transform().localToWorld();
    if (sprite.transparent) {
      // The null mesh is what tells drawDeferred to use the sprite part of the entry.
      deferred_.push_back({distanceTo(view.camera.position, model), nullptr, model, {}, sprite});
      continue;
    }
    // Begun at the first opaque sprite, so a scene without any never switches to this pass.
    if (!begun) passes_.sprites.begin(view.camera, view.lighting);
    begun = true;
    passes_.sprites.draw(model, sprite, counter_);
  }
}

void SceneRenderer::drawDeferred(const View& view) {
  // Far to near, so that each blended thing goes over what lies behind it. std::sort is not
  // stable: things at equal distances may come in either order.
  std::sort(deferred_.begin(), deferred_.end(), [](const Queued& a, const Queued& b) { return a.distance > b.distance; });
  enum class Pass { None, Lit, Sprites } current = Pass::None;
  for (const Queued& d : deferred_) {
    const Pass wanted = d.mesh != nullptr ? Pass::Lit : Pass::Sprites;
    // Meshes and sprites share one order, so a pass is begun again whenever the kind changes: mesh
    // at 50, sprites at 30 and 20, mesh at 10 takes three begins.
    if (wanted != current) {
      if (wanted == Pass::Lit)
        passes_.lit.begin(view.camera, view.lighting);
      else
        passes_.sprites.begin(view.camera, view.lighting);
      current = wanted;
    }
    if (d.mesh != nullptr)
      passes_.lit.draw(*d.mesh, d.model, d.material, counter_);
    else
      passes_.sprites.draw(d.model, d.sprite, counter_);
  }
}

// One draw call to the pass for each system that has live particles, in the order the animation
// system lists them; systems are not sorted by distance. The shared buffer is refilled for each.
void SceneRenderer::drawParticles(const View& view) {
  for (const ParticleSystem* system : engine_.animation().particleSystems()) {
    if (system->particles().empty()) continue;
    particles_.clear();
    for (const Particle& p : system->particles())
      particles_.push_back({system->positionOf(p), system->lifeOf(p)});
    gfx::ParticleLook look;
    look.startColour = system->startColour;
    look.endColour = system->endColour;
    look.startSize = system->startSize;
    look.endSize = system->endSize;
    passes_.particles.draw(view.camera, particles_, look, counter_);
  }
}

}  // namespace plat
