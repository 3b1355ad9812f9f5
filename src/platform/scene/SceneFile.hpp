#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/assets/AssetCache.hpp"

namespace plat {

class ComponentRegistry;

// A scene file read, with its prefabs expanded, every object, component, field and
// reference checked, and every asset it names loaded, ready to be built. Reading
// touches no engine object, so it can run on a loading thread.
//
// A damaged install must fail with a message, quickly and in little memory: scene
// and prefab files are refused above kLargestFile bytes, nested deeper than a few
// dozen levels, or (with their prefabs) holding more values than JsonLimits allows,
// all before they are parsed; asset paths must name regular files below the assets
// folder that decode.
//
// Format:
//   {"name": "Inicio", "objects": [OBJECT, ...]}
//   OBJECT: {"name": text, "tag": text, "active": bool,
//            "position": [x,y,z], "rotation": [x,y,z] (Euler degrees), "scale": [x,y,z],
//            "components": [{"type": registered name, "enabled": bool, FIELD: value, ...}, ...],
//            "children": [OBJECT, ...]}
//   or a prefab instance: {"prefab": name of assets/prefabs/NAME.json, any OBJECT key,
//            "overrides": {"Child/Path": {OBJECT keys to merge}}}
// Keys given on an instance replace the prefab's; its components merge into the
// prefab's component of the same type (or are added), its children are added.
// References to objects are paths from a root of the scene ("Canvas/Panel/Score").
struct SceneFile {
  // Our largest scene is 51 KB.
  static constexpr std::uintmax_t kLargestFile = 4u << 20;

  explicit SceneFile(const std::filesystem::path& assetsFolder);
  SceneFile(SceneFile&&);
  SceneFile& operator=(SceneFile&&);
  ~SceneFile();

  std::string name;
  // The scene's objects, prefabs expanded: a list of OBJECTs.
  const nlohmann::json& objects() const { return *objects_; }
  // The assets the scene names, loaded on the reading thread, for the engine's cache
  // to adopt.
  AssetCache assets;

  // Reads `file`, with prefabs from <assetsFolder>/prefabs and assets below
  // assetsFolder. Throws SceneError naming the file and the place of the fault.
  // `progress`, when given, moves from 0 towards 1 as the work goes on.
  static SceneFile read(const std::filesystem::path& file, const std::filesystem::path& assetsFolder,
                        const ComponentRegistry& registry, std::atomic<float>* progress = nullptr);

 private:
  static SceneFile readChecked(const std::filesystem::path& file, const std::filesystem::path& assetsFolder,
                               const ComponentRegistry& registry, std::atomic<float>* progress);

  // Held apart, so that the files that load scenes compile only a declaration of the
  // JSON value; the files that parse include the library.
  std::unique_ptr<nlohmann::json> objects_;
};

}  // namespace plat
