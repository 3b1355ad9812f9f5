#pragma once

#include <cstdint>

namespace soak {

// The program's resident set now and at its peak, in KiB, from /proc/self/status
// (VmRSS, VmHWM); 0 where the system does not tell.
struct ResidentMemory {
  std::int64_t nowKiB = 0;
  std::int64_t peakKiB = 0;

  static ResidentMemory read();
};

}  // namespace soak
