#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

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

// Engine options for a benchmark of the game's own content (AIRRACE_ASSETS, or the
// checkout's assets folder), its data in a temporary folder of the given name.
inline plat::EngineOptions gameContentOptions(const std::string& dataFolderName) {
  plat::EngineOptions o;
  const char* assets = std::getenv("AIRRACE_ASSETS");
  o.assetsFolder = assets != nullptr ? assets : AIRRACE_SOURCE_ASSETS;
  o.dataFolder = std::filesystem::temp_directory_path() / dataFolderName;
  o.seed = 1;
  return o;
}

}  // namespace bench
