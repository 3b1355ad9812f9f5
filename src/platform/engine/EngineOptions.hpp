#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "platform/app/Product.hpp"
#include "platform/audio/LoopbackFormat.hpp"

namespace plat {

struct EngineOptions {
  std::filesystem::path assetsFolder;  // empty: AIRRACE_ASSETS, or the source tree's assets
  std::filesystem::path dataFolder;    // empty: the platform's per-user data folder
  std::optional<std::uint64_t> seed;   // fixes the random source
  // Renders sound only on demand (tests check the samples); otherwise the default
  // device, or silence when there is none.
  std::optional<LoopbackFormat> audioLoopback;
  // Looked in for scene files the content does not have (test courses).
  std::filesystem::path extraScenesFolder;
  // The product's words (the house ad's title, the data folder's name).
  Product product;
};

}  // namespace plat
