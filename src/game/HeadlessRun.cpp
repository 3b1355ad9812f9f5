#include "game/HeadlessRun.hpp"

#include <memory>
#include <optional>

#include "autopilot/Autopilot.hpp"
#include "game/FrameObserver.hpp"
#include "game/Game.hpp"
#include "game/RaceTrace.hpp"
#include "platform/core/Engine.hpp"

namespace game {
namespace {

// A championship flown clean takes under half an hour of game time; one that has
// not ended in an hour is stuck.
constexpr long kChampionshipFrameLimit = 60L * 60L * 60L;

}  // namespace

HeadlessResult runHeadless(Game& game, const HeadlessOptions& options) {
  plat::Engine& engine = game.engine();
  FrameObserver none;
  FrameObserver& observer = options.observer != nullptr ? *options.observer : none;
  // The trace joins before the first scene is built, so that it sees every scene.
  std::unique_ptr<RaceTrace> trace;
  if (options.trace != nullptr) trace = std::make_unique<RaceTrace>(engine, *options.trace);
  HeadlessResult result;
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
        engine.scenes().waitForLoad();
        observer.beforeFrame(engine);
        engine.frame(options.frameSeconds);
        if (trace) trace->afterFrame();
        observer.afterFrame(engine);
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
      engine.scenes().waitForLoad();
      observer.beforeFrame(engine);
      engine.frame(options.frameSeconds);
      if (trace) trace->afterFrame();
      observer.afterFrame(engine);
    }
  }
  if (trace) trace->finish();
  return result;
}

}  // namespace game
