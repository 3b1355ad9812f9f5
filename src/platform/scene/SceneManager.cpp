/*
 * Runs one scene request at a time and turns it into a change of the world's objects. loadAsync
 * gets a checked file into result_, either from read_ or through the worker, and a later poll
 * joins the worker and builds the scene on the polling thread; loadNow reads and builds in a
 * single call. The worker hands its outcome over through result_ and error_, and both ways end in
 * replaceWith.
 */
#include "platform/scene/SceneManager.hpp"

#include <utility>

#include "platform/app/Log.hpp"
#include "platform/core/World.hpp"
#include "platform/scene/SceneBuilder.hpp"
#include "platform/scene/SceneError.hpp"

namespace plat {

SceneManager::SceneManager(World& world, const ComponentRegistry& registry, AssetCache& assets,
                           std::filesystem::path assetsRoot, std::filesystem::path extraScenes)
    : world_(&world),
      registry_(&registry),
      assets_(&assets),
      root_(std::move(assetsRoot)),
      extraScenes_(std::move(extraScenes)) {}

SceneManager::~SceneManager() {
  // A std::thread destroyed while still joinable ends the program, and the worker writes to
  // members of this object.
  if (worker_.joinable()) worker_.join();
}

std::filesystem::path SceneManager::sceneFile(const std::string& name) const {
  const std::filesystem::path own = root_ / "scenes" / (name + ".json");
  if (extraScenes_.empty() || std::filesystem::exists(own)) return own;
  return extraScenes_ / (name + ".json");
}

std::shared_ptr<SceneLoad> SceneManager::loadAsync(const std::string& name) {
  // finishPending joins the worker first, so the resets below cannot race with it. The dropped
  // load still ends as done, and its file stays in read_ if it was read.
  if (pending_) finishPending(false);
  pending_ = std::make_shared<SceneLoad>(name);
  workerDone_ = false;
  result_.reset();
  error_.clear();
  if (auto known = read_.find(name); known != read_.end()) {
    result_ = known->second;
    workerDone_ = true;
    return pending_;
  }
  const std::filesystem::path file = sceneFile(name);
  // The raw pointer stays valid because pending_ holds the load until finishPending has joined the
  // worker.
  SceneLoad* load = pending_.get();
  auto work = [this, file, load] {
    try {
      result_ = std::make_shared<SceneFile>(SceneFile::read(file, root_, *registry_, &load->progress_));
    } catch (const SceneError& e) {
      error_ = e.what();
    }
    // Set last: once poll sees true, result_ and error_ are complete.
    workerDone_ = true;
  };
#if defined(AIRRACE_NO_THREADS)
  work();
#else
  worker_ = std::thread(work);
#endif
  return pending_;
}

void SceneManager::finishPending(bool apply) {
  if (worker_.joinable()) worker_.join();
  std::shared_ptr<SceneLoad> load = std::move(pending_);
  pending_.reset();
  if (!error_.empty()) {
    log::error("scene \"" + load->sceneName() + "\" not loaded: " + error_);
    load->failed_ = true;
  } else if (result_) {
    read_.emplace(load->sceneName(), result_);
    if (apply) replaceWith(*result_, load->sceneName());
  }
  result_.reset();
  load->progress_ = 1.0f;
  load->done_ = true;
}

void SceneManager::poll() {
  if (pending_ && workerDone_.load()) finishPending(true);
}

void SceneManager::waitForLoad() {
  // pending_ stays set and the thread is no longer joinable, so the next poll completes the load
  // without a second join.
  if (pending_ && worker_.joinable()) worker_.join();
}

std::shared_ptr<SceneFile> SceneManager::readOnce(const std::string& name) {
  if (auto known = read_.find(name); known != read_.end()) return known->second;
  auto file = std::make_shared<SceneFile>(SceneFile::read(sceneFile(name), root_, *registry_));
  read_.emplace(name, file);
  return file;
}

bool SceneManager::loadNow(const std::string& name) {
  if (pending_) finishPending(false);
  try {
    // A file that cannot be used throws here, before replaceWith destroys anything.
    const std::shared_ptr<SceneFile> file = readOnce(name);
    replaceWith(*file, name);
    return true;
  } catch (const SceneError& e) {
    log::error("scene \"" + name + "\" not loaded: " + e.what());
    return false;
  }
}

void SceneManager::replaceWith(SceneFile& file, const std::string& name) {
  // The first build of a file hands the assets read with it to the engine's cache,
  // which keeps them for the game's life: later builds of the kept file find them there.
  assets_->adoptMissing(std::exchange(file.assets, AssetCache(file.assets.root())));
  world_->destroySceneObjects();
  active_ = name;
  buildScene(file, *world_, *registry_, *assets_);
  if (onBuilt_) onBuilt_(name);
}

}  // namespace plat
