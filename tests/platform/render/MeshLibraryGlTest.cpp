/*
 * Looks meshes up by name and checks which mesh comes back, what scale is left to apply and how
 * often anything is built or reported. A registry is filled first and a library is made over it
 * and a folder; find then takes a name and a wanted size. Names reach the engine's shapes,
 * registered builders or mesh files in the folder. Equal mesh pointers show that a mesh is shared,
 * while counters in the builders and a captured log show how often work and error reports happen.
 */
#include "support/gl/GlTest.hpp"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/app/Log.hpp"
#include "platform/render/MeshFile.hpp"
#include "platform/render/MeshLibrary.hpp"
#include "platform/render/MeshRegistry.hpp"
#include "platform/render/Primitives.hpp"
#include "support/TempFolder.hpp"

namespace {

using MeshLibraryTest = gltest::GlTest;

// The size before find's scale, so the size drawn is this times found.scale.
glm::vec3 extent(const plat::gfx::GpuMesh& mesh) { return mesh.bounds().high - mesh.bounds().low; }

TEST_F(MeshLibraryTest, TheEnginesShapesHaveUnitSizeAndAreBuiltOnce) {
  const plat::MeshRegistry registry;
  plat::MeshLibrary library(registry, {});
  struct Shape {
    const char* name;
    glm::vec3 size;
  };
  // The torus is not one unit across: 2.16 and 0.16 fit a ring of radius 1 with a tube of radius
  // 0.08, as 2 * (1 + 0.08) = 2.16 and 2 * 0.08 = 0.16.
  const Shape shapes[] = {{"box", {1, 1, 1}},  {"plane", {1, 0, 1}},  {"cylinder", {1, 1, 1}},
                          {"cone", {1, 1, 1}}, {"sphere", {1, 1, 1}}, {"torus", {2.16f, 2.16f, 0.16f}}};
  for (const Shape& s : shapes) {
    const auto found = library.find(s.name, glm::vec3(1.0f));
    ASSERT_NE(found.mesh, nullptr) << s.name;
    const glm::vec3 e = extent(*found.mesh) * found.scale;
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(e[i], s.size[i], 0.02f) << s.name << " axis " << i;
    const glm::vec3 centre = (found.mesh->bounds().low + found.mesh->bounds().high) * 0.5f;
    EXPECT_LT(glm::length(centre), 0.02f) << s.name << " is centred";
    // Another wanted size must change the scale alone; a new pointer here would mean a mesh built
    // per size.
    EXPECT_EQ(library.find(s.name, glm::vec3(3.0f)).mesh, found.mesh) << s.name;
  }
}

TEST_F(MeshLibraryTest, RegisteredModelsAreBuiltOnFirstDrawOnceAndSizedOnesOncePerBuiltSize) {
  plat::MeshRegistry registry;
  int wedges = 0;
  registry.add("wedge", [&wedges] {
    ++wedges;
    return plat::gfx::primitives::cone(1.0f, 4.0f, 8);
  });
  // A post keeps its width round whatever its height; its depth is scaled.
  std::vector<glm::vec3> posts;
  // The first function turns the wanted size into the size to build, and the second builds it.
  // Copying x into z makes sizes that differ only in depth share a mesh, and abs does the same for
  // mirrored ones.
  registry.addSized("post", {[](const glm::vec3& s) { return glm::vec3(std::abs(s.x), std::abs(s.y), std::abs(s.x)); },
                             [&posts](const glm::vec3& size) {
                               posts.push_back(size);
                               return plat::gfx::primitives::cylinder(size.x * 0.5f, size.y, 12);
                             }});
  EXPECT_THROW(registry.add("box", [] { return plat::gfx::MeshData{}; }), std::logic_error) << "the engine's shape";
  // A sized model holds its name against plain ones too, so add and addSized share one set of
  // names.
  EXPECT_THROW(registry.add("post", [] { return plat::gfx::MeshData{}; }), std::logic_error);
  plat::MeshLibrary library(registry, {});
  EXPECT_EQ(wedges, 0) << "nothing is built before it is drawn";

  const auto wedge = library.find("wedge", glm::vec3(2.0f));
  ASSERT_NE(wedge.mesh, nullptr);
  EXPECT_NEAR(extent(*wedge.mesh).y, 4.0f, 1e-4f) << "kept at its own size";
  EXPECT_EQ(wedge.scale, glm::vec3(2.0f));
  EXPECT_EQ(library.find("wedge", glm::vec3(1.0f)).mesh, wedge.mesh);
  EXPECT_EQ(wedges, 1);

  const auto tall = library.find("post", {18, 110, 18});
  ASSERT_NE(tall.mesh, nullptr);
  EXPECT_EQ(tall.scale, glm::vec3(1.0f)) << "no stretching left to do";
  EXPECT_NEAR(extent(*tall.mesh).y, 110.0f, 1e-3f);
  // The built size is again {18, 110, 18}, so the scale makes up the rest: 36 / 18 = 2 in depth.
  const auto deep = library.find("post", {18, 110, 36});
  EXPECT_EQ(deep.mesh, tall.mesh) << "one mesh per built size";
  EXPECT_EQ(deep.scale, glm::vec3(1, 1, 2)) << "depth is scaled";
  // The sign is lost in the built size and comes back in the scale: -18 / 18 = -1.
  const auto mirrored = library.find("post", {-18, 110, 18});
  EXPECT_EQ(mirrored.mesh, tall.mesh);
  EXPECT_EQ(mirrored.scale, glm::vec3(-1, 1, 1));
  EXPECT_NE(library.find("post", {10, 50, 10}).mesh, tall.mesh);
  // Four different sizes were asked for but only two were built, in the order of their first
  // lookup.
  EXPECT_EQ(posts, (std::vector<glm::vec3>{{18, 110, 18}, {10, 50, 10}}));
}

TEST_F(MeshLibraryTest, UnknownNamesDrawNothingAndAreReportedOnce) {
  const plat::MeshRegistry registry;
  plat::MeshLibrary library(registry, {});
  plat::log::Capture capture;
  EXPECT_EQ(library.find("teapot", glm::vec3(1.0f)).mesh, nullptr);
  // The second lookup must fail again without a second error line, or a missing model would fill
  // the log frame after frame.
  EXPECT_EQ(library.find("teapot", glm::vec3(1.0f)).mesh, nullptr);
  EXPECT_EQ(std::count_if(capture.lines().begin(), capture.lines().end(),
                          [](const auto& l) { return l.error && l.text.find("teapot") != std::string::npos; }),
            1);
}

TEST_F(MeshLibraryTest, MeshFilesDrawAtTheirModelledSizeAndBrokenOrStrayOnesDrawNothingReportedOnce) {
  testsupport::TempFolder folder;
  plat::gfx::MeshData wedge3;
  wedge3.vertices = {{{0, 0, 0}, {0, 0, -1}, {0, 0}, glm::vec4(1.0f)},
                     {{4, 0, 0}, {0, 0, -1}, {1, 0}, glm::vec4(1.0f)},
                     {{0, 2, 0}, {0, 0, -1}, {0, 1}, glm::vec4(1.0f)}};
  wedge3.indices = {0, 2, 1};
  const std::string bytes = plat::gfx::writeMeshFile(wedge3);
  folder.write("meshes/wedge.mesh", bytes);
  // The header takes 32 bytes, so a cut at 40 leaves it whole and ends inside the positions.
  folder.write("meshes/cut.mesh", bytes.substr(0, 40));
  const plat::MeshRegistry registry;
  plat::MeshLibrary library(registry, folder.path());
  const auto wedge = library.find("meshes/wedge.mesh", glm::vec3(2.0f));
  ASSERT_NE(wedge.mesh, nullptr);
  EXPECT_EQ(extent(*wedge.mesh), glm::vec3(4.0f, 2.0f, 0.0f));
  EXPECT_EQ(wedge.scale, glm::vec3(2.0f)) << "scaled as the renderer asks";
  EXPECT_EQ(library.find("meshes/wedge.mesh", glm::vec3(1.0f)).mesh, wedge.mesh) << "read once";

  plat::log::Capture capture;
  // One file is damaged, one is absent, and two paths lead out of the folder, which must be
  // refused as well.
  for (const char* broken : {"meshes/cut.mesh", "meshes/missing.mesh", "../meshes/wedge.mesh", "/elsewhere/stray.mesh"}) {
    EXPECT_EQ(library.find(broken, glm::vec3(1.0f)).mesh, nullptr) << broken;
    EXPECT_EQ(library.find(broken, glm::vec3(1.0f)).mesh, nullptr) << broken;
    // The capture gathers lines over the whole loop, so only those that name this path are
    // counted.
    EXPECT_EQ(std::count_if(capture.lines().begin(), capture.lines().end(),
                            [&](const auto& l) { return l.error && l.text.find(broken) != std::string::npos; }),
              1)
        << broken;
  }
}

}  // namespace
