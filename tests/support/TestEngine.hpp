#pragma once

#include "platform/engine/Engine.hpp"
#include "platform/engine/EngineOptions.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/engine/EngineOptions.hpp"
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
