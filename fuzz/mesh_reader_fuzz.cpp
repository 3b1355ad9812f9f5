// A modelled mesh file from any bytes. Beyond "never crashes, never hangs, never
// allocates more than the caps allow", each input checks what the renderer relies on:
//  - a refusal names a byte offset inside the file (or its end);
//  - a mesh read has whole triangles, each corner naming one of its vertices;
//  - a mesh read, written and read again is the same mesh, so what reads is what the
//    track builder could have written.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/render/MeshFile.hpp"

namespace {

void require(bool holds, const char* property) {
  if (holds) return;
  std::fprintf(stderr, "mesh_reader_fuzz: %s does not hold\n", property);
  std::abort();
}

bool sameMesh(const plat::gfx::MeshData& a, const plat::gfx::MeshData& b) {
  return a.indices == b.indices && a.vertices.size() == b.vertices.size() &&
         std::memcmp(a.vertices.data(), b.vertices.data(), a.vertices.size() * sizeof(plat::gfx::Vertex)) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::string error;
  const auto mesh = plat::gfx::readMeshFile(bytes, error);
  if (!mesh) {
    require(error.rfind("byte ", 0) == 0, "a refusal starts with its byte offset");
    require(std::strtoull(error.c_str() + 5, nullptr, 10) <= size, "the offset lies within the file");
    return 0;
  }
  require(mesh->indices.size() % 3 == 0, "triangles are whole");
  for (const std::uint32_t corner : mesh->indices) require(corner < mesh->vertices.size(), "every corner names a vertex");
  std::string again;
  const auto reread = plat::gfx::readMeshFile(plat::gfx::writeMeshFile(*mesh), again);
  require(reread.has_value() && sameMesh(*reread, *mesh), "a mesh read, written and read again is the same");
  return 0;
}
