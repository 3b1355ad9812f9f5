#pragma once

#include "platform/core/Engine.hpp"
#include "support/TempFolder.hpp"

namespace testsupport {

// Engine options for a test: content and data in the given folder, a fixed seed.
inline plat::EngineOptions optionsIn(const TempFolder& folder, std::uint64_t seed = 1) {
  plat::EngineOptions o;
  o.assetsFolder = folder.path();
  o.dataFolder = folder.path() / "data";
  o.seed = seed;
  return o;
}

}  // namespace testsupport
