#pragma once

#include <filesystem>
#include <string>

#include "platform/app/Product.hpp"

namespace plat {

// Where the game keeps its files, and what it calls itself.
class Application {
 public:
  // dataFolder empty: $XDG_DATA_HOME/NAME, or ~/.local/share/NAME, NAME the
  // product's data folder name.
  explicit Application(std::filesystem::path dataFolder = {}, Product product = {});

  // The persistent, per-application writable folder (created on first use).
  const std::string& persistentDataPath() const { return dataPath_; }
  static const char* version();
  const Product& product() const { return product_; }

 private:
  std::string dataPath_;
  Product product_;
};

}  // namespace plat
