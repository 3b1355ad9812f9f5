/*
 * Settles the data folder once, at construction, and keeps its path as a string.
 */
#include "platform/app/Application.hpp"

#include <cstdlib>
#include <system_error>

#include "platform/app/Log.hpp"

namespace plat {

namespace {
std::filesystem::path defaultDataFolder(const std::string& name) {
  // A variable set to nothing counts as unset; otherwise the path would come out relative to the
  // working directory.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0')
    return std::filesystem::path(xdg) / name;
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0')
    return std::filesystem::path(home) / ".local" / "share" / name;
  return std::filesystem::current_path() / (name + "-data");
}
}  // namespace

Application::Application(std::filesystem::path dataFolder, Product product) : product_(std::move(product)) {
  if (dataFolder.empty()) dataFolder = defaultDataFolder(product_.dataFolderName);
  std::error_code ec;
  std::filesystem::create_directories(dataFolder, ec);
  // A failure is only logged: dataPath_ is still set, so callers can get a path to a folder that
  // does not exist.
  if (ec) log::error("cannot create the data folder " + dataFolder.string() + ": " + ec.message());
  dataPath_ = dataFolder.string();
}

const char* Application::version() { return AIRRACE_VERSION; }

}  // namespace plat
