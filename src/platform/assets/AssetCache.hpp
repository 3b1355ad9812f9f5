#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>

namespace plat {

// Loaded content (sounds, textures, sprites, meshes), by path below the assets
// folder, loaded once and kept for the life of the game. An asset type T provides
//   static std::unique_ptr<T> loadAsset(const std::filesystem::path& file, AssetCache& cache, std::string& error);
// returning null, and saying why in `error`, when the file cannot be used.
//
// A cache is used from one thread. A scene's loading thread loads every asset the
// scene names into a cache of its own (so that a missing or undecodable file fails
// the load before the running scene is touched), and the main thread adopts what
// that cache holds.
class AssetCache {
 public:
  explicit AssetCache(std::filesystem::path root) : root_(std::move(root)) {}

  const std::filesystem::path& root() const { return root_; }
  std::filesystem::path resolve(const std::string& relative) const { return root_ / relative; }

  // The asset, or null after logging why it cannot be used (once per path).
  template <typename T>
  T* load(const std::string& relative) {
    std::string error;
    T* loaded = tryLoad<T>(relative, error);
    if (loaded == nullptr && !error.empty()) logRefusal(relative, error);
    return loaded;
  }

  // The asset, or null with the reason in `error` (empty when an earlier attempt
  // already failed and said why).
  template <typename T>
  T* tryLoad(const std::string& relative, std::string& error) {
    const Key key{std::type_index(typeid(T)), relative};
    auto it = entries_.find(key);
    if (it != entries_.end()) return static_cast<T*>(it->second.get());
    error = pathProblem(relative);
    std::unique_ptr<T> made = error.empty() ? T::loadAsset(resolve(relative), *this, error) : nullptr;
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

  // Takes over the assets of `other` (loaded on a scene's loading thread) that this
  // cache does not hold yet; what it holds already stays, so pointers to it stay good.
  void adoptMissing(AssetCache&& other);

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

  // Empty when `relative` names a place below the assets folder; otherwise why not.
  // (Links inside the folder are the install's own and are followed.)
  static std::string pathProblem(const std::string& relative);
  static void logRefusal(const std::string& relative, const std::string& error);

  std::filesystem::path root_;
  std::unordered_map<Key, Holder, KeyHash> entries_;
};

}  // namespace plat
