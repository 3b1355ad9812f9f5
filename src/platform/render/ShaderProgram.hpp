#pragma once

#include "platform/render/GlName.hpp"

#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace plat::gfx {

struct ShaderSources {
  std::string vertex;
  std::string fragment;
};

// A linked vertex + fragment program. Uniform locations are looked up once by
// name and cached; setting a uniform the program does not have is a no-op, as
// in GL itself.
class ShaderProgram {
 public:
  // Empty when a stage fails to compile or the program fails to link; error
  // names the stage and carries the driver's log.
  static std::optional<ShaderProgram> build(const ShaderSources& sources, std::string& error);
  // Reads <directory>/<name>.vert and <name>.frag, then builds them.
  static std::optional<ShaderProgram> load(const std::filesystem::path& directory, std::string_view name,
                                           std::string& error);

  void use() const;
  GLuint id() const { return program_.id(); }
  GLint location(std::string_view uniform) const;

  // Each setter makes this program current first.
  void set(std::string_view uniform, int value) const;
  void set(std::string_view uniform, float value) const;
  void set(std::string_view uniform, const glm::vec2& value) const;
  void set(std::string_view uniform, const glm::vec3& value) const;
  void set(std::string_view uniform, const glm::vec4& value) const;
  void set(std::string_view uniform, const glm::mat3& value) const;
  void set(std::string_view uniform, const glm::mat4& value) const;

  // Per-draw setters for locations looked up once; the program must be current.
  static void set(GLint where, int value);
  static void set(GLint where, float value);
  static void set(GLint where, const glm::ivec2& value);
  static void set(GLint where, const glm::vec2& value);
  static void set(GLint where, const glm::vec3& value);
  static void set(GLint where, const glm::vec4& value);
  static void set(GLint where, const glm::mat3& value);
  static void set(GLint where, const glm::mat4& value);

 private:
  explicit ShaderProgram(GlName<ReleaseProgram> program) : program_(std::move(program)) {}

  GlName<ReleaseProgram> program_;
  mutable std::unordered_map<std::string, GLint> locations_;
};

}  // namespace plat::gfx
