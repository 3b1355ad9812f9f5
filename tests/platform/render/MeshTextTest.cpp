// The mesh text form: what a content tool writes the renderer reads back, and a damaged
// file is refused with its line, whatever is wrong with it.
#include <gtest/gtest.h>

#include <string>

#include "platform/render/MeshText.hpp"
#include "platform/render/Primitives.hpp"

namespace plat::gfx {
namespace {

const std::string kTriangle =
    "mesh 1\n"
    "vertices 3\n"
    "0 0 0 0 1 0 0 0 255 0 0 255\n"
    "1 0 0 0 1 0 1 0 0 255 0 255\n"
    "0 0 1 0 1 0 0 1 0 0 255 128\n"
    "triangles 1\n"
    "0 2 1\n";

TEST(MeshTextTest, WhatIsWrittenReadsBackToTheSameMeshAndTheSameBytes) {
  MeshData cone = primitives::cone(0.5f, 2.0f, 7);
  cone.paint({0.2f, 0.4f, 0.6f, 1.0f});
  const std::string text = writeMeshText(cone);
  std::string error;
  const auto read = readMeshText(text, error);
  ASSERT_TRUE(read) << error;
  ASSERT_EQ(read->vertices.size(), cone.vertices.size());
  EXPECT_EQ(read->indices, cone.indices);
  for (std::size_t i = 0; i < cone.vertices.size(); ++i) {
    const Vertex& a = cone.vertices[i];
    const Vertex& b = read->vertices[i];
    for (int c = 0; c < 3; ++c) {
      // Half a thousandth is the most that rounding to three decimals can move a value; for
      // colours the limit is half a step of 1/255.
      EXPECT_NEAR(a.position[c], b.position[c], 5e-4f) << i;
      EXPECT_NEAR(a.normal[c], b.normal[c], 5e-4f) << i;
    }
    for (int c = 0; c < 2; ++c) EXPECT_NEAR(a.uv[c], b.uv[c], 5e-4f) << i;
    for (int c = 0; c < 4; ++c) EXPECT_NEAR(a.colour[c], b.colour[c], 0.5f / 255.0f) << i;
  }
  // Written again, a mesh that was read gives the very same text: files are stable.
  EXPECT_EQ(writeMeshText(*read), text);
}

TEST(MeshTextTest, ColoursAreChannelsOfAByteAndWindingIsKept) {
  std::string error;
  const auto mesh = readMeshText(kTriangle, error);
  ASSERT_TRUE(mesh) << error;
  EXPECT_EQ(mesh->indices, (std::vector<std::uint32_t>{0, 2, 1}));
  EXPECT_FLOAT_EQ(mesh->vertices[0].colour.x, 1.0f);
  EXPECT_NEAR(mesh->vertices[2].colour.w, 128.0f / 255.0f, 1e-6f);
  // Windows line ends, a mesh without vertices and a blank last line are all accepted.
  EXPECT_TRUE(readMeshText("mesh 1\r\nvertices 0\r\ntriangles 0\r\n\r\n", error)) << error;
}

TEST(MeshTextTest, DamagedFilesAreRefusedWithTheirLine) {
  // Changes the first match only. The text to replace must occur in kTriangle, since replace
  // throws when find returns npos.
  auto replaced = [](const std::string& from, const std::string& to) {
    std::string text = kTriangle;
    text.replace(text.find(from), from.size(), to);
    return text;
  };
  struct Case {
    std::string text;
    std::string line;  // the start of the error
  };
  const Case cases[] = {
      {"", "line 1:"},
      {replaced("mesh 1", "mesh 2"), "line 1:"},
      {replaced("vertices 3", "vertices three"), "line 2:"},
      {replaced("vertices 3", "vertices 65537"), "line 2:"},
      {replaced("vertices 3", "vertices 4"), "line 6:"},
      {replaced("vertices 3", "vertices 2"), "line 5:"},
      {replaced("1 0 0 0 1 0 1 0 0 255 0 255", "1 0 0 0 1 0 1 0 0 255 0"), "line 4:"},
      {replaced("1 0 0 0 1 0 1 0 0 255 0 255", "1 0 0 0 1 0 1 0 0 256 0 255"), "line 4:"},
      {replaced("1 0 0 0 1 0 1 0 0 255 0 255", "1 0 nan 0 1 0 1 0 0 255 0 255"), "line 4:"},
      {replaced("1 0 0 0 1 0 1 0 0 255 0 255", "1 0 0x 0 1 0 1 0 0 255 0 255"), "line 4:"},
      {replaced("triangles 1", "triangles 131073"), "line 6:"},
      {replaced("triangles 1", "triangles 2"), "line 8:"},
      {replaced("0 2 1", "0 3 1"), "line 7:"},
      {replaced("0 2 1", "0 -2 1"), "line 7:"},
      {replaced("0 2 1", "0 2"), "line 7:"},
      {kTriangle + "0 1 2\n", "line 8:"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(readMeshText(c.text, error)) << c.text;
    // Searching backwards from position 0 can match only at the very start, so this asks whether
    // the error begins with the line.
    EXPECT_EQ(error.rfind(c.line, 0), 0u) << error << "\n" << c.text;
  }
}

}  // namespace
}  // namespace plat::gfx
