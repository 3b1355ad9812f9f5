/*
 * Joins the five groups of modelled meshes into one list and turns a mesh's name into its path.
 */
#include "Props.hpp"

namespace tracks {

std::string propPath(const std::string& name) { return "meshes/" + name + ".mesh"; }

std::vector<PropMesh> everyModelledMesh() {
  std::vector<PropMesh> all;
  for (auto&& group : {harbourProps(), countrysideProps(), islandProps(), townProps(), ringMeshes()})
    all.insert(all.end(), group.begin(), group.end());
  return all;
}

}  // namespace tracks
