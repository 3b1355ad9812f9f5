/*
 * Folds each frame into running totals and maxima, so no per-frame history is kept; the mean is
 * worked out on demand.
 */
#include "soak/FrameStats.hpp"

#include <algorithm>

namespace soak {

void FrameStats::add(double seconds, bool raceFrame, std::uint64_t allocations) {
  ++frames;
  slowestSeconds = std::max(slowestSeconds, seconds);
  if (!raceFrame) return;
  ++raceFrames;
  raceAllocations += allocations;
  mostInOneRaceFrame = std::max(mostInOneRaceFrame, allocations);
  // Adds 1 or 0: race frames allocating 0, 3 and 5 count as two.
  raceFramesThatAllocated += allocations > 0;
  slowestRaceSeconds = std::max(slowestRaceSeconds, seconds);
}

double FrameStats::allocationsPerRaceFrame() const {
  return raceFrames == 0 ? 0.0 : static_cast<double>(raceAllocations) / static_cast<double>(raceFrames);
}

}  // namespace soak
