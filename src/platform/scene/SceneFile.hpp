#pragma once

#include <atomic>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace plat {

class ComponentRegistry;

// A scene file read, with its prefabs expanded and every object, component, field
// and reference checked, ready to be built. Reading touches no engine object, so it
// can run on a loading thread.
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
  std::string name;
  nlohmann::json objects;

  // Throws SceneError naming the file and the place of the fault. `progress`, when
  // given, moves from 0 towards 1 as the work goes on.
  static SceneFile read(const std::filesystem::path& file, const std::filesystem::path& prefabFolder,
                        const ComponentRegistry& registry, std::atomic<float>* progress = nullptr);

 private:
  static SceneFile readChecked(const std::filesystem::path& file, const std::filesystem::path& prefabFolder,
                               const ComponentRegistry& registry, std::atomic<float>* progress);
};

}  // namespace plat
