#pragma once

#include <string>

#include "platform/assets/AssetCache.hpp"

namespace plat {

// An asset a scene names, with the way to load it: a scene's loading thread loads
// each into a cache of its own, so that a missing, misplaced or undecodable file
// fails the load with the field that names it.
struct AssetReference {
  std::string path;
  // Empty when the asset loaded; otherwise why it cannot be used.
  std::string (*loadInto)(AssetCache& cache, const std::string& path) = nullptr;
};

template <typename T>
std::string loadAssetInto(AssetCache& cache, const std::string& path) {
  std::string error;
  if (cache.tryLoad<T>(path, error) == nullptr && error.empty()) error = "\"" + path + "\" cannot be used";
  return error;
}

}  // namespace plat
