// Writes the race scene, the materials of its scenery and its modelled meshes into an assets folder, the
// same bytes on every run. Usage: airrace_tracks ASSETS_FOLDER
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "CourseTiming.hpp"
#include "Materials.hpp"
#include "Props.hpp"
#include "platform/render/MeshFile.hpp"
#include "SceneWriter.hpp"
#include "Tracks.hpp"

namespace {

// Creates missing parent folders first, since opening a file for writing does not. Binary mode
// stops newline translation, which would make the bytes differ between platforms.
bool writeFile(const std::filesystem::path& file, const std::string& bytes) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  out << bytes;
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  // Wrong usage exits with 2, a failed run with 1, so a calling script can tell them apart.
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s ASSETS_FOLDER\n", argv[0]);
    return 2;
  }
  const std::filesystem::path root = argv[1];
  const std::vector<tracks::TrackPlan> all = tracks::championshipTracks();
  bool ok = writeFile(root / "scenes" / "AirRace.json", tracks::jsonText(tracks::raceScene(all)));
  // The write stands before "&& ok" so that it still runs after an earlier failure; the other way
  // round, the first failure would skip all later files.
  for (const tracks::MaterialFile& m : tracks::sceneryMaterials(all)) ok = writeFile(root / m.path, tracks::jsonText(m.content)) && ok;
  for (const tracks::PropMesh& p : tracks::everyModelledMesh()) {
    // A mesh that cannot be encoded ends the run at once and is named, unlike a failed write,
    // which is reported after the loop.
    try {
      ok = writeFile(root / tracks::propPath(p.name), plat::gfx::writeMeshFile(p.mesh)) && ok;
    } catch (const std::invalid_argument& e) {
      std::fprintf(stderr, "%s: %s\n", p.name.c_str(), e.what());
      return 1;
    }
  }
  if (!ok) {
    std::fprintf(stderr, "could not write into %s\n", root.c_str());
    return 1;
  }
  for (const tracks::TrackPlan& t : all) std::puts(tracks::timingSummary(t).c_str());
  return 0;
}
