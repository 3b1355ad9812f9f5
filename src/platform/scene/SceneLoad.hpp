#pragma once

#include <atomic>
#include <string>

namespace plat {

// A scene being loaded in the background, as its requester sees it.
class SceneLoad {
 public:
  explicit SceneLoad(std::string name) : name_(std::move(name)) {}

  const std::string& sceneName() const { return name_; }
  // 0 to 1; 1 once the new scene has replaced the old one.
  float progress() const { return progress_.load(); }
  bool isDone() const { return done_.load(); }
  // Done, but the file could not be used: the running scene stayed as it was.
  bool failed() const { return failed_.load(); }

 private:
  friend class SceneManager;
  std::string name_;
  std::atomic<float> progress_{0.0f};
  std::atomic<bool> done_{false};
  std::atomic<bool> failed_{false};
};

}  // namespace plat
