/*
 * Writes a mesh as lines of numbers and reads such text back, checking it line by line. The reader
 * pulls each line through one Lines object, whose count of lines taken so far gives every refusal
 * its line number. Counts are checked against their caps before the vectors are sized by them, and
 * vertices come before triangles so that each index can be checked against a known vertex count.
 * Any refusal returns no mesh and fills in the error.
 */
#include "platform/render/MeshText.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <vector>

#include <fmt/format.h>

namespace plat::gfx {

namespace {

// Three decimals are a millimetre on a prop metres across; a value that rounds to
// zero is written as zero, never as "-0.000", so that equal meshes are equal bytes.
float tidy(float v) { return std::abs(v) < 0.0005f ? 0.0f : v; }

int channel(float c) { return static_cast<int>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255.0f)); }

// One line of the text, split into its fields.
class Lines {
 public:
  explicit Lines(std::string_view text) : text_(text) {}

  // Gives the fields of the next line as views into the text, so the text must outlive them. A
  // blank line returns true with no fields; false means the text has ended.
  bool next(std::vector<std::string_view>& fields) {
    fields.clear();
    // Past the end counts as the line after the last, where a short file is missing one.
    ++number_;
    if (at_ >= text_.size()) return false;
    std::size_t end = text_.find('\n', at_);
    if (end == std::string_view::npos) end = text_.size();
    const std::string_view line = text_.substr(at_, end - at_);
    // For a last line without a newline this steps past the end, which the test above takes as
    // finished. A newline at the very end therefore adds no extra empty line.
    at_ = end + 1;
    // Runs of spaces, tabs and carriage returns all separate fields, so files with CRLF line
    // endings read the same.
    std::size_t i = 0;
    while (i < line.size()) {
      while (i < line.size() && (line[i] == ' ' || line[i] == '\r' || line[i] == '\t')) ++i;
      std::size_t j = i;
      while (j < line.size() && line[j] != ' ' && line[j] != '\r' && line[j] != '\t') ++j;
      if (j > i) fields.push_back(line.substr(i, j - i));
      i = j;
    }
    return true;
  }
  int number() const { return number_; }

 private:
  std::string_view text_;
  std::size_t at_ = 0;
  int number_ = 0;
};

bool readCount(std::string_view field, std::size_t limit, std::size_t& out) {
  const auto [end, fault] = std::from_chars(field.data(), field.data() + field.size(), out);
  // The number must fill the whole field: "12x" stops early, "-1" does not parse as unsigned, and
  // an overflowing number reports a fault.
  return fault == std::errc() && end == field.data() + field.size() && out <= limit;
}

bool readFloat(std::string_view field, float& out) {
  // Fields are short; floating from_chars is not in every standard library we build with.
  char buffer[32];
  // strtof needs a terminated string, which a view does not promise, so the field is copied; one
  // byte is kept for the terminator, leaving 31 characters at most.
  if (field.empty() || field.size() >= sizeof buffer) return false;
  std::copy(field.begin(), field.end(), buffer);
  buffer[field.size()] = '\0';
  char* end = nullptr;
  out = std::strtof(buffer, &end);
  // The finite test turns away "nan", "inf" and numbers too large for a float, such as "1e99".
  return end == buffer + field.size() && std::isfinite(out);
}

bool header(Lines& lines, std::vector<std::string_view>& f, const char* word, std::size_t limit, std::size_t& count) {
  return lines.next(f) && f.size() == 2 && f[0] == word && readCount(f[1], limit, count);
}

}  // namespace

std::string writeMeshText(const MeshData& mesh) {
  fmt::memory_buffer out;
  fmt::format_to(std::back_inserter(out), "mesh 1\nvertices {}\n", mesh.vertices.size());
  for (const Vertex& v : mesh.vertices) {
    fmt::format_to(std::back_inserter(out), "{:.3f} {:.3f} {:.3f} {:.3f} {:.3f} {:.3f} {:.3f} {:.3f} {} {} {} {}\n",
                   tidy(v.position.x), tidy(v.position.y), tidy(v.position.z), tidy(v.normal.x), tidy(v.normal.y),
                   tidy(v.normal.z), tidy(v.uv.x), tidy(v.uv.y), channel(v.colour.x), channel(v.colour.y),
                   channel(v.colour.z), channel(v.colour.w));
  }
  fmt::format_to(std::back_inserter(out), "triangles {}\n", mesh.triangleCount());
  // Stops before an incomplete group, so one or two leftover indices are not written.
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3)
    fmt::format_to(std::back_inserter(out), "{} {} {}\n", mesh.indices[i], mesh.indices[i + 1], mesh.indices[i + 2]);
  return fmt::to_string(out);
}

std::optional<MeshData> readMeshText(std::string_view text, std::string& error) {
  Lines lines(text);
  std::vector<std::string_view> f;
  // Reports the line taken last, so it must be called before another line is read.
  auto refuse = [&](const std::string& what) {
    error = fmt::format("line {}: {}", lines.number(), what);
    return std::nullopt;
  };
  if (!lines.next(f) || f.size() != 2 || f[0] != "mesh" || f[1] != "1") return refuse("expected 'mesh 1'");
  std::size_t vertexCount = 0;
  // The cap is what bounds the resize below, whatever number the text claims.
  if (!header(lines, f, "vertices", kMeshTextMaxVertices, vertexCount))
    return refuse(fmt::format("expected 'vertices N' with N at most {}", kMeshTextMaxVertices));
  MeshData mesh;
  mesh.vertices.resize(vertexCount);
  for (Vertex& v : mesh.vertices) {
    float n[12];
    if (!lines.next(f) || f.size() != 12) return refuse("a vertex has twelve numbers");
    for (int i = 0; i < 12; ++i)
      if (!readFloat(f[static_cast<std::size_t>(i)], n[i])) return refuse(fmt::format("field {} is not a number", i + 1));
    for (int i = 8; i < 12; ++i)
      if (n[i] < 0.0f || n[i] > 255.0f) return refuse("a colour channel runs from 0 to 255");
    v.position = {n[0], n[1], n[2]};
    v.normal = {n[3], n[4], n[5]};
    v.uv = {n[6], n[7]};
    // Undoes the writer's scaling: 128 becomes about 0.502, which would be written as 128 again.
    v.colour = glm::vec4(n[8], n[9], n[10], n[11]) / 255.0f;
  }
  std::size_t triangleCount = 0;
  if (!header(lines, f, "triangles", kMeshTextMaxTriangles, triangleCount))
    return refuse(fmt::format("expected 'triangles M' with M at most {}", kMeshTextMaxTriangles));
  mesh.indices.resize(triangleCount * 3);
  for (std::size_t t = 0; t < triangleCount; ++t) {
    if (!lines.next(f) || f.size() != 3) return refuse("a triangle has three vertex numbers");
    for (std::size_t i = 0; i < 3; ++i) {
      std::size_t index = 0;
      // The zero test must come first, as 0 - 1 would wrap to the largest size and let any number
      // through.
      if (vertexCount == 0 || !readCount(f[i], vertexCount - 1, index))
        return refuse(fmt::format("vertex number {} is not one of the {} vertices", f[i], vertexCount));
      mesh.indices[t * 3 + i] = static_cast<std::uint32_t>(index);
    }
  }
  // Blank lines are accepted here only; among the vertices or triangles they fail the field count.
  while (lines.next(f))
    if (!f.empty()) return refuse("nothing may follow the last triangle");
  return mesh;
}

}  // namespace plat::gfx
