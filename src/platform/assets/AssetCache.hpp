#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>

namespace plat {

// Loaded content (sounds, textures, sprites, meshes), by path below the assets
// folder, loaded once and kept for the life of the game. An asset type T provides
//   static std::unique_ptr<T> loadAsset(const std::filesystem::path& file, AssetCache& cache);
// returning null (after logging why) when the file cannot be used.
class AssetCache {
 public:
  explicit AssetCache(std::filesystem::path root) : root_(std::move(root)) {}

  const std::filesystem::path& root() const { return root_; }
  std::filesystem::path resolve(const std::string& relative) const { return root_ / relative; }

  template <typename T>
  T* load(const std::string& relative) {
    const Key key{std::type_index(typeid(T)), relative};
    auto it = entries_.find(key);
    if (it != entries_.end()) return static_cast<T*>(it->second.get());
    std::unique_ptr<T> made = T::loadAsset(resolve(relative), *this);
    T* raw = made.get();
    entries_.emplace(key, Holder(made.release(), [](void* p) { delete static_cast<T*>(p); }));
    return raw;
  }

  // Adds an asset made in code (generated textures, test clips) under a name.
  template <typename T>
  T* put(const std::string& name, std::unique_ptr<T> asset) {
    T* raw = asset.get();
    entries_.insert_or_assign(Key{std::type_index(typeid(T)), name},
                              Holder(asset.release(), [](void* p) { delete static_cast<T*>(p); }));
    return raw;
  }

 private:
  struct Key {
    std::type_index type;
    std::string path;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const {
      return std::hash<std::string>()(k.path) ^ (k.type.hash_code() * 31u);
    }
  };
  using Holder = std::unique_ptr<void, void (*)(void*)>;

  std::filesystem::path root_;
  std::unordered_map<Key, Holder, KeyHash> entries_;
};

}  // namespace plat
