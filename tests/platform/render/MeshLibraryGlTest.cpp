#include "support/gl/GlTest.hpp"

#include <algorithm>
#include <string>

#include "platform/app/Log.hpp"
#include "platform/render/MeshLibrary.hpp"
#include "support/TempFolder.hpp"

namespace {

using MeshLibraryTest = gltest::GlTest;

glm::vec3 extent(const plat::gfx::GpuMesh& mesh) { return mesh.bounds().high - mesh.bounds().low; }

TEST_F(MeshLibraryTest, BuiltInShapesHaveUnitSizeAndAreBuiltOnce) {
  plat::MeshLibrary library;
  struct Shape {
    const char* name;
    glm::vec3 size;
  };
  const Shape shapes[] = {{"box", {1, 1, 1}},      {"plane", {1, 0, 1}},  {"cylinder", {1, 1, 1}},
                          {"cone", {1, 1, 1}},     {"sphere", {1, 1, 1}}, {"pylon", {1.03f, 1, 1.03f}},  // its bands swell
                          {"torus", {2.16f, 2.16f, 0.16f}}};
  for (const Shape& s : shapes) {
    const auto found = library.find(s.name, glm::vec3(1.0f));
    ASSERT_NE(found.mesh, nullptr) << s.name;
    const glm::vec3 e = extent(*found.mesh) * found.scale;
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(e[i], s.size[i], 0.02f) << s.name << " axis " << i;
    const glm::vec3 centre = (found.mesh->bounds().low + found.mesh->bounds().high) * 0.5f;
    EXPECT_LT(glm::length(centre), 0.02f) << s.name << " is centred";
    if (std::string(s.name) != "pylon") {
      EXPECT_EQ(library.find(s.name, glm::vec3(3.0f)).mesh, found.mesh) << s.name;
    }
  }
  const auto plane = library.find("aeroplane", glm::vec3(1.0f));
  ASSERT_NE(plane.mesh, nullptr);
  const glm::vec3 e = extent(*plane.mesh);
  EXPECT_GT(e.z, 4.0f) << "the model's own size, nose to tail";
  EXPECT_GT(e.x, e.z) << "wider across the wings than long";
}

TEST_F(MeshLibraryTest, PylonsAreBuiltAtTheirDrawnSizeSoThatTheirTopStaysRound) {
  plat::MeshLibrary library;
  const auto tall = library.find("pylon", {18, 110, 18});
  ASSERT_NE(tall.mesh, nullptr);
  EXPECT_EQ(tall.scale, glm::vec3(1.0f)) << "no stretching left to do";
  const glm::vec3 e = extent(*tall.mesh);
  EXPECT_NEAR(e.y, 110.0f, 0.1f);
  EXPECT_NEAR(e.x, 18.0f, 18.0f * 0.07f) << "the bands swell a little";
  EXPECT_EQ(library.find("pylon", {18, 110, 18}).mesh, tall.mesh) << "one mesh per size";
  const auto deep = library.find("pylon", {18, 110, 36});
  EXPECT_EQ(deep.mesh, tall.mesh);
  EXPECT_FLOAT_EQ(deep.scale.z, 2.0f) << "depth is scaled";
  EXPECT_NE(library.find("pylon", {10, 50, 10}).mesh, tall.mesh);
}

TEST_F(MeshLibraryTest, UnknownNamesDrawNothingAndAreReportedOnce) {
  plat::MeshLibrary library;
  plat::log::Capture capture;
  EXPECT_EQ(library.find("teapot", glm::vec3(1.0f)).mesh, nullptr);
  EXPECT_EQ(library.find("teapot", glm::vec3(1.0f)).mesh, nullptr);
  EXPECT_EQ(std::count_if(capture.lines().begin(), capture.lines().end(),
                          [](const auto& l) { return l.error && l.text.find("teapot") != std::string::npos; }),
            1);
}

TEST_F(MeshLibraryTest, MeshFilesDrawAtTheirModelledSizeAndBrokenOrStrayOnesDrawNothingReportedOnce) {
  testsupport::TempFolder folder;
  folder.write("meshes/wedge.mesh",
               "mesh 1\nvertices 3\n0 0 0 0 0 -1 0 0 255 255 255 255\n4 0 0 0 0 -1 1 0 255 255 255 255\n"
               "0 2 0 0 0 -1 0 1 255 255 255 255\ntriangles 1\n0 2 1\n");
  folder.write("meshes/cut.mesh", "mesh 1\nvertices 3\n0 0 0 0 0 -1 0 0 255 255 255 255\n");
  plat::MeshLibrary library(folder.path());
  const auto wedge = library.find("meshes/wedge.mesh", glm::vec3(2.0f));
  ASSERT_NE(wedge.mesh, nullptr);
  EXPECT_EQ(extent(*wedge.mesh), glm::vec3(4.0f, 2.0f, 0.0f));
  EXPECT_EQ(wedge.scale, glm::vec3(2.0f)) << "scaled as the renderer asks";
  EXPECT_EQ(library.find("meshes/wedge.mesh", glm::vec3(1.0f)).mesh, wedge.mesh) << "read once";

  plat::log::Capture capture;
  for (const char* broken : {"meshes/cut.mesh", "meshes/missing.mesh", "../meshes/wedge.mesh", "/elsewhere/stray.mesh"}) {
    EXPECT_EQ(library.find(broken, glm::vec3(1.0f)).mesh, nullptr) << broken;
    EXPECT_EQ(library.find(broken, glm::vec3(1.0f)).mesh, nullptr) << broken;
    EXPECT_EQ(std::count_if(capture.lines().begin(), capture.lines().end(),
                            [&](const auto& l) { return l.error && l.text.find(broken) != std::string::npos; }),
              1)
        << broken;
  }
}

}  // namespace
