/*
 * Picks two values out of the kernel's status text line by line; a missing file or key leaves its
 * field at 0.
 */
#include "soak/ResidentMemory.hpp"

#include <fstream>
#include <sstream>
#include <string>

namespace soak {

ResidentMemory ResidentMemory::read() {
  ResidentMemory m;
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    std::istringstream fields(line);
    std::string key;
    std::int64_t kib = 0;
    fields >> key >> kib;
    if (key == "VmRSS:") m.nowKiB = kib;
    if (key == "VmHWM:") m.peakKiB = kib;
  }
  return m;
}

}  // namespace soak
