#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>

#include "platform/scene/SceneFile.hpp"
#include "platform/scene/SceneLoad.hpp"

namespace plat {

class AssetCache;
class ComponentRegistry;
class World;

// Loads scenes by name from <assets>/scenes/NAME.json. A background load reads and
// checks the file and loads the assets it names on a thread; the frame polls it once,
// at its start, and when it is ready the new scene replaces every object not kept
// across loads. A file that fails to load leaves the running scene untouched and
// logs why.
//
// A file is read and checked once: its checked form is kept for the manager's life,
// and loading that scene again builds from it at once (the load is still completed
// by the next poll, as a read one is).
class SceneManager {
 public:
  // Scenes are read from <assetsRoot>/scenes, or from extraScenes for names that
  // folder does not have.
  SceneManager(World& world, const ComponentRegistry& registry, AssetCache& assets, std::filesystem::path assetsRoot,
               std::filesystem::path extraScenes = {});
  ~SceneManager();
  SceneManager(const SceneManager&) = delete;
  SceneManager& operator=(const SceneManager&) = delete;

  // Starts a background load in single mode. A load already running is finished
  // first (its result is discarded in favour of the new request).
  std::shared_ptr<SceneLoad> loadAsync(const std::string& name);
  // Loads and replaces now; false (and a log line) when the file cannot be used.
  bool loadNow(const std::string& name);

  // The frame's poll: completes a finished background load.
  void poll();
  // Blocks until a background load under way has read its file; the next poll puts
  // it in place. Headless runs call it before each frame so that a load takes one
  // frame whatever the machine's speed, and a run is the same frame for frame.
  void waitForLoad();

  // Called each time a scene has replaced the last one, before any of its behaviours
  // starts: an observer (the race trace) can join the new objects in time for their
  // first physics step.
  void setSceneBuiltListener(std::function<void(const std::string& name)> listener) { onBuilt_ = std::move(listener); }

  const std::string& activeSceneName() const { return active_; }
  bool loading() const { return pending_ != nullptr; }

 private:
  std::filesystem::path sceneFile(const std::string& name) const;
  std::shared_ptr<SceneFile> readOnce(const std::string& name);
  void replaceWith(SceneFile& file, const std::string& name);
  void finishPending(bool apply);

  World* world_;
  const ComponentRegistry* registry_;
  AssetCache* assets_;
  std::filesystem::path root_;
  std::filesystem::path extraScenes_;
  std::string active_;
  std::function<void(const std::string&)> onBuilt_;

  std::shared_ptr<SceneLoad> pending_;
  std::thread worker_;
  std::atomic<bool> workerDone_{false};
  std::shared_ptr<SceneFile> result_;
  std::string error_;
  std::map<std::string, std::shared_ptr<SceneFile>> read_;  // by scene name
};

}  // namespace plat
