/*
 * Turns a scene file into a checked tree of objects with its assets loaded, or throws a SceneError
 * that names the file and the place. The text is parsed, prefabs are expanded into plain objects,
 * the expanded tree is checked, and then the paths and assets it names are resolved. Reader holds
 * what these steps share: the file name for messages, the budget of values and the prefabs parsed
 * so far. The order matters, because the checks expect a tree without prefabs, and collectPaths
 * reads names that checkObject has verified.
 */
#include "platform/scene/SceneFile.hpp"

#include <map>
#include <unordered_set>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/assets/BoundedFile.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/scene/JsonLimits.hpp"
#include "platform/scene/SceneError.hpp"
#include "platform/scene/ScenePath.hpp"

namespace plat {

namespace {

// Also what ends a prefab that contains itself: the ninth expansion within one another fails.
constexpr int kMaxPrefabDepth = 8;
// Objects within objects, prefabs included: our deepest scene has six levels. Every
// walk of the tree below recurses once a level, so this also bounds the stack.
constexpr int kMaxHierarchyDepth = 24;

// Used for messages before names have been checked, hence the "?" for a missing one. Such an
// object is refused later by checkObject.
std::string nameOf(const nlohmann::json& object) {
  if (object.is_object() && object.contains("name") && object["name"].is_string()) return object["name"].get<std::string>();
  return "?";
}

// Size, nesting and the scene's budget of values are checked on the text, before
// the parser builds anything.
nlohmann::json parseFile(const std::filesystem::path& file, JsonLimits& limits) {
  std::string error;
  const std::optional<std::string> text = readBoundedFile(file, SceneFile::kLargestFile, error);
  if (!text) throw SceneError(file.string() + ": " + error);
  // take() draws on the budget passed in, so the caller decides whether the text counts against
  // the scene or is only measured.
  if (error = limits.take(*text); !error.empty()) throw SceneError(file.string() + ": " + error);
  try {
    return nlohmann::json::parse(*text);
  } catch (const nlohmann::json::parse_error& e) {
    throw SceneError(file.string() + ": malformed JSON at byte " + std::to_string(e.byte) + ": " + e.what());
  }
}

// Does the work on one scene file. It keeps a reference to the registry, which must outlive it.
class Reader {
 public:
  Reader(std::filesystem::path file, std::filesystem::path prefabs, const ComponentRegistry& registry)
      : file_(std::move(file)), prefabs_(std::move(prefabs)), registry_(registry) {}

  nlohmann::json parseScene() { return parseFile(file_, limits_); }

  [[noreturn]] void fail(const std::string& where, const std::string& what) const {
    throw SceneError(file_.string() + ": " + where + ": " + what);
  }

  // Matches components by type and merges field by field. {"type":"Label","size":12} merged with
  // {"type":"Label","text":"a"} keeps size 12 and gains the text. A type not yet in `into` is
  // appended.
  void mergeComponents(nlohmann::json& into, nlohmann::json&& from, const std::string& where) const {
    if (!from.is_array()) fail(where, "\"components\" must be a list");
    // The caller's [] makes a null entry when the object had no components, which becomes a list
    // here.
    if (!into.is_array()) into = nlohmann::json::array();
    for (auto& c : from) {
      if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
        fail(where, "every component needs a \"type\" text");
      bool merged = false;
      for (auto& existing : into) {
        if (existing.is_object() && existing.value("type", "") == c["type"]) {
          for (auto it = c.begin(); it != c.end(); ++it) existing[it.key()] = std::move(it.value());
          merged = true;
          break;
        }
      }
      if (!merged) into.push_back(std::move(c));
    }
  }

  // Lays `from` over `into`, with `from` winning. Components merge by type and children are
  // appended, never matched by name, so a prefab's own child can be changed only through
  // "overrides". Any other key, such as "position", is replaced whole.
  void mergeObject(nlohmann::json& into, nlohmann::json&& from, const std::string& where) const {
    for (auto it = from.begin(); it != from.end(); ++it) {
      const std::string& k = it.key();
      // These two are instructions to expand and not content; leaving "prefab" out is what marks
      // the result as expanded.
      if (k == "prefab" || k == "overrides") continue;
      if (k == "components") {
        mergeComponents(into["components"], std::move(it.value()), where);
      } else if (k == "children") {
        if (!it.value().is_array()) fail(where, "\"children\" must be a list");
        if (!into["children"].is_array()) into["children"] = nlohmann::json::array();
        for (auto& ch : it.value()) into["children"].push_back(std::move(ch));
      } else {
        into[k] = std::move(it.value());
      }
    }
  }

  // Follows names down from `object`, which is not itself part of the path: "Panel/Text" is the
  // child Text of its child Panel. The first child with a matching name is taken, and null means
  // some step was not found. The pointer leads into the tree, so it holds only until the children
  // lists around it change.
  nlohmann::json* childAt(nlohmann::json& object, const std::string& relative) const {
    nlohmann::json* at = &object;
    std::size_t start = 0;
    while (start <= relative.size()) {
      const std::size_t slash = relative.find('/', start);
      const std::string head = relative.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
      nlohmann::json* next = nullptr;
      if (at->contains("children") && (*at)["children"].is_array())
        for (auto& ch : (*at)["children"])
          if (ch.is_object() && ch.contains("name") && ch["name"] == head) {
            next = &ch;
            break;
          }
      if (next == nullptr) return nullptr;
      at = next;
      if (slash == std::string::npos) break;
      start = slash + 1;
    }
    return at;
  }

  // Takes the object by value and moves its parts down the tree, so that expanding
  // costs the size of the tree, never its size times its depth. Expanding an object
  // that was expanded already changes nothing.
  nlohmann::json expand(nlohmann::json object, const std::string& where, int prefabDepth, int level) {
    if (!object.is_object()) fail(where, "an object must be a JSON object");
    // Roots are at level 0, so level 23 is the deepest that passes. The test comes before any
    // recursion.
    if (level >= kMaxHierarchyDepth)
      fail(where, "objects nested deeper than " + std::to_string(kMaxHierarchyDepth) + " levels");
    nlohmann::json result;
    if (object.contains("prefab")) {
      if (prefabDepth >= kMaxPrefabDepth) fail(where, "prefabs nested too deeply");
      if (!object["prefab"].is_string()) fail(where, "\"prefab\" must be a text");
      const std::string name = object["prefab"].get<std::string>();
      if (name.find("..") != std::string::npos || name.find('/') != std::string::npos)
        fail(where, "bad prefab name \"" + name + "\"");
      // The prefab is expanded completely before the instance is laid over it, so that overrides
      // can name children which come from prefabs inside it. The level stays the same, because the
      // prefab's root takes the place of this object.
      result = expand(prefab(name, where), where + " (prefab " + name + ")", prefabDepth + 1, level);
      // Applied after the instance's own keys, so an override wins over them and can also reach a
      // child that the instance adds.
      nlohmann::json overrides = object.contains("overrides") ? std::move(object["overrides"]) : nlohmann::json();
      mergeObject(result, std::move(object), where);
      if (!overrides.is_null()) {
        if (!overrides.is_object()) fail(where, "\"overrides\" must be an object");
        for (auto it = overrides.begin(); it != overrides.end(); ++it) {
          nlohmann::json* target = childAt(result, it.key());
          if (target == nullptr) fail(where, "override of a missing child \"" + it.key() + "\"");
          if (!it.value().is_object()) fail(where, "an override must be an object");
          mergeObject(*target, std::move(it.value()), where + "/" + it.key());
        }
      }
    } else {
      result = std::move(object);
    }
    // Runs after merging because the instance or an override may have added children that are
    // prefab instances themselves. Children the prefab brought pass through again unchanged.
    if (result.contains("children")) {
      nlohmann::json& children = result["children"];
      if (!children.is_array()) fail(where, "\"children\" must be a list");
      for (auto& ch : children) {
        // Read before the child is moved from in the next statement.
        const std::string childName = nameOf(ch);
        ch = expand(std::move(ch), where + "/" + childName, prefabDepth, level + 1);
      }
    }
    return result;
  }

  // A prefab's content, parsed once per scene; every instance takes its values from
  // the scene's budget, since every instance is a copy in memory.
  nlohmann::json prefab(const std::string& name, const std::string& where) {
    auto it = prefabs_parsed_.find(name);
    if (it == prefabs_parsed_.end()) {
      // A fresh budget measures this file alone. Parsing against limits_ would count the first
      // instance twice, once here and once in the charge below.
      JsonLimits own;
      try {
        it = prefabs_parsed_.emplace(name, Parsed{parseFile(prefabs_ / (name + ".json"), own), 0}).first;
      } catch (const SceneError& e) {
        // Adds the place in the scene that asked for the prefab to the error from the prefab's own
        // file.
        fail(where, std::string("prefab \"") + name + "\": " + e.what());
      }
      it->second.values = own.used();
    }
    // Charged for every instance, the first included: a prefab of 50 values used three times takes
    // 150. It happens before the copy is made.
    if (const std::string e = limits_.charge(it->second.values); !e.empty()) fail(where, e);
    return it->second.json;
  }

  // Gathers the full path of every object, such as "Canvas/Panel/Text". Siblings of the same name
  // share one entry, and SceneContext::objectAt later picks the first of them. Requires
  // checkObject to have passed, as names are read without a test.
  void collectPaths(const nlohmann::json& object, const std::string& prefix, std::unordered_set<std::string>& paths) const {
    const std::string path = prefix.empty() ? object["name"].get<std::string>() : prefix + "/" + object["name"].get<std::string>();
    paths.insert(path);
    if (object.contains("children"))
      for (const auto& ch : object["children"]) collectPaths(ch, path, paths);
  }

  // Checks one object and those below it, collecting references and assets for the caller to
  // resolve. `where` is more than text for messages: it is the object's path from its root, and
  // relative references are resolved against it, so nothing else may be mixed into it.
  void checkObject(const nlohmann::json& object, const std::string& where,
                   std::vector<std::pair<std::string, std::string>>& references,
                   std::vector<std::pair<std::string, AssetReference>>& assets) const {
    if (!object.is_object()) fail(where, "an object must be a JSON object");
    if (!object.contains("name") || !object["name"].is_string()) fail(where, "every object needs a \"name\" text");
    static const std::unordered_set<std::string> known = {"name", "tag", "active", "position", "rotation",
                                                          "scale", "components", "children", "prefab", "overrides"};
    for (auto it = object.begin(); it != object.end(); ++it)
      if (known.count(it.key()) == 0) fail(where, "unknown key \"" + it.key() + "\"");
    if (object.contains("tag") && !object["tag"].is_string()) fail(where, "\"tag\" must be a text");
    if (object.contains("active") && !object["active"].is_boolean()) fail(where, "\"active\" must be true or false");
    for (const char* k : {"position", "rotation", "scale"}) {
      if (!object.contains(k)) continue;
      const std::string e = fieldtraits::checkNumbers(object[k], 3);
      if (!e.empty()) fail(where, std::string("\"") + k + "\": " + e);
    }
    if (object.contains("components")) {
      if (!object["components"].is_array()) fail(where, "\"components\" must be a list");
      for (const auto& c : object["components"]) {
        if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
          fail(where, "every component needs a \"type\" text");
        const std::string typeName = c["type"].get<std::string>();
        const ComponentType* type = registry_.find(typeName);
        if (type == nullptr) fail(where, "unknown component \"" + typeName + "\"");
        for (auto it = c.begin(); it != c.end(); ++it) {
          if (it.key() == "type") continue;
          if (it.key() == "enabled") {
            if (!it.value().is_boolean()) fail(where + " " + typeName + ".enabled", "expected true or false");
            continue;
          }
          const FieldInfo* f = type->field(it.key());
          if (f == nullptr) fail(where + " " + typeName, "unknown field \"" + it.key() + "\"");
          // The check must pass before the paths and assets of the value are read, since those
          // readers assume its shape.
          const std::string e = f->check(it.value(), registry_);
          if (!e.empty()) fail(where + " " + typeName + "." + it.key(), e);
          std::vector<std::string> paths;
          f->referencedPaths(it.value(), paths);
          for (auto& p : paths) {
            // Resolved against the same path that the built object will have, so what is verified
            // here is what SceneContext::absolute gives later.
            const std::optional<std::string> absolute = absoluteScenePath(where, p);
            if (!absolute) fail(where + " " + typeName + "." + it.key(), "\"" + p + "\" climbs above the scene");
            references.emplace_back(where + " " + typeName + "." + it.key(), *absolute);
          }
          // Empty for fields whose type names no assets.
          if (f->assetPaths) {
            std::vector<AssetReference> named;
            f->assetPaths(it.value(), named);
            for (auto& a : named) assets.emplace_back(where + " " + typeName + "." + it.key(), std::move(a));
          }
        }
      }
    }
    if (object.contains("children"))
      for (const auto& ch : object["children"]) {
        checkObject(ch, where + "/" + nameOf(ch), references, assets);
      }
  }

 private:
  struct Parsed {
    nlohmann::json json;
    // What one copy costs in the scene's budget, as counted when the file was parsed.
    std::size_t values;
  };
  std::filesystem::path file_;
  std::filesystem::path prefabs_;
  const ComponentRegistry& registry_;
  JsonLimits limits_;
  std::map<std::string, Parsed> prefabs_parsed_;
};

}  // namespace

SceneFile::SceneFile(const std::filesystem::path& assetsFolder)
    : assets(assetsFolder), objects_(std::make_unique<nlohmann::json>()) {}
// Defined here, where the JSON type is complete, which destroying the tree behind objects_
// requires.
SceneFile::SceneFile(SceneFile&&) = default;
SceneFile& SceneFile::operator=(SceneFile&&) = default;
SceneFile::~SceneFile() = default;

SceneFile SceneFile::read(const std::filesystem::path& file, const std::filesystem::path& assetsFolder,
                          const ComponentRegistry& registry, std::atomic<float>* progress) {
  // A SceneError is not a JSON exception, so it passes through with its own message.
  try {
    return readChecked(file, assetsFolder, registry, progress);
  } catch (const nlohmann::json::exception& e) {
    // A shape the checks above did not foresee: still the file's fault, never a crash.
    throw SceneError(file.string() + ": " + e.what());
  }
}

SceneFile SceneFile::readChecked(const std::filesystem::path& file, const std::filesystem::path& assetsFolder,
                                 const ComponentRegistry& registry, std::atomic<float>* progress) {
  // `progress` may be null. The steps are fixed shares and not measured times.
  auto report = [progress](float p) {
    if (progress != nullptr) progress->store(p);
  };
  report(0.0f);
  Reader reader(file, assetsFolder / "prefabs", registry);
  nlohmann::json root = reader.parseScene();
  report(0.3f);
  if (!root.is_object()) reader.fail("top level", "a scene must be a JSON object");
  if (!root.contains("name") || !root["name"].is_string()) reader.fail("top level", "a scene needs a \"name\" text");
  if (!root.contains("objects") || !root["objects"].is_array()) reader.fail("top level", "a scene needs an \"objects\" list");
  SceneFile scene(assetsFolder);
  scene.name = root["name"].get<std::string>();
  *scene.objects_ = nlohmann::json::array();
  for (auto& o : root["objects"]) {
    const std::string where = nameOf(o);
    // Each root starts at prefab depth 0 and level 0, but all of them draw on the one budget in
    // `reader`.
    scene.objects_->push_back(reader.expand(std::move(o), where, 0, 0));
  }
  report(0.6f);
  std::vector<std::pair<std::string, std::string>> references;
  std::vector<std::pair<std::string, AssetReference>> assets;
  std::unordered_set<std::string> paths;
  for (const auto& o : scene.objects()) {
    reader.checkObject(o, nameOf(o), references, assets);
    reader.collectPaths(o, "", paths);
  }
  // Waits until every root has been walked, because a reference may point to an object further on
  // in the file.
  for (const auto& [where, path] : references)
    if (paths.count(path) == 0) reader.fail(where, "no object at \"" + path + "\"");
  report(0.7f);
  // Loading comes last, so a scene with a bad field or reference fails before any asset is read.
  // The assets go into the scene's own cache, and a non-empty result is the reason one could not
  // be loaded.
  for (const auto& [where, asset] : assets)
    if (const std::string e = asset.loadInto(scene.assets, asset.path); !e.empty()) reader.fail(where, e);
  report(0.9f);
  return scene;
}

}  // namespace plat
