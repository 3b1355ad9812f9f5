#include "game/HeadlessRun.hpp"

#include <memory>
#include <optional>

#include "autopilot/Autopilot.hpp"
#include "game/FrameObserver.hpp"
#include "game/Game.hpp"
#include "game/InputReplay.hpp"
#include "game/RaceTrace.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/scene/SceneManager.hpp"
#include "save/SaveFile.hpp"
#include "platform/app/Application.hpp"

namespace game {
namespace {

// A championship flown clean takes under half an hour of game time; one that has
// not ended in an hour is stuck.
constexpr long kChampionshipFrameLimit = 60L * 60L * 60L;

// One frame after the player's own inputs: the recorded ones, the load that a scene
// request started, the engine's frame, and those who watch it.
void playFrame(plat::Engine& engine, const HeadlessOptions& options, FrameObserver& observer, RaceTrace* trace) {
  if (options.input != nullptr) options.input->beforeFrame(engine);
  engine.scenes().waitForLoad();
  observer.beforeFrame(engine);
  engine.frame(options.frameSeconds);
  if (trace) trace->afterFrame();
  observer.afterFrame(engine);
}

}  // namespace

HeadlessResult runHeadless(Game& game, const HeadlessOptions& options) {
  plat::Engine& engine = game.engine();
  FrameObserver none;
  FrameObserver& observer = options.observer != nullptr ? *options.observer : none;
  // The trace joins before the first scene is built, so that it sees every scene.
  std::unique_ptr<RaceTrace> trace;
  if (options.trace != nullptr) trace = std::make_unique<RaceTrace>(engine, *options.trace);
  HeadlessResult result;
  if (options.championship && options.championship->continueSaved) {
    // Nothing to continue: say so now, rather than idle in the main menu.
    const std::string path = save::saveFilePath(engine.application());
    const save::SaveCheck check = save::checkSaveFile(path);
    if (check.outcome != save::LoadOutcome::Loaded) {
      result.outcome = HeadlessResult::Outcome::NothingToContinue;
      result.reason = check.outcome == save::LoadOutcome::NoFile
                          ? "there is no saved championship (" + path + ")"
                          : "the saved championship cannot be loaded: " + check.error;
      return result;
    }
  }
  if (!game.boot(options.championship ? std::string(Game::kFirstScene) : options.scene)) {
    result.outcome = HeadlessResult::Outcome::NotBooted;
    return result;
  }
  observer.booted(engine);

  if (options.championship) {
    autopilot::ChampionshipDriver driver(*options.championship, options.say ? options.say : [](const std::string&) {});
    for (int number = 1; number <= options.championships; ++number) {
      result.championship = number;
      long& frame = result.frames;
      frame = 0;
      for (; !driver.finished() && frame < kChampionshipFrameLimit && (options.frames < 0 || frame < options.frames);
           ++frame) {
        driver.beforeFrame(engine);
        playFrame(engine, options, observer, trace.get());
        driver.afterFrame(engine);
      }
      if (!driver.finished()) {
        result.outcome = HeadlessResult::Outcome::Stuck;
        break;
      }
      observer.championshipEnded(number);
      if (number < options.championships) driver.again();
    }
  } else {
    std::optional<autopilot::Autopilot> pilot;
    if (options.pilot) pilot.emplace(*options.pilot);
    for (; result.frames < options.frames; ++result.frames) {
      if (options.until && options.until(engine)) break;
      if (pilot) pilot->beforeFrame(engine);
      playFrame(engine, options, observer, trace.get());
    }
  }
  if (trace) trace->finish();
  return result;
}

}  // namespace game
