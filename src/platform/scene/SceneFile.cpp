#include "platform/scene/SceneFile.hpp"

#include <fstream>
#include <sstream>
#include <unordered_set>
#include <vector>

#include "platform/scene/ComponentRegistry.hpp"
#include "platform/scene/SceneError.hpp"
#include "platform/scene/ScenePath.hpp"

namespace plat {

namespace {

constexpr int kMaxPrefabDepth = 8;

std::string nameOf(const nlohmann::json& object) {
  if (object.is_object() && object.contains("name") && object["name"].is_string()) return object["name"].get<std::string>();
  return "?";
}

nlohmann::json parseFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw SceneError(file.string() + ": cannot open the file");
  std::ostringstream text;
  text << in.rdbuf();
  try {
    return nlohmann::json::parse(text.str());
  } catch (const nlohmann::json::parse_error& e) {
    throw SceneError(file.string() + ": malformed JSON at byte " + std::to_string(e.byte) + ": " + e.what());
  }
}

class Reader {
 public:
  Reader(std::filesystem::path file, std::filesystem::path prefabs, const ComponentRegistry& registry)
      : file_(std::move(file)), prefabs_(std::move(prefabs)), registry_(registry) {}

  [[noreturn]] void fail(const std::string& where, const std::string& what) const {
    throw SceneError(file_.string() + ": " + where + ": " + what);
  }

  void mergeComponents(nlohmann::json& into, const nlohmann::json& from, const std::string& where) const {
    if (!from.is_array()) fail(where, "\"components\" must be a list");
    if (!into.is_array()) into = nlohmann::json::array();
    for (const auto& c : from) {
      if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
        fail(where, "every component needs a \"type\" text");
      bool merged = false;
      for (auto& existing : into) {
        if (existing.is_object() && existing.value("type", "") == c["type"]) {
          for (auto it = c.begin(); it != c.end(); ++it) existing[it.key()] = it.value();
          merged = true;
          break;
        }
      }
      if (!merged) into.push_back(c);
    }
  }

  void mergeObject(nlohmann::json& into, const nlohmann::json& from, const std::string& where) const {
    for (auto it = from.begin(); it != from.end(); ++it) {
      const std::string& k = it.key();
      if (k == "prefab" || k == "overrides") continue;
      if (k == "components") {
        mergeComponents(into["components"], it.value(), where);
      } else if (k == "children") {
        if (!it.value().is_array()) fail(where, "\"children\" must be a list");
        if (!into["children"].is_array()) into["children"] = nlohmann::json::array();
        for (const auto& ch : it.value()) into["children"].push_back(ch);
      } else {
        into[k] = it.value();
      }
    }
  }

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

  nlohmann::json expand(const nlohmann::json& object, const std::string& where, int depth) const {
    if (!object.is_object()) fail(where, "an object must be a JSON object");
    nlohmann::json result;
    if (object.contains("prefab")) {
      if (depth >= kMaxPrefabDepth) fail(where, "prefabs nested too deeply");
      if (!object["prefab"].is_string()) fail(where, "\"prefab\" must be a text");
      const std::string name = object["prefab"].get<std::string>();
      if (name.find("..") != std::string::npos || name.find('/') != std::string::npos)
        fail(where, "bad prefab name \"" + name + "\"");
      const std::filesystem::path pf = prefabs_ / (name + ".json");
      nlohmann::json prefab;
      try {
        prefab = parseFile(pf);
      } catch (const SceneError& e) {
        fail(where, std::string("prefab \"") + name + "\": " + e.what());
      }
      result = expand(prefab, where + " (prefab " + name + ")", depth + 1);
      mergeObject(result, object, where);
      if (object.contains("overrides")) {
        if (!object["overrides"].is_object()) fail(where, "\"overrides\" must be an object");
        for (auto it = object["overrides"].begin(); it != object["overrides"].end(); ++it) {
          nlohmann::json* target = childAt(result, it.key());
          if (target == nullptr) fail(where, "override of a missing child \"" + it.key() + "\"");
          if (!it.value().is_object()) fail(where, "an override must be an object");
          mergeObject(*target, it.value(), where + "/" + it.key());
        }
      }
    } else {
      result = object;
    }
    if (result.contains("children")) {
      if (!result["children"].is_array()) fail(where, "\"children\" must be a list");
      nlohmann::json expanded = nlohmann::json::array();
      for (const auto& ch : result["children"]) {
        const std::string childName = nameOf(ch);
        expanded.push_back(expand(ch, where + "/" + childName, depth));
      }
      result["children"] = std::move(expanded);
    }
    return result;
  }

  void collectPaths(const nlohmann::json& object, const std::string& prefix, std::unordered_set<std::string>& paths) const {
    const std::string path = prefix.empty() ? object["name"].get<std::string>() : prefix + "/" + object["name"].get<std::string>();
    paths.insert(path);
    if (object.contains("children"))
      for (const auto& ch : object["children"]) collectPaths(ch, path, paths);
  }

  void checkObject(const nlohmann::json& object, const std::string& where,
                   std::vector<std::pair<std::string, std::string>>& references) const {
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
          const std::string e = f->check(it.value(), registry_);
          if (!e.empty()) fail(where + " " + typeName + "." + it.key(), e);
          std::vector<std::string> paths;
          f->referencedPaths(it.value(), paths);
          for (auto& p : paths) {
            const std::optional<std::string> absolute = absoluteScenePath(where, p);
            if (!absolute) fail(where + " " + typeName + "." + it.key(), "\"" + p + "\" climbs above the scene");
            references.emplace_back(where + " " + typeName + "." + it.key(), *absolute);
          }
        }
      }
    }
    if (object.contains("children"))
      for (const auto& ch : object["children"]) {
        checkObject(ch, where + "/" + nameOf(ch), references);
      }
  }

 private:
  std::filesystem::path file_;
  std::filesystem::path prefabs_;
  const ComponentRegistry& registry_;
};

}  // namespace

SceneFile SceneFile::read(const std::filesystem::path& file, const std::filesystem::path& prefabFolder,
                          const ComponentRegistry& registry, std::atomic<float>* progress) {
  try {
    return readChecked(file, prefabFolder, registry, progress);
  } catch (const nlohmann::json::exception& e) {
    // A shape the checks above did not foresee: still the file's fault, never a crash.
    throw SceneError(file.string() + ": " + e.what());
  }
}

SceneFile SceneFile::readChecked(const std::filesystem::path& file, const std::filesystem::path& prefabFolder,
                                 const ComponentRegistry& registry, std::atomic<float>* progress) {
  auto report = [progress](float p) {
    if (progress != nullptr) progress->store(p);
  };
  report(0.0f);
  const Reader reader(file, prefabFolder, registry);
  nlohmann::json root = parseFile(file);
  report(0.3f);
  if (!root.is_object()) reader.fail("top level", "a scene must be a JSON object");
  if (!root.contains("name") || !root["name"].is_string()) reader.fail("top level", "a scene needs a \"name\" text");
  if (!root.contains("objects") || !root["objects"].is_array()) reader.fail("top level", "a scene needs an \"objects\" list");
  SceneFile scene;
  scene.name = root["name"].get<std::string>();
  scene.objects = nlohmann::json::array();
  for (const auto& o : root["objects"])
    scene.objects.push_back(reader.expand(o, nameOf(o), 0));
  report(0.6f);
  std::vector<std::pair<std::string, std::string>> references;
  std::unordered_set<std::string> paths;
  for (const auto& o : scene.objects) {
    reader.checkObject(o, nameOf(o), references);
    reader.collectPaths(o, "", paths);
  }
  for (const auto& [where, path] : references)
    if (paths.count(path) == 0) reader.fail(where, "no object at \"" + path + "\"");
  report(0.9f);
  return scene;
}

}  // namespace plat
