#pragma once

#include <cstdint>
#include <optional>

#include <glm/vec2.hpp>

#include "platform/core/Owned.hpp"
#include "platform/core/Time.hpp"
#include "platform/engine/HookPass.hpp"

namespace plat {

// Every service is held behind a pointer and only declared here, so that the many
// files that reach the engine do not compile every service's headers: a file
// includes the header of each service it uses.
class AnimationSystem;
class Application;
class AssetCache;
class AudioDevice;
class ComponentRegistry;
class HouseAd;
class HouseAdOverlay;
class Input;
class MeshRegistry;
class PhysicsScene;
class Random;
class RenderRegistry;
class RewardedVideo;
class SceneManager;
class Scheduler;
class SequencePool;
class UiSystem;
class World;
struct EngineOptions;

// The engine: every service the game reaches, and the frame that drives them.
class Engine {
 public:
  static constexpr int kMaxFixedStepsPerFrame = 5;

  // Without a mesh registry of the game's, scenes can name the engine's shapes only.
  Engine(EngineOptions options, ComponentRegistry registry);
  Engine(EngineOptions options, ComponentRegistry registry, MeshRegistry meshes);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // One frame that lasted realSeconds. The order, which the game's rules rely on:
  //  0. a finished background scene load replaces the scene;
  //  1. the house ad's overlay follows the ad (so that it catches this frame's
  //     fingers while the ad shows); input for this frame, then the interface's input
  //     phase: layout, touches routed to interface elements (onPointerDown/Up), text
  //     entry, on-screen axes;
  //  2. start() of behaviours that have not started, the standing volumes added
  //     since the last frame settle into the broadphase (PhysicsWorld::settle),
  //     then, while the scaled-time accumulator holds a fixed step (none while the
  //     time scale is 0, at most kMaxFixedStepsPerFrame): every fixedUpdate(), one
  //     physics step, then the trigger enter/exit events of that step;
  //  3. start() of behaviours activated since, then every update();
  //  4. waiting timed sequences resume;
  //  5. every lateUpdate();
  //  6. the rewarded video advances in real time (its result callbacks run here) and
  //     the overlay follows it again (a show started this frame covers the screen from
  //     this frame's drawing on), then the evaluation point: animations and state machines advance, pose their
  //     objects and fire their events, then particle systems simulate, then sound advances;
  //  7. objects destroyed during the frame go.
  // A renderer, when there is one, draws after frame() returns. Between frames the
  // window layer may call setApplicationFocus.
  void frame(double realSeconds);

  // The application lost the focus or went to the background (false), or came back
  // (true): every started, active behaviour gets onApplicationFocus, and the sound
  // device pauses or resumes. Repeating the current state does nothing.
  void setApplicationFocus(bool focused);
  bool hasApplicationFocus() const { return focused_; }

  World& world() { return *world_; }
  Time& time() { return time_; }
  const Time& time() const { return time_; }
  Input& input() { return *input_; }
  Scheduler& scheduler() { return *scheduler_; }
  SequencePool& sequencePool() { return *sequencePool_; }
  SceneManager& scenes() { return *scenes_; }
  const ComponentRegistry& registry() const { return *registry_; }
  // The meshes a renderer can draw by name.
  const MeshRegistry& meshes() const { return *meshes_; }
  AssetCache& assets() { return *assets_; }
  Application& application() { return *application_; }
  Random& random() { return *random_; }
  AudioDevice& audio() { return *audio_; }
  PhysicsScene& physics() { return *physics_; }
  AnimationSystem& animation() { return *animation_; }
  // The cameras, meshes and sprites there are to draw.
  RenderRegistry& renderables() { return *renderables_; }
  const RenderRegistry& renderables() const { return *renderables_; }

  // The rewarded-video service: the built-in house ad unless another provider (a
  // store's, a test's fake) was installed; installing null restores the house ad.
  RewardedVideo& rewardedVideo();
  void setRewardedVideo(Owned<RewardedVideo> provider);
  HouseAd& houseAd() { return *houseAd_; }
  UiSystem& ui() { return *ui_; }

  // The drawable's size in pixels, which the interface lays out for: set by the
  // window when it opens or changes, or by a test.
  glm::ivec2 screenSize() const { return screenSize_; }
  void setScreenSize(glm::ivec2 size) { screenSize_ = size; }

 private:
  void runStarts();
  void startReady(std::uint64_t version);
  std::optional<std::uint64_t> startsCheckedAt_;  // the world's readiness version then
  std::uint64_t startsMade_ = 0;                  // scripts started so far
  HookPass fixedUpdatePass_{kFixedUpdateHook};
  HookPass updatePass_{kUpdateHook};
  HookPass lateUpdatePass_{kLateUpdateHook};

  Owned<SequencePool> sequencePool_;
  Time time_;
  Owned<Scheduler> scheduler_;
  Owned<Input> input_;
  Owned<ComponentRegistry> registry_;
  Owned<MeshRegistry> meshes_;
  Owned<Application> application_;
  Owned<Random> random_;
  Owned<AssetCache> assets_;
  // Outlives the world: sound sources of scene objects play on it.
  Owned<AudioDevice> audio_;
  // Outlives the world too: bodies and volumes of scene objects live in it.
  Owned<PhysicsScene> physics_;
  double fixedAccumulator_ = 0.0;
  // Before the world, so that they outlive the components that join them.
  Owned<AnimationSystem> animation_;
  Owned<RenderRegistry> renderables_;
  Owned<HouseAd> houseAd_;
  Owned<RewardedVideo> rewardedVideo_;
  Owned<World> world_;
  Owned<SceneManager> scenes_;
  glm::ivec2 screenSize_{1280, 720};
  bool focused_ = true;
  Owned<UiSystem> ui_;
  // Last: its objects live in the world and its canvas joins the interface.
  Owned<HouseAdOverlay> houseAdOverlay_;
};

}  // namespace plat
