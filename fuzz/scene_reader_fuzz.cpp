// A scene file and its prefabs from any bytes, read with the game's own component
// registry: the read either gives a scene or refuses it with a SceneError, never
// anything else, and never deep recursion or unbounded memory.
//
// The input is the scene, then any number of prefabs, each after a line
// "%prefab NAME". The prefabs are written to a folder of this process's own, beside
// the shipped materials and sprites, so that asset paths can load.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "game/GameComponents.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/scene/SceneError.hpp"
#include "platform/scene/SceneFile.hpp"

namespace {

constexpr std::string_view kPrefabLine = "\n%prefab ";

struct Folder {
  std::filesystem::path assets;
  plat::ComponentRegistry registry = game::makeComponentRegistry();

  Folder() {
    assets = std::filesystem::temp_directory_path() / ("airrace-scene-fuzz-" + std::to_string(::getpid()));
    std::filesystem::remove_all(assets);
    std::filesystem::create_directories(assets / "prefabs");
    if (const char* shipped = std::getenv("AIRRACE_ASSETS"))
      for (const char* kind : {"materials", "sprites", "textures"})
        std::filesystem::create_directory_symlink(std::filesystem::path(shipped) / kind, assets / kind);
  }
};

Folder& folder() {
  static Folder* made = new Folder();  // kept to the end: the fuzzer exits without unwinding
  return *made;
}

void write(const std::filesystem::path& file, std::string_view bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

bool plainName(std::string_view name) {
  if (name.empty() || name.size() > 32) return false;
  for (const char c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Folder& f = folder();
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  for (const auto& entry : std::filesystem::directory_iterator(f.assets / "prefabs")) std::filesystem::remove(entry);
  std::size_t split = input.find(kPrefabLine);
  write(f.assets / "Scene.json", input.substr(0, split));
  while (split != std::string_view::npos) {
    const std::size_t nameStart = split + kPrefabLine.size();
    const std::size_t nameEnd = input.find('\n', nameStart);
    if (nameEnd == std::string_view::npos) break;
    split = input.find(kPrefabLine, nameEnd);
    const std::string_view name = input.substr(nameStart, nameEnd - nameStart);
    const std::string_view body = input.substr(nameEnd + 1, split == std::string_view::npos ? split : split - nameEnd - 1);
    if (plainName(name)) write(f.assets / "prefabs" / (std::string(name) + ".json"), body);
  }
  try {
    plat::SceneFile::read(f.assets / "Scene.json", f.assets, f.registry);
  } catch (const plat::SceneError&) {
    // A refusal with the file and the place: what a bad file must give.
  }
  return 0;
}
