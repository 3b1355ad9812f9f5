/*
 * Writes a mesh as a compact binary file and reads it back. Writing rounds positions, normals and
 * uvs to thousandths and colours to bytes, gathers the distinct values of each kind in a table,
 * and stores the vertices as numbers into those tables. Thousandths, table numbers and triangle
 * corners are stored as differences from the one before. Reading checks the header and the exact
 * length first, then rebuilds the tables, the vertices and the corners in the order they were
 * written. Changing the order or width of a section needs the same change on both sides and in the
 * length sum.
 */
#include "platform/render/MeshFile.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

#include <fmt/format.h>

namespace plat::gfx {

namespace {

constexpr char kMagic[4] = {'M', 'E', 'S', 'H'};
constexpr std::uint32_t kVersion = 2;
// Steps to one unit. A signed 16-bit count of them covers -32.768 to 32.767.
constexpr float kUnitsPerStep = 1000.0f;

// Rounding half to even, as printing a value to three decimals does, so that a value
// reads back exactly as the text of its three decimals would.
std::int16_t thousandths(float value) {
  // With the default rounding mode a tie goes to the even step: 0.0625 gives 62.5 and is stored as
  // 62.
  const double steps = std::nearbyint(static_cast<double>(value) * kUnitsPerStep);
  // Written as a negated range so that NaN is refused too, before a cast that could not hold it.
  if (!(steps >= -32768.0 && steps <= 32767.0))
    throw std::invalid_argument(fmt::format("mesh value {} is beyond what the mesh file holds", value));
  return static_cast<std::int16_t>(steps);
}

// Colours outside 0 to 1 are clamped, where other values out of range throw. 0.5 gives 127.5 and
// is stored as 128.
std::uint8_t channel(float c) { return static_cast<std::uint8_t>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255.0f)); }

// A table of the distinct values of one kind, in the order the vertices first use them.
template <std::size_t N, typename T>
class Table {
 public:
  using Value = std::array<T, N>;
  void add(const Value& value) {
    // A value seen before keeps its first number, and emplace() then adds nothing. Numbers have 16
    // bits, which relies on kMeshFileMaxVertices being no more than 65536.
    const auto [it, added] = numbers_.emplace(value, static_cast<std::uint16_t>(values_.size()));
    if (added) values_.push_back(value);
    references_.push_back(it->second);
  }
  std::uint32_t size() const { return static_cast<std::uint32_t>(values_.size()); }
  const std::vector<Value>& values() const { return values_; }
  const std::vector<std::uint16_t>& references() const { return references_; }

 private:
  std::map<Value, std::uint16_t> numbers_;
  std::vector<Value> values_;
  std::vector<std::uint16_t> references_;
};

class Writer {
 public:
  void u8(std::uint8_t v) { out_.push_back(static_cast<char>(v)); }
  // The low byte goes first whatever the machine's own order: 0x1234 is written as 34 12.
  void u16(std::uint16_t v) {
    u8(static_cast<std::uint8_t>(v & 0xff));
    u8(static_cast<std::uint8_t>(v >> 8));
  }
  void u32(std::uint32_t v) {
    u16(static_cast<std::uint16_t>(v & 0xffff));
    u16(static_cast<std::uint16_t>(v >> 16));
  }
  // Each component of a table's values in turn: thousandths as differences, bytes as they are.
  template <std::size_t N, typename T>
  void planes(const Table<N, T>& table) {
    for (std::size_t i = 0; i < N; ++i) {
      std::vector<std::uint16_t> plane;
      for (const auto& value : table.values()) {
        if constexpr (sizeof(T) == 1) u8(value[i]);
        else plane.push_back(static_cast<std::uint16_t>(value[i]));
      }
      // For byte values the plane stays empty and this writes nothing.
      differences(plane);
    }
  }
  void differences(const std::vector<std::uint16_t>& numbers) {
    std::uint16_t previous = 0;
    for (const std::uint16_t n : numbers) {
      // Differences wrap at 65536, so falling numbers work as well: 5 then 3 is stored as 5 and
      // 65534, and the reader's 5 + 65534 wraps back to 3.
      u16(static_cast<std::uint16_t>(n - previous));
      previous = n;
    }
  }
  std::string take() { return std::move(out_); }

 private:
  std::string out_;
};

// Reads only after the file's length was checked against its counts, so no read
// passes the end.
class Reader {
 public:
  Reader(std::string_view bytes, std::size_t at) : bytes_(bytes), at_(at) {}
  std::size_t at() const { return at_; }
  std::uint8_t u8() { return static_cast<std::uint8_t>(bytes_[at_++]); }
  std::uint16_t u16() {
    // The low half is read in its own statement because the two operands of | may be evaluated in
    // either order.
    const std::uint16_t low = u8();
    return static_cast<std::uint16_t>(low | (u8() << 8));
  }
  std::uint32_t u32() {
    const std::uint32_t low = u16();
    return low | (static_cast<std::uint32_t>(u16()) << 16);
  }
  // One component of every value: thousandths, each stored as the difference from the one before.
  template <typename Vec>
  void plane(std::vector<Vec>& values, int component) {
    std::uint16_t steps = 0;
    for (Vec& v : values) {
      steps = static_cast<std::uint16_t>(steps + u16());
      // The sum is taken as signed again before scaling: 65036 is -500, which reads as -0.5.
      v[component] = static_cast<float>(static_cast<std::int16_t>(steps)) / kUnitsPerStep;
    }
  }

 private:
  std::string_view bytes_;
  std::size_t at_;
};

}  // namespace

std::string writeMeshFile(const MeshData& mesh) {
  // These limits also keep the narrowing casts of vertex numbers and counts below from losing
  // bits.
  if (mesh.vertices.size() > kMeshFileMaxVertices || mesh.triangleCount() > kMeshFileMaxTriangles)
    throw std::invalid_argument(fmt::format("a mesh of {} vertices and {} triangles is too large for a mesh file",
                                            mesh.vertices.size(), mesh.triangleCount()));
  Table<3, std::int16_t> positions, normals;
  Table<2, std::int16_t> uvs;
  Table<4, std::uint8_t> colours;
  for (const Vertex& v : mesh.vertices) {
    positions.add({thousandths(v.position.x), thousandths(v.position.y), thousandths(v.position.z)});
    normals.add({thousandths(v.normal.x), thousandths(v.normal.y), thousandths(v.normal.z)});
    uvs.add({thousandths(v.uv.x), thousandths(v.uv.y)});
    colours.add({channel(v.colour.x), channel(v.colour.y), channel(v.colour.z), channel(v.colour.w)});
  }
  std::vector<std::uint16_t> corners;
  corners.reserve(mesh.triangleCount() * 3);
  // Counts whole triangles only, so indices left over at the end are not written.
  for (std::size_t i = 0; i < mesh.triangleCount() * 3; ++i) {
    if (mesh.indices[i] >= mesh.vertices.size())
      throw std::invalid_argument(fmt::format("triangle corner {} names no vertex", i));
    corners.push_back(static_cast<std::uint16_t>(mesh.indices[i]));
  }
  Writer out;
  for (const char c : kMagic) out.u8(static_cast<std::uint8_t>(c));
  // The reader names these fields by offset when it refuses a file: version at 4, vertices at 8,
  // triangles at 12, table sizes from 16. With the magic they take 32 bytes, which
  // kMeshFileHeaderBytes has to match.
  for (const std::uint32_t n : {kVersion, static_cast<std::uint32_t>(mesh.vertices.size()),
                                static_cast<std::uint32_t>(mesh.triangleCount()), positions.size(), normals.size(),
                                uvs.size(), colours.size()})
    out.u32(n);
  out.planes(positions);
  out.planes(normals);
  out.planes(uvs);
  out.planes(colours);
  out.differences(positions.references());
  out.differences(normals.references());
  out.differences(uvs.references());
  out.differences(colours.references());
  out.differences(corners);
  return out.take();
}

std::optional<MeshData> readMeshFile(std::string_view bytes, std::string& error) {
  // Sets the error and gives the empty result, so a check can refuse and return in one statement.
  auto refuse = [&](std::size_t offset, const std::string& what) {
    error = fmt::format("byte {}: {}", offset, what);
    return std::nullopt;
  };
  if (bytes.size() < kMeshFileHeaderBytes)
    return refuse(bytes.size(), fmt::format("the file ends inside its {}-byte header", kMeshFileHeaderBytes));
  if (!std::equal(std::begin(kMagic), std::end(kMagic), bytes.begin())) return refuse(0, "not a mesh file");
  Reader in(bytes, sizeof kMagic);
  if (const std::uint32_t version = in.u32(); version != kVersion)
    return refuse(4, fmt::format("version {}, where {} is read", version, kVersion));
  const std::uint64_t vertices = in.u32();
  const std::uint64_t triangles = in.u32();
  if (vertices > kMeshFileMaxVertices) return refuse(8, fmt::format("{} vertices, at most {}", vertices, kMeshFileMaxVertices));
  if (triangles > kMeshFileMaxTriangles)
    return refuse(12, fmt::format("{} triangles, at most {}", triangles, kMeshFileMaxTriangles));
  struct Count {
    const char* what;
    std::uint64_t n;
  };
  std::array<Count, 4> tables{{{"positions", 0}, {"normals", 0}, {"uvs", 0}, {"colours", 0}}};
  for (std::size_t t = 0; t < tables.size(); ++t) {
    tables[t].n = in.u32();
    // The writer adds an entry only when a vertex brings a new value, so no table can outnumber
    // the vertices.
    if (tables[t].n > vertices)
      return refuse(16 + 4 * t, fmt::format("{} {} for {} vertices", tables[t].n, tables[t].what, vertices));
  }
  // Three 16-bit components make 6 bytes, a uv 4, a colour 4; a vertex has four 16-bit table
  // numbers and a triangle three corners. One triangle with 3 positions, 1 normal, 3 uvs and 1
  // colour needs 18 + 6 + 12 + 4 + 24 + 6 = 70 bytes after the header.
  const std::uint64_t size = kMeshFileHeaderBytes + 6 * tables[0].n + 6 * tables[1].n + 4 * tables[2].n +
                             4 * tables[3].n + 8 * vertices + 6 * triangles;
  // The length must match exactly, and is settled before anything is allocated from the counts.
  if (bytes.size() < size) return refuse(bytes.size(), fmt::format("the file ends where its counts need {} bytes", size));
  if (bytes.size() > size) return refuse(size, fmt::format("{} bytes follow the mesh", bytes.size() - size));

  std::vector<glm::vec3> positions(tables[0].n), normals(tables[1].n);
  std::vector<glm::vec2> uvs(tables[2].n);
  std::vector<glm::vec4> colours(tables[3].n);
  Reader data(bytes, kMeshFileHeaderBytes);
  for (int c = 0; c < 3; ++c) data.plane(positions, c);
  for (int c = 0; c < 3; ++c) data.plane(normals, c);
  for (int c = 0; c < 2; ++c) data.plane(uvs, c);
  for (int c = 0; c < 4; ++c)
    for (glm::vec4& colour : colours) colour[c] = static_cast<float>(data.u8());
  for (glm::vec4& colour : colours) colour /= 255.0f;

  MeshData mesh;
  mesh.vertices.resize(vertices);
  // Each vertex's entry in one table, from the differences that name it.
  auto references = [&](std::size_t table, auto assign) -> bool {
    std::uint16_t number = 0;
    for (std::size_t v = 0; v < vertices; ++v) {
      // Taken before the read, so that the error points at the start of the bad number.
      const std::size_t offset = data.at();
      number = static_cast<std::uint16_t>(number + data.u16());
      // Checked before assign() uses the number as an index into the table.
      if (number >= tables[table].n) {
        refuse(offset, fmt::format("vertex {} names {} number {} of {}", v, tables[table].what, number, tables[table].n));
        return false;
      }
      assign(mesh.vertices[v], number);
    }
    return true;
  };
  // The calls share one reader, so they must run in the file's order; || keeps that order and
  // stops at the first failure.
  if (!references(0, [&](Vertex& v, std::uint16_t n) { v.position = positions[n]; }) ||
      !references(1, [&](Vertex& v, std::uint16_t n) { v.normal = normals[n]; }) ||
      !references(2, [&](Vertex& v, std::uint16_t n) { v.uv = uvs[n]; }) ||
      !references(3, [&](Vertex& v, std::uint16_t n) { v.colour = colours[n]; }))
    return std::nullopt;
  mesh.indices.resize(triangles * 3);
  // The running number carries on across triangles, as the writer stores all corners as one list.
  std::uint16_t corner = 0;
  for (std::size_t i = 0; i < mesh.indices.size(); ++i) {
    const std::size_t offset = data.at();
    corner = static_cast<std::uint16_t>(corner + data.u16());
    if (corner >= vertices)
      return refuse(offset, fmt::format("triangle {} names vertex {} of {}", i / 3, corner, vertices));
    mesh.indices[i] = corner;
  }
  return mesh;
}

}  // namespace plat::gfx
