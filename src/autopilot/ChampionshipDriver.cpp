/*
 * Follows the game by the name of the active scene. beforeFrame notices a change and lets
 * sceneOpened prepare the helpers concerned, then hands the frame to the menu, results or flying
 * part; afterFrame reads what came of it and passes lines to say_. The two calls must alternate
 * around each engine frame.
 */
#include "autopilot/ChampionshipDriver.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "platform/engine/Engine.hpp"
#include "platform/scene/SceneManager.hpp"
#include "state/GameState.hpp"

namespace autopilot {

// pilot_ and menu_ read plan_, not the moved-from parameter, which relies on plan_ being declared
// before them.
ChampionshipDriver::ChampionshipDriver(ChampionshipPlan plan, Say say)
    : plan_(std::move(plan)), say_(std::move(say)), pilot_(plan_.profile), menu_(plan_.pilot, plan_.continueSaved) {}

bool ChampionshipDriver::chosen(int track) const {
  return plan_.tracks.empty() || std::find(plan_.tracks.begin(), plan_.tracks.end(), track) != plan_.tracks.end();
}

void ChampionshipDriver::again() {
  menu_.reset();
  reader_.reset();
  started_ = finished_ = false;
  scene_.clear();
  skipToldFor_ = 0;
}

void ChampionshipDriver::sceneOpened(const std::string& name) {
  scene_ = name;
  // The menu seen at the beginning does not count: started_ needs a results screen first.
  if (name == "Inicio" && started_) finished_ = true;
  if (name == "Resultados") {
    started_ = true;
    results_.screenOpened();
    reader_.screenOpened();
  }
  if (name == "AirRace") {
    race_.opened();
    raceTold_ = false;
    const int track = race_.track();
    flying_ = chosen(track) ? &pilot_ : &skipper_;
    // If the race scene opens again for the same track, the notice is not repeated.
    if (!chosen(track) && skipToldFor_ != track) {
      skipToldFor_ = track;
      say_(fmt::format("Track {} not chosen: flown into the water", track));
    }
  }
}

void ChampionshipDriver::beforeFrame(plat::Engine& engine) {
  if (finished_) return;
  const std::string& name = engine.scenes().activeSceneName();
  if (name != scene_) sceneOpened(name);
  if (finished_) return;
  if (name == "Inicio") menu_.beforeFrame(engine);
  if (name == "Resultados") results_.beforeFrame(engine);
  if (name == "AirRace" && flying_ != nullptr) flying_->beforeFrame(engine);
}

void ChampionshipDriver::afterFrame(plat::Engine& engine) {
  // A scene that changed during the frame is left until beforeFrame has taken it up.
  if (finished_ || engine.scenes().activeSceneName() != scene_) return;
  if (scene_ == "Resultados") {
    std::vector<std::string> lines;
    reader_.read(engine, lines);
    // The rounds of a track not chosen go by unremarked; its standings are told.
    for (const std::string& l : lines)
      if (chosen(state::shared().ResultadosScript.fase) || l.find("standings") != std::string::npos) say_(l);
  }
  if (scene_ == "AirRace" && flying_ != nullptr) {
    const bool over = race_.watch();
    if (over && !raceTold_ && flying_->continued()) {
      raceTold_ = true;
      if (flying_ == &pilot_) say_(race_.line());
    }
  }
}

}  // namespace autopilot
