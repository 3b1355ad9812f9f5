/*
 * Holds the untyped parts of the cache: path checks, logging and merging.
 */
#include "platform/assets/AssetCache.hpp"

#include "platform/app/Log.hpp"

namespace plat {

std::string AssetCache::pathProblem(const std::string& relative) {
  const std::filesystem::path path(relative);
  if (relative.empty()) return "an empty asset path";
  if (path.is_absolute() || path.has_root_name() || path.has_root_directory())
    return "\"" + relative + "\" is not a path below the assets folder";
  // Compared part by part, so "a..b" passes while "a/../b" is refused.
  for (const auto& part : path)
    if (part == "..") return "\"" + relative + "\" climbs out of the assets folder";
  return {};
}

void AssetCache::logRefusal(const std::string& relative, const std::string& error) {
  log::error("asset " + relative + ": " + error);
}

void AssetCache::adoptMissing(AssetCache&& other) {
  // try_emplace leaves the holder unmoved when the key exists, even for a failed load's null
  // entry; clear() then deletes those duplicates.
  for (auto& [key, holder] : other.entries_) entries_.try_emplace(key, std::move(holder));
  other.entries_.clear();
}

}  // namespace plat
