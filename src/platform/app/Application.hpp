#pragma once

#include <filesystem>
#include <string>

namespace plat {

// Where the game keeps its files, and what it calls itself.
class Application {
 public:
  // dataFolder empty: $XDG_DATA_HOME/airrace, or ~/.local/share/airrace.
  explicit Application(std::filesystem::path dataFolder = {});

  // The persistent, per-application writable folder (created on first use).
  const std::string& persistentDataPath() const { return dataPath_; }
  static const char* version();

 private:
  std::string dataPath_;
};

}  // namespace plat
