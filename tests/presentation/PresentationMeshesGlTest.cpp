/*
 * Looks up meshes by name and requested size, then checks the geometry and the scale that come
 * back together. Each test fills its own registry and library on the GL fixture, calls find and
 * measures the mesh's bounds. Mesh pointers are compared to tell a shared mesh from one built for
 * another size.
 */
#include "support/gl/GlTest.hpp"

#include "platform/render/MeshLibrary.hpp"
#include "platform/render/MeshRegistry.hpp"
#include "presentation/PresentationMeshes.hpp"

namespace {

using PresentationMeshesTest = gltest::GlTest;

glm::vec3 extent(const plat::gfx::GpuMesh& mesh) { return mesh.bounds().high - mesh.bounds().low; }

// The registry is declared before the library that is built from it, and the constructor body
// registers the meshes once both exist.
struct Library {
  Library() { presentation::registerPresentationMeshes(registry); }
  plat::MeshRegistry registry;
  plat::MeshLibrary meshes{registry, {}};
};

TEST_F(PresentationMeshesTest, TheAeroplaneKeepsItsOwnSize) {
  Library library;
  const auto plane = library.meshes.find("aeroplane", glm::vec3(1.0f));
  ASSERT_NE(plane.mesh, nullptr);
  const glm::vec3 e = extent(*plane.mesh);
  EXPECT_GT(e.z, 4.0f) << "the model's own size, nose to tail";
  EXPECT_GT(e.x, e.z) << "wider across the wings than long";
}

TEST_F(PresentationMeshesTest, PylonsAreBuiltAtTheirDrawnSizeSoThatTheirTopStaysRound) {
  Library library;
  const auto unit = library.meshes.find("pylon", glm::vec3(1.0f));
  ASSERT_NE(unit.mesh, nullptr);
  EXPECT_NEAR(extent(*unit.mesh).x, 1.03f, 0.02f) << "a unit pylon, its bands swelling";
  EXPECT_NEAR(extent(*unit.mesh).y, 1.0f, 0.02f);

  const auto tall = library.meshes.find("pylon", {18, 110, 18});
  ASSERT_NE(tall.mesh, nullptr);
  EXPECT_EQ(tall.scale, glm::vec3(1.0f)) << "no stretching left to do";
  const glm::vec3 e = extent(*tall.mesh);
  EXPECT_NEAR(e.y, 110.0f, 0.1f);
  EXPECT_NEAR(e.x, 18.0f, 18.0f * 0.07f) << "the bands swell a little";
  EXPECT_EQ(library.meshes.find("pylon", {18, 110, 18}).mesh, tall.mesh) << "one mesh per size";
  // Width and height pick the mesh; a depth of 36 over a width of 18 leaves a z scale of 2.
  const auto deep = library.meshes.find("pylon", {18, 110, 36});
  EXPECT_EQ(deep.mesh, tall.mesh);
  EXPECT_FLOAT_EQ(deep.scale.z, 2.0f) << "depth is scaled";
  EXPECT_NE(library.meshes.find("pylon", {10, 50, 10}).mesh, tall.mesh);

  // With no width there is no size to build at, so the whole request becomes the scale.
  const auto flat = library.meshes.find("pylon", {0, 4, 1});
  EXPECT_EQ(flat.mesh, unit.mesh) << "squashed flat: the unit pylon, scaled";
  EXPECT_EQ(flat.scale, glm::vec3(0, 4, 1));
}

}  // namespace
