/*
 * Steers a whole championship by touch, one step a frame. beforeFrame notices a scene change,
 * sceneOpened then rolls that scene's interruptions ahead of time as frame numbers, and the menu,
 * results or race handler acts when its frame comes. The interruptions share one budget, kept by
 * interrupt. At the end of the frame one queued event of fingers_ goes to the input; the menu and
 * results helpers have fingers of their own.
 */
#include "autopilot/Explorer.hpp"

#include <fmt/format.h>

#include "autopilot/ProfileName.hpp"
#include "autopilot/TapSpot.hpp"
#include "platform/ads/HouseAd.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/ui/Button.hpp"
#include "state/GameState.hpp"

namespace autopilot {

namespace {
constexpr const char* kPilotName = "Explorer";

// How often each thing happens: per panel of the results screen, per race, per scene.
constexpr double kBackAtAPanel = 0.15;
constexpr double kPauseInARace = 0.2;
constexpr double kLeaveWhilePaused = 0.25;
constexpr double kRetry = 0.3;
constexpr double kSkipTheVideo = 0.4;
constexpr double kRelaunchInAScene = 0.05;

// The flags are tested from the last round back, so the later round wins if several are set.
const char* roundName() {
  const auto& r = state::shared().ResultadosScript;
  if (r.round4) return "Final 4";
  if (r.round8) return "Round of 8";
  if (r.round14) return "Round of 14";
  return "Qualify";
}
}  // namespace

// Keeps the token of the first aeroplane found and searches again only once that one is gone.
void Explorer::RaceOnShow::look(plat::Engine& engine) {
  if (alive()) return;
  if (plat::GameObject* plane = engine.world().find("Aviao")) alive_ = plane->aliveToken();
}

Explorer::Explorer(std::uint64_t seed, Say say) : random_(seed), say_(std::move(say)) {}

bool Explorer::chance(double p) { return std::uniform_real_distribution<double>(0.0, 1.0)(random_) < p; }

int Explorer::between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random_); }

// The budget is charged when an interruption is planned, not when it happens: a pause set for
// frame 1200 of a race that ends at 900 still costs one. Once 16 are spent, no random number is
// drawn here.
bool Explorer::interrupt(double p) {
  if (interruptions_ >= kMostInterruptions || !chance(p)) return false;
  ++interruptions_;
  return true;
}

bool Explorer::tap(plat::Engine& engine, const char* path) {
  const auto spot = tapSpotOf(engine, engine.world().findByPath(path));
  if (!spot) return false;
  fingers_.tap(*spot);
  return true;
}

void Explorer::relaunched() {
  wantsRelaunch_ = false;
  relaunchAt_.reset();
  // An empty scene name makes the next beforeFrame treat whatever scene is open as new. started_,
  // the budget and the random sequence carry on, so the menu can continue the save.
  scene_.clear();
  fingers_ = Fingers{1000};
}

void Explorer::sceneOpened(const std::string& name) {
  const bool fromResults = scene_ == "Resultados";
  scene_ = name;
  frames_ = 0;
  relaunchAt_.reset();
  if (interrupt(kRelaunchInAScene)) relaunchAt_ = between(1, 400);
  if (name == "Inicio") {
    // Reaching the menu by the back control leaves endPressed_ as the last continue set it; only a
    // continue pressed with gameOver set ends the run.
    if (fromResults && endPressed_) finished_ = true;
    menu_.reset();
  }
  if (name == "Resultados") {
    results_ = ResultsPresses{};
    results_.screenOpened();
    presses_ = 0;
    panelFrames_ = 0;
    backAt_.reset();
    if (interrupt(kBackAtAPanel)) backAt_ = between(5, 18);
    backPressed_ = endPressed_ = false;
    started_ = true;
  }
  if (name == "AirRace") {
    race_ = RaceOnShow{};
    const int pick = between(0, 99);
    // Of 100 picks, 0 to 54 fly clean, 55 to 79 sloppy and 80 to 99 crash.
    const Profile profile = pick < 55 ? Profile::Clean : (pick < 80 ? Profile::Sloppy : Profile::Crash);
    pilot_.emplace(profile);
    pauseAt_.reset();
    resumeAt_.reset();
    leaveWhilePaused_ = false;
    retryDecided_ = false;
    if (interrupt(kPauseInARace)) {
      pauseAt_ = between(200, 1500);
      leaveWhilePaused_ = chance(kLeaveWhilePaused);
    }
    say_(fmt::format("track {} {}: flown {}{}", state::shared().ResultadosScript.fase, roundName(), profileName(profile),
                     pauseAt_ ? (leaveWhilePaused_ ? ", left from the pause menu" : ", paused once") : ""));
  }
}

void Explorer::beforeFrame(plat::Engine& engine) {
  if (finished_ || wantsRelaunch_) return;
  const std::string& name = engine.scenes().activeSceneName();
  // A retry opens the race scene again under the same name.
  const bool raceAgain = name == "AirRace" && race_.seen() && !race_.alive();
  if (name != scene_ || raceAgain) sceneOpened(name);
  // Must follow the raceAgain test: look would swap the dead token for the new aeroplane's, and
  // the retry would go unnoticed.
  if (name == "AirRace") race_.look(engine);
  if (finished_) return;
  ++frames_;
  // Waits for a finger that is down to lift first, so a relaunch never cuts a tap in half.
  if (relaunchAt_ && frames_ >= *relaunchAt_ && !fingers_.busy()) {
    say_(fmt::format("relaunch in {}", scene_));
    wantsRelaunch_ = true;
    return;
  }
  chooseVideoEnding(engine);
  if (name == "Inicio") menuFrame(engine);
  if (name == "Resultados") resultsFrame(engine);
  if (name == "AirRace") raceFrame(engine);
  fingers_.touch(engine.input());
}

void Explorer::chooseVideoEnding(plat::Engine& engine) {
  plat::HouseAd& ad = engine.houseAd();
  if (!ad.showing()) {
    videoChosen_ = false;
    return;
  }
  if (videoChosen_) return;
  // Holds the choice until a frame with no ad on show clears it; otherwise the outcome would be
  // rolled anew each frame.
  videoChosen_ = true;
  // The skip control takes a finger only where the ad is drawn; the player's choice
  // is given to the ad as its outcome.
  const bool skip = chance(kSkipTheVideo);
  ad.settings().forcedOutcome = skip ? plat::ShowResult::Skipped : plat::ShowResult::Finished;
  say_(skip ? "the video skipped" : "the video watched");
}

void Explorer::menuFrame(plat::Engine& engine) {
  if (!menu_) {
    // The menu says whether there is a save to continue once it has started.
    plat::GameObject* load = engine.world().findByPath("Canvas/Load");
    const auto* button = load != nullptr ? load->getComponent<plat::Button>() : nullptr;
    if (button == nullptr || frames_ < 3) return;
    // started_ is set by the first results screen, so a save that was there before this run is not
    // continued.
    const bool canContinue = started_ && button->interactable();
    menu_.emplace(kPilotName, canContinue);
    say_(canContinue ? "main menu: continue the saved championship" : "main menu: a new championship");
  }
  menu_->beforeFrame(engine);
}

void Explorer::resultsFrame(plat::Engine& engine) {
  if (backPressed_) return;
  // A changed count means continue was pressed and another panel is due, so its frame count starts
  // over and a new back press may be rolled.
  if (results_.presses() != presses_) {
    presses_ = results_.presses();
    panelFrames_ = 0;
    backAt_.reset();
    if (interrupt(kBackAtAPanel)) backAt_ = between(5, 18);
  }
  ++panelFrames_;
  if (backAt_ && panelFrames_ >= *backAt_ && !fingers_.busy() && !engine.houseAd().showing()) {
    // If the control cannot be tapped yet, backAt_ stays set and the tap is tried again next
    // frame.
    if (tap(engine, "Canvas/Voltar")) {
      backPressed_ = true;
      say_(fmt::format("back to the main menu from the results of track {}", state::shared().ResultadosScript.fase));
      return;
    }
  }
  // Read before the press, so endPressed_ tells whether the championship was already over when
  // continue was tapped.
  const bool endOfChampionship = state::shared().ResultadosScript.gameOver;
  const int before = results_.presses();
  results_.beforeFrame(engine);
  if (results_.presses() != before) endPressed_ = endOfChampionship;
}

// A pause passes from pauseAt_ to resumeAt_: the first tap clears one and sets the other. While
// resumeAt_ is set the pilot gets no frames.
void Explorer::raceFrame(plat::Engine& engine) {
  if (engine.houseAd().showing()) return;
  if (resumeAt_) {
    // A pause that did not take (the run ended under the finger) has nothing to resume.
    if (!fingers_.busy() && !state::shared().PauseScript.pausado) {
      resumeAt_.reset();
    } else if (frames_ >= *resumeAt_ && !fingers_.busy()) {
      const char* control = leaveWhilePaused_ ? "Canvas/PausePanel/Voltar" : "Canvas/PausePanel/Retomar";
      if (tap(engine, control)) resumeAt_.reset();
    }
    return;
  }
  if (pauseAt_ && frames_ >= *pauseAt_ && !fingers_.busy() && !state::shared().PauseScript.pausado) {
    if (tap(engine, "Canvas/Pause")) {
      pauseAt_.reset();
      // Counted from the tap: paused at frame 500 with 30 drawn, the resume or leave is due at
      // frame 530.
      resumeAt_ = frames_ + between(20, 90);
      return;
    }
  }
  // Rolled once per race, on the first frame the retry control can be tapped. If the roll fails,
  // the pilot carries on.
  if (!retryDecided_ && tapSpotOf(engine, engine.world().findByPath("Canvas/Reiniciar"))) {
    retryDecided_ = true;
    if (interrupt(kRetry) && tap(engine, "Canvas/Reiniciar")) {
      say_("retry");
      return;
    }
  }
  // The pilot waits until this class's own finger has lifted, so the two do not touch at once.
  if (!fingers_.busy()) pilot_->beforeFrame(engine);
}

}  // namespace autopilot
