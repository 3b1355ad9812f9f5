#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/render/MeshData.hpp"

namespace plat::gfx {

// The file form of a MeshData that content tools write and the renderer reads: small to
// download and quick to read. Coordinates, normals and uvs are whole thousandths (a
// millimetre on a prop metres across) in 16 bits, colour channels bytes. A modelled mesh
// repeats few positions, normals, uvs and colours across many vertices (a faceted prop
// gives each triangle its own three), so each kind of value is stored once in a table
// and every vertex names its entry in each table. Every list is a plane of one number
// after another, and every list of 16-bit numbers (thousandths and references alike) is
// stored as the differences from the number before (modulo 65536; the first from 0), so
// that neighbours and repeats compress well. Little-endian throughout:
//
//   offset 0   "MESH", u32 version (2), u32 vertices V, u32 triangles T,
//              u32 positions P, u32 normals N, u32 uvs U, u32 colours C
//   32         P x, then P y, then P z (i16 differences); N x, y, z; U u, then U v;
//              C r, g, b, a (u8)
//   then       V position numbers, V normal numbers, V uv numbers, V colour numbers
//              (u16 differences); 3T vertex numbers of the triangles (u16 differences)
//
// Reading treats the bytes as untrusted: the counts are capped and each table holds no
// more entries than there are vertices, the file must be exactly as long as its counts
// say, and every number must name an entry of its table or a vertex. A refusal says
// the byte offset and what is wrong there. Values read back are what the text of their
// thousandths would read as, so a mesh reads the same whichever way it was kept.
constexpr std::size_t kMeshFileMaxVertices = 65536;
constexpr std::size_t kMeshFileMaxTriangles = 131072;
constexpr std::size_t kMeshFileHeaderBytes = 32;
// The longest file the caps allow: every table as long as the vertices.
constexpr std::size_t kMeshFileMaxBytes = kMeshFileHeaderBytes + 28 * kMeshFileMaxVertices + 6 * kMeshFileMaxTriangles;

// Throws std::invalid_argument for a mesh the form cannot hold: more vertices or
// triangles than the caps, a value outside -32.768 to 32.767, a triangle naming no vertex.
std::string writeMeshFile(const MeshData& mesh);
std::optional<MeshData> readMeshFile(std::string_view bytes, std::string& error);

}  // namespace plat::gfx
