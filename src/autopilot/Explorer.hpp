#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>

#include "autopilot/Autopilot.hpp"
#include "autopilot/Fingers.hpp"
#include "autopilot/MenuPresses.hpp"
#include "autopilot/ResultsPresses.hpp"
#include "platform/core/AliveToken.hpp"

namespace plat {
class Engine;
}

namespace autopilot {

// Plays a championship the way an impatient player does, to find the paths a tidy
// one never takes: each race flown clean, sloppy or into the water, and at random
// moments a press of the back control at a line-up or a table, a pause and a resume,
// a retry (the video watched or skipped), a leave to the main menu, or a relaunch of
// the game, each followed by continuing the saved championship. Only touches, as a
// player makes them; its choices follow its seed.
//
// Relaunching is the caller's: when wantsRelaunch() is true it tears the game down,
// boots it again on the same data folder and calls relaunched().
//
//   autopilot::Explorer explorer(seed, say);
//   while (!explorer.finished()) {
//     explorer.beforeFrame(engine);
//     engine.scenes().waitForLoad();
//     engine.frame(1.0 / 60.0);
//     if (explorer.wantsRelaunch()) { /* a fresh game */ explorer.relaunched(); }
//   }
class Explorer {
 public:
  using Say = std::function<void(const std::string&)>;

  Explorer(std::uint64_t seed, Say say);

  void beforeFrame(plat::Engine& engine);

  // Back in the main menu after the continue of the championship's last table.
  bool finished() const { return finished_; }
  bool wantsRelaunch() const { return wantsRelaunch_; }
  // The game has been booted again; everything on show before is gone.
  void relaunched();

 private:
  // Beyond this many interruptions a championship is played straight to its end, so
  // that every seed ends.
  static constexpr int kMostInterruptions = 16;

  bool chance(double p);
  int between(int lo, int hi);
  // An interruption is due, within the budget.
  bool interrupt(double p);
  void sceneOpened(const std::string& name);
  void menuFrame(plat::Engine& engine);
  void resultsFrame(plat::Engine& engine);
  void raceFrame(plat::Engine& engine);
  // Picks whether the video on show is watched or skipped, once per show.
  void chooseVideoEnding(plat::Engine& engine);
  bool tap(plat::Engine& engine, const char* path);

  std::mt19937_64 random_;
  Say say_;
  Fingers fingers_{1000};
  std::string scene_;
  int frames_ = 0;
  int interruptions_ = 0;
  bool started_ = false;
  bool finished_ = false;
  bool wantsRelaunch_ = false;
  std::optional<int> relaunchAt_;
  bool videoChosen_ = false;

  std::optional<MenuPresses> menu_;

  ResultsPresses results_;
  int presses_ = 0;
  int panelFrames_ = 0;
  std::optional<int> backAt_;
  bool backPressed_ = false;
  bool endPressed_ = false;

  // The race scene's aeroplane, to tell a retry's fresh race from the one before.
  class RaceOnShow {
   public:
    void look(plat::Engine& engine);
    bool seen() const { return static_cast<bool>(alive_); }
    bool alive() const { return alive_ && *alive_; }

   private:
    plat::AliveToken alive_;
  };

  std::optional<Autopilot> pilot_;
  RaceOnShow race_;
  std::optional<int> pauseAt_;
  std::optional<int> resumeAt_;
  bool leaveWhilePaused_ = false;
  bool retryDecided_ = false;
};

}  // namespace autopilot
