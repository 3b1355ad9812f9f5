#pragma once

#include <string>
#include <vector>

namespace plat {
class Engine;
}

namespace autopilot {

// Puts into words what the results screen shows the player, once per panel: the
// player's place after the Qualify, the outcome of each knockout round, the final
// ranking, the standings after each track and, after track 8, the whole table. The
// player is the pilot named in the main menu or in the save file that was continued.
class ResultsReader {
 public:
  // A fresh screen: what it shows first is news.
  void screenOpened() { shown_.clear(); }
  // Appends a line for each panel that came up since the last call.
  void read(plat::Engine& engine, std::vector<std::string>& lines);
  // The track whose standings table came up last after a race (0: none yet).
  int lastTable() const { return lastTable_; }
  void reset() { lastTable_ = 0; }

 private:
  std::string shownNow(plat::Engine& engine) const;
  void describe(plat::Engine& engine, const std::string& shown, std::vector<std::string>& lines);

  std::string player_;
  std::string shown_;
  std::string finalTime_;
  int lastTable_ = 0;
};

}  // namespace autopilot
