#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace autopilot {

// One race as the player saw it: the clock and the penalty account when the run
// ended, and the total handed to the championship by continue.
class RaceReport {
 public:
  // The race scene has opened on the track and round in the shared state.
  void opened();
  // Looks at the race after a frame; true once the run is over.
  bool watch();
  // After continue: "Track 1 Qualify race: 00:27.345 ms, bonus 4 s, total 00:23.345 ms".
  std::string line() const;

  int track() const { return track_; }

 private:
  int track_ = 0;
  std::string round_;
  bool ended_ = false;
  bool finished_ = false;
  std::int32_t ponto_ = 0;
  std::int32_t clockMs_ = 0;
};

}  // namespace autopilot
