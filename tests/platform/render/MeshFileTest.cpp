// The mesh file form: what a content tool writes the renderer reads back to the same
// bytes, and a damaged or hostile file is refused with its byte offset, whatever is
// wrong with it, without reading past its end or trusting its counts.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/render/MeshFile.hpp"
#include "platform/render/Primitives.hpp"

namespace plat::gfx {
namespace {

// Three vertices sharing one normal; the file is 110 bytes: the header, 3 positions
// from 32, 1 normal from 50, 3 uvs from 56, 3 colours from 68, the vertices' position
// numbers from 80, normal numbers from 86, uv numbers from 92, colour numbers from 98,
// the triangle's corners from 104.
MeshData triangle() {
  MeshData mesh;
  mesh.vertices = {{{0, 0, 0}, {0, 1, 0}, {0, 0}, {1, 0, 0, 1}},
                   {{1, 0, 0}, {0, 1, 0}, {1, 0}, {0, 1, 0, 1}},
                   {{0, 0, 1}, {0, 1, 0}, {0, 1}, {0, 0, 1, 128.0f / 255.0f}}};
  mesh.indices = {0, 2, 1};
  return mesh;
}

std::uint32_t u32At(const std::string& bytes, std::size_t at) {
  std::uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<std::uint8_t>(bytes[at + static_cast<std::size_t>(i)]);
  return v;
}

std::string withU32(std::string bytes, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) bytes[at + static_cast<std::size_t>(i)] = static_cast<char>((v >> (8 * i)) & 0xff);
  return bytes;
}

std::string withU16(std::string bytes, std::size_t at, std::uint16_t v) {
  bytes[at] = static_cast<char>(v & 0xff);
  bytes[at + 1] = static_cast<char>(v >> 8);
  return bytes;
}

TEST(MeshFileTest, WhatIsWrittenReadsBackToTheSameMeshAndTheSameBytes) {
  MeshData cone = primitives::cone(0.5f, 2.0f, 7);
  cone.paint({0.2f, 0.4f, 0.6f, 1.0f});
  const std::string bytes = writeMeshFile(cone);
  std::string error;
  const auto read = readMeshFile(bytes, error);
  ASSERT_TRUE(read) << error;
  ASSERT_EQ(read->vertices.size(), cone.vertices.size());
  EXPECT_EQ(read->indices, cone.indices);
  for (std::size_t i = 0; i < cone.vertices.size(); ++i) {
    const Vertex& a = cone.vertices[i];
    const Vertex& b = read->vertices[i];
    for (int c = 0; c < 3; ++c) {
      EXPECT_NEAR(a.position[c], b.position[c], 5e-4f) << i;
      EXPECT_NEAR(a.normal[c], b.normal[c], 5e-4f) << i;
    }
    for (int c = 0; c < 2; ++c) EXPECT_NEAR(a.uv[c], b.uv[c], 5e-4f) << i;
    for (int c = 0; c < 4; ++c) EXPECT_NEAR(a.colour[c], b.colour[c], 0.5f / 255.0f) << i;
  }
  // Written again, a mesh that was read gives the very same bytes: files are stable.
  EXPECT_EQ(writeMeshFile(*read), bytes);
  // Values read back are exactly what their thousandths read as in text.
  for (const Vertex& v : read->vertices)
    for (int c = 0; c < 3; ++c) EXPECT_EQ(v.position[c], std::stof(std::to_string(std::lround(v.position[c] * 1000.0f)) + "e-3"));
}

TEST(MeshFileTest, EachValueIsStoredOnceWhateverNumberOfVerticesUseIt) {
  const std::string box = writeMeshFile(primitives::box(glm::vec3(1.0f)));
  EXPECT_EQ(u32At(box, 8), 24u) << "vertices";
  EXPECT_EQ(u32At(box, 16), 8u) << "positions: the corners";
  EXPECT_EQ(u32At(box, 20), 6u) << "normals: the faces";
  EXPECT_EQ(u32At(box, 24), 4u) << "uvs: each face carries the whole texture";
  EXPECT_EQ(u32At(box, 28), 1u) << "colours";

  const std::string bytes = writeMeshFile(triangle());
  ASSERT_EQ(bytes.size(), 110u);
  std::string error;
  const auto mesh = readMeshFile(bytes, error);
  ASSERT_TRUE(mesh) << error;
  EXPECT_EQ(mesh->indices, (std::vector<std::uint32_t>{0, 2, 1})) << "winding is kept";
  EXPECT_EQ(mesh->vertices[1].position, glm::vec3(1, 0, 0));
  EXPECT_EQ(mesh->vertices[2].normal, glm::vec3(0, 1, 0));
  EXPECT_EQ(mesh->vertices[2].uv, glm::vec2(0, 1));
  EXPECT_FLOAT_EQ(mesh->vertices[0].colour.x, 1.0f);
  EXPECT_NEAR(mesh->vertices[2].colour.w, 128.0f / 255.0f, 1e-6f);
  EXPECT_TRUE(readMeshFile(writeMeshFile(MeshData{}), error)) << "an empty mesh is a mesh: " << error;
}

TEST(MeshFileTest, DamagedFilesAreRefusedWithTheirByteOffset) {
  const std::string good = writeMeshFile(triangle());
  struct Case {
    const char* what;
    std::string bytes;
    std::string offset;  // the start of the error
  };
  const Case cases[] = {
      {"empty", "", "byte 0:"},
      {"cut in the header", good.substr(0, 20), "byte 20:"},
      {"wrong magic", "MESS" + good.substr(4), "byte 0:"},
      {"the text form", "mesh 1\nvertices 3\n" + good.substr(18), "byte 0:"},
      {"another version", withU32(good, 4, 1), "byte 4:"},
      {"huge vertex count", withU32(good, 8, 0xffffffffu), "byte 8:"},
      {"too many triangles", withU32(good, 12, 131073), "byte 12:"},
      {"more positions than vertices", withU32(good, 16, 4), "byte 16:"},
      {"huge colour table", withU32(good, 28, 0x7fffffffu), "byte 28:"},
      {"counts past the end", withU32(good, 12, 2), "byte 110:"},
      {"cut in the corners", good.substr(0, 109), "byte 109:"},
      {"a byte after the mesh", good + '\0', "byte 110:"},
      {"position number past the table", withU16(good, 82, 3), "byte 82:"},
      {"position number wrapping below 0", withU16(good, 82, 0xffff), "byte 82:"},
      {"normal number past the table", withU16(good, 86, 1), "byte 86:"},
      {"colour number past the table", withU16(good, 102, 2), "byte 102:"},
      {"corner past the vertices", withU16(good, 106, 3), "byte 106:"},
      {"corner wrapping below 0", withU16(good, 108, 0xfffc), "byte 108:"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(readMeshFile(c.bytes, error)) << c.what;
    EXPECT_EQ(error.rfind(c.offset, 0), 0u) << c.what << ": " << error;
  }
}

TEST(MeshFileTest, MeshesTheFormCannotHoldAreNotWrittenAndAllItHoldsIs) {
  // Every 16 bits of thousandths the reader takes, the writer writes.
  MeshData edge = triangle();
  edge.vertices[1].position = {-32.768f, 32.767f, 0.0f};
  std::string error;
  const auto read = readMeshFile(writeMeshFile(edge), error);
  ASSERT_TRUE(read) << error;
  EXPECT_EQ(read->vertices[1].position, edge.vertices[1].position);
  MeshData far = triangle();
  far.vertices[1].position.x = -32.769f;
  EXPECT_THROW(writeMeshFile(far), std::invalid_argument);
  far.vertices[1].position.x = 32.768f;
  EXPECT_THROW(writeMeshFile(far), std::invalid_argument);
  MeshData stray = triangle();
  stray.indices[2] = 3;
  EXPECT_THROW(writeMeshFile(stray), std::invalid_argument);
  MeshData crowded;
  crowded.vertices.resize(kMeshFileMaxVertices + 1);
  EXPECT_THROW(writeMeshFile(crowded), std::invalid_argument);
}

}  // namespace
}  // namespace plat::gfx
