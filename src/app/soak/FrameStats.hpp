#pragma once

#include <cstdint>

namespace soak {

// Wall time and heap allocations of frames. Race frames are the race scene's
// steady frames: no scene built in them and no background load under way, so that
// what they allocate is the race's own.
struct FrameStats {
  std::int64_t frames = 0;
  double slowestSeconds = 0.0;
  std::int64_t raceFrames = 0;
  std::uint64_t raceAllocations = 0;
  std::uint64_t mostInOneRaceFrame = 0;
  std::int64_t raceFramesThatAllocated = 0;
  double slowestRaceSeconds = 0.0;

  void add(double seconds, bool raceFrame, std::uint64_t allocations);
  double allocationsPerRaceFrame() const;
};

}  // namespace soak
