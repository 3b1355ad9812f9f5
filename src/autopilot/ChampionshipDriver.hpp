#pragma once

#include <functional>
#include <string>
#include <vector>

#include "autopilot/Autopilot.hpp"
#include "autopilot/MenuPresses.hpp"
#include "autopilot/Profile.hpp"
#include "autopilot/RaceReport.hpp"
#include "autopilot/ResultsPresses.hpp"
#include "autopilot/ResultsReader.hpp"

namespace plat {
class Engine;
}

namespace autopilot {

struct ChampionshipPlan {
  Profile profile = Profile::Clean;
  std::string pilot = "Autopilot";
  // The tracks flown with the profile; empty: all eight. The others are flown
  // straight into the water (a did-not-finish Qualify and Round of 14), which
  // leaves the championship's rules, points and saves to run as for any race.
  std::vector<int> tracks;
  // Continue the saved championship ("Load") instead of starting a new one.
  bool continueSaved = false;
};

// Plays a whole championship as a player does, through touches only: a new pilot
// (or the saved championship) from the main menu, every race flown by the autopilot, every press of the results
// screen, to the standings of track 8 and back to the main menu. It says what
// happened, one line at a time: each race's time and penalties, each round's
// result, the standings after each track and the final table.
//
//   autopilot::ChampionshipDriver driver(plan, [](const std::string& l) { std::puts(l.c_str()); });
//   engine.scenes().loadNow("Inicio");
//   while (!driver.finished()) {
//     driver.beforeFrame(engine);
//     engine.scenes().waitForLoad();
//     engine.frame(1.0 / 60.0);
//     driver.afterFrame(engine);
//   }
class ChampionshipDriver {
 public:
  using Say = std::function<void(const std::string&)>;

  ChampionshipDriver(ChampionshipPlan plan, Say say);

  void beforeFrame(plat::Engine& engine);
  void afterFrame(plat::Engine& engine);

  // Back in the main menu after the track-8 table.
  bool finished() const { return finished_; }
  // The track whose standings table came up last (0: none yet this championship).
  int lastTable() const { return reader_.lastTable(); }
  // Ready to play another championship from the main menu.
  void again();

 private:
  void sceneOpened(const std::string& name);
  bool chosen(int track) const;

  ChampionshipPlan plan_;
  Say say_;
  Autopilot pilot_;
  Autopilot skipper_{Profile::Crash};
  Autopilot* flying_ = nullptr;
  MenuPresses menu_;
  ResultsPresses results_;
  ResultsReader reader_;
  RaceReport race_;
  std::string scene_;
  bool started_ = false;
  bool finished_ = false;
  bool raceTold_ = false;
  int skipToldFor_ = 0;
};

}  // namespace autopilot
