#include "platform/engine/Engine.hpp"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "platform/ads/HouseAd.hpp"
#include "platform/ads/HouseAdOverlay.hpp"
#include "platform/ads/RewardedVideo.hpp"
#include "platform/anim/AnimationSystem.hpp"
#include "platform/app/Application.hpp"
#include "platform/app/Random.hpp"
#include "platform/assets/AssetCache.hpp"
#include "platform/audio/AudioDevice.hpp"
#include "platform/core/Behaviour.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Scheduler.hpp"
#include "platform/core/SequencePool.hpp"
#include "platform/core/StartQueue.hpp"
#include "platform/core/World.hpp"
#include "platform/engine/EngineOptions.hpp"
#include "platform/input/Input.hpp"
#include "platform/physics/PhysicsScene.hpp"
#include "platform/render/MeshRegistry.hpp"
#include "platform/render/components/RenderRegistry.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/scene/SceneManager.hpp"
#include "platform/ui/UiSystem.hpp"

namespace plat {

namespace {
std::filesystem::path assetsFolderFor(const EngineOptions& o) {
  if (!o.assetsFolder.empty()) return o.assetsFolder;
  if (const char* env = std::getenv("AIRRACE_ASSETS"); env != nullptr && *env != '\0') return env;
  return AIRRACE_SOURCE_ASSETS;
}

}  // namespace

// The services are made in the order they are declared in, and go in the reverse.
Engine::Engine(EngineOptions options, ComponentRegistry registry)
    : Engine(std::move(options), std::move(registry), MeshRegistry{}) {}

Engine::Engine(EngineOptions options, ComponentRegistry registry, MeshRegistry meshes)
    : sequencePool_(makeOwned<SequencePool>()),
      scheduler_(makeOwned<Scheduler>(time_)),
      input_(makeOwned<Input>()),
      registry_(makeOwned<ComponentRegistry>(std::move(registry))),
      meshes_(makeOwned<MeshRegistry>(std::move(meshes))),
      application_(makeOwned<Application>(options.dataFolder, options.product)),
      random_(options.seed ? makeOwned<Random>(*options.seed) : makeOwned<Random>()),
      assets_(makeOwned<AssetCache>(assetsFolderFor(options))),
      audio_(options.audioLoopback ? makeOwned<AudioDevice>(*options.audioLoopback) : makeOwned<AudioDevice>()),
      physics_(makeOwned<PhysicsScene>()),
      animation_(makeOwned<AnimationSystem>()),
      renderables_(makeOwned<RenderRegistry>()),
      houseAd_(makeOwned<HouseAd>()),
      world_(makeOwned<World>(*this)),
      scenes_(makeOwned<SceneManager>(*world_, *registry_, *assets_, assets_->root(), options.extraScenesFolder)),
      ui_(makeOwned<UiSystem>(*registry_)),
      houseAdOverlay_(makeOwned<HouseAdOverlay>(*this)) {
  // The passes' room is made with the world's lists, not in the first frame of play.
  fixedUpdatePass_.makeRoom(world_->behavioursWith(kFixedUpdateHook).capacity());
  updatePass_.makeRoom(world_->behavioursWith(kUpdateHook).capacity());
  lateUpdatePass_.makeRoom(world_->behavioursWith(kLateUpdateHook).capacity());
}

RewardedVideo& Engine::rewardedVideo() { return rewardedVideo_ ? *rewardedVideo_ : *houseAd_; }

void Engine::setRewardedVideo(Owned<RewardedVideo> provider) { rewardedVideo_ = std::move(provider); }

Engine::~Engine() = default;

// The test alone, apart from the walk, so that the frame makes it in place: in play
// nothing has become ready since the last pass that found nothing new (switching
// things off, as gates do, makes nothing ready).
inline void Engine::runStarts() {
  const std::uint64_t version = world_->readinessVersion();
  if (startsCheckedAt_ != version) startReady(version);
}

void Engine::startReady(std::uint64_t version) {
  // Behaviours attached by a start() start in the same pass.
  StartQueue& starts = world_->startQueue();
  starts.beginPass();
  while (Behaviour* b = starts.next()) {
    b->started_ = true;
    ++startsMade_;
    b->start();
  }
  starts.endPass();
  // What the starts themselves changed is looked at in the next pass.
  startsCheckedAt_ = world_->readinessVersion() == version ? version : std::optional<std::uint64_t>();
}

void Engine::frame(double realSeconds) {
  scenes_->poll();
  time_.beginFrame(realSeconds);
  houseAdOverlay_->sync();
  input_->beginFrame(time_.unscaledDeltaTime());
  ui_->inputPhase(*input_, screenSize_);

  runStarts();
  physics_->settle();
  fixedAccumulator_ += time_.deltaTime();
  int steps = 0;
  const double fixed = Time::kFixedDeltaTime;
  while (time_.timeScale() > 0.0f && fixedAccumulator_ + 1e-9 >= fixed && steps < kMaxFixedStepsPerFrame) {
    fixedAccumulator_ -= fixed;
    ++steps;
    time_.setInFixedStep(true);
    fixedUpdatePass_.run<&Behaviour::fixedUpdate>(*world_, world_->behavioursWith(kFixedUpdateHook), startsMade_);
    physics_->step(Time::kFixedDeltaTime);
    time_.setInFixedStep(false);
  }
  // Time the frame could not step is dropped rather than replayed later.
  if (steps == kMaxFixedStepsPerFrame && fixedAccumulator_ > fixed) fixedAccumulator_ = fixed;

  runStarts();
  updatePass_.run<&Behaviour::update>(*world_, world_->behavioursWith(kUpdateHook), startsMade_);
  scheduler_->resumeWaiting();
  lateUpdatePass_.run<&Behaviour::lateUpdate>(*world_, world_->behavioursWith(kLateUpdateHook), startsMade_);
  rewardedVideo().advance(time_.unscaledDeltaTime());
  houseAdOverlay_->sync();
  animation_->evaluate(time_);
  audio_->update(realSeconds);
  world_->flushDestroyed();
}

void Engine::setApplicationFocus(bool focused) {
  if (focused == focused_) return;
  focused_ = focused;
  if (focused)
    audio_->resume();
  else
    audio_->pause();
  // Rare: a walk of the live objects is cheap enough, and needs no list of its own.
  std::vector<GameObject*> pending(world_->roots().begin(), world_->roots().end());
  while (!pending.empty()) {
    GameObject* o = pending.back();
    pending.pop_back();
    if (o->destroyed() || !o->activeInHierarchy()) continue;
    for (const auto& c : o->components())
      if (Behaviour* b = c->asBehaviour(); b != nullptr && b->started() && b->enabled()) b->onApplicationFocus(focused);
    pending.insert(pending.end(), o->children().begin(), o->children().end());
  }
}

}  // namespace plat
