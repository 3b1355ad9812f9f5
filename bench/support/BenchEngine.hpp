#pragma once

#include <filesystem>

#include "platform/engine/Engine.hpp"
#include "platform/engine/EngineOptions.hpp"

namespace bench {

// Engine options for a benchmark: content and data in a folder of its own, a fixed seed.
inline plat::EngineOptions optionsIn(const std::filesystem::path& folder) {
  plat::EngineOptions o;
  o.assetsFolder = folder;
  o.dataFolder = folder / "data";
  o.seed = 1;
  return o;
}

}  // namespace bench
