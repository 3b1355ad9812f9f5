#pragma once

#include <string>

namespace plat {

// The words of the product the engine runs, which the engine shows or uses but does
// not own: the game passes its own through EngineOptions.
struct Product {
  // The house ad's title and the line under it.
  std::string name;
  std::string tagline;
  // The per-user data folder's name ($XDG_DATA_HOME/NAME, ~/.local/share/NAME).
  std::string dataFolderName = "game";
};

}  // namespace plat
