#pragma once

#include <string>
#include <vector>

#include "PropKit.hpp"

namespace tracks {

// A modelled mesh the race scene draws, and the file below the assets folder it lives in.
struct PropMesh {
  std::string name;
  Mesh mesh;
};

// Where a modelled mesh is written and what a MeshRenderer names it by.
std::string propPath(const std::string& name);

// The scenery of every track and the gates' rings. Each prop stands on y = 0 at its
// origin, about one unit tall, painted in its vertex colours (its material is white),
// so that a landmark's size in the track plan is the size it is drawn at.
// A weathered boulder; seeds give different ones.
Mesh rock(unsigned seed);

std::vector<PropMesh> harbourProps();
std::vector<PropMesh> countrysideProps();
std::vector<PropMesh> islandProps();
std::vector<PropMesh> townProps();
std::vector<PropMesh> ringMeshes();
std::vector<PropMesh> everyModelledMesh();

}  // namespace tracks
