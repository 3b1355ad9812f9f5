#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/render/MeshData.hpp"

namespace plat::gfx {

// The text form of a MeshData that content tools write and the renderer reads, so that
// modelled meshes are assets a diff can show:
//
//   mesh 1
//   vertices N
//   x y z nx ny nz u v r g b a      (N lines; colour channels 0..255)
//   triangles M
//   a b c                           (M lines; vertex numbers from 0)
//
// Reading is strict and bounded: the counts are capped, every line must hold exactly
// its numbers, indices must name a vertex, and nothing may follow the last triangle.
// A refusal says the line and what is wrong with it.
constexpr std::size_t kMeshTextMaxVertices = 65536;
constexpr std::size_t kMeshTextMaxTriangles = 131072;

std::string writeMeshText(const MeshData& mesh);
std::optional<MeshData> readMeshText(std::string_view text, std::string& error);

}  // namespace plat::gfx
