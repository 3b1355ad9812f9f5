/*
 * Compiles and links GL programs and writes their uniforms. load reads a pair of source files and
 * hands them to build, which compiles both stages, links them and wraps the program; a failure on
 * the way gives an empty optional, with the reason in error. Setters by name make the program
 * current and find the location through a cache, then pass on to the static setters, which are
 * bare GL calls on whatever program is current.
 */
#include "platform/render/ShaderProgram.hpp"

#include <fmt/format.h>
#include <glm/gtc/type_ptr.hpp>

#include <fstream>
#include <sstream>

namespace plat::gfx {

namespace {

// GL's length counts the closing null, so the text is trimmed of nulls and newlines at its end:
// "bad", a newline and a null report 5 and come back as 3 characters. A length of 0 gives an empty
// string.
std::string shaderLog(GLuint shader) {
  GLint length = 0;
  glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
  std::string text(static_cast<std::size_t>(length > 0 ? length : 0), '\0');
  if (length > 0) glGetShaderInfoLog(shader, length, nullptr, text.data());
  while (!text.empty() && (text.back() == '\0' || text.back() == '\n')) text.pop_back();
  return text;
}

// Trimmed as in shaderLog, but a program keeps a log of its own, apart from those of its shaders.
std::string programLog(GLuint program) {
  GLint length = 0;
  glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
  std::string text(static_cast<std::size_t>(length > 0 ? length : 0), '\0');
  if (length > 0) glGetProgramInfoLog(program, length, nullptr, text.data());
  while (!text.empty() && (text.back() == '\0' || text.back() == '\n')) text.pop_back();
  return text;
}

// Expects the vertex or the fragment stage: the message calls anything but GL_VERTEX_SHADER a
// fragment shader.
std::optional<GlName<ReleaseShader>> compile(GLenum stage, const std::string& source, std::string& error) {
  GlName<ReleaseShader> shader(glCreateShader(stage));
  const char* text = source.c_str();
  const auto length = static_cast<GLint>(source.size());
  // GL copies the source during this call, so the pointer need not outlive it.
  glShaderSource(shader.id(), 1, &text, &length);
  glCompileShader(shader.id());
  GLint ok = GL_FALSE;
  glGetShaderiv(shader.id(), GL_COMPILE_STATUS, &ok);
  if (ok != GL_TRUE) {
    error = fmt::format("{} shader does not compile: {}", stage == GL_VERTEX_SHADER ? "vertex" : "fragment",
                        shaderLog(shader.id()));
    return std::nullopt;
  }
  return shader;
}

// Binary mode keeps the bytes as they are, with no newline translation. Empty means the file did
// not open; a file with nothing in it gives an empty string instead.
std::optional<std::string> readText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

// Stops at the first stage that fails, so error holds one stage's log even when both are broken.
std::optional<ShaderProgram> ShaderProgram::build(const ShaderSources& sources, std::string& error) {
  auto vertex = compile(GL_VERTEX_SHADER, sources.vertex, error);
  if (!vertex) return std::nullopt;
  auto fragment = compile(GL_FRAGMENT_SHADER, sources.fragment, error);
  if (!fragment) return std::nullopt;
  GlName<ReleaseProgram> program(glCreateProgram());
  glAttachShader(program.id(), vertex->id());
  glAttachShader(program.id(), fragment->id());
  glLinkProgram(program.id());
  // A linked program no longer needs its shaders, but GL keeps a deleted shader alive while it is
  // attached. Detaching before the status check covers the failed link too.
  glDetachShader(program.id(), vertex->id());
  glDetachShader(program.id(), fragment->id());
  GLint ok = GL_FALSE;
  glGetProgramiv(program.id(), GL_LINK_STATUS, &ok);
  if (ok != GL_TRUE) {
    error = fmt::format("program does not link: {}", programLog(program.id()));
    return std::nullopt;
  }
  return ShaderProgram(std::move(program));
}

std::optional<ShaderProgram> ShaderProgram::load(const std::filesystem::path& directory, std::string_view name,
                                                 std::string& error) {
  const auto vertexPath = directory / fmt::format("{}.vert", name);
  const auto fragmentPath = directory / fmt::format("{}.frag", name);
  auto vertex = readText(vertexPath);
  auto fragment = readText(fragmentPath);
  if (!vertex || !fragment) {
    // When both files are unreadable, the vertex one is named.
    error = fmt::format("cannot read shader '{}'", (vertex ? fragmentPath : vertexPath).string());
    return std::nullopt;
  }
  auto program = build({std::move(*vertex), std::move(*fragment)}, error);
  // Puts the name before build's reason, as in "shader 'sky': program does not link: ...".
  if (!program) error = fmt::format("shader '{}': {}", name, error);
  return program;
}

void ShaderProgram::use() const { glUseProgram(program_.id()); }

// A name the program lacks is cached as -1 too, so GL is asked once per name; glUniform calls
// ignore -1. The cached values hold because the program is linked once, in build, before it is
// wrapped.
GLint ShaderProgram::location(std::string_view uniform) const {
  // GL wants a null-terminated name, which a string_view does not promise.
  std::string key(uniform);
  const auto found = locations_.find(key);
  if (found != locations_.end()) return found->second;
  const GLint where = glGetUniformLocation(program_.id(), key.c_str());
  locations_.emplace(std::move(key), where);
  return where;
}

// glUniform writes to the current program, hence use() first; this program stays current
// afterwards. The GLint from location selects the static overload.
void ShaderProgram::set(std::string_view uniform, int value) const {
  use();
  set(location(uniform), value);
}
void ShaderProgram::set(std::string_view uniform, float value) const {
  use();
  set(location(uniform), value);
}
void ShaderProgram::set(std::string_view uniform, const glm::vec2& value) const {
  use();
  set(location(uniform), value);
}
void ShaderProgram::set(std::string_view uniform, const glm::vec3& value) const {
  use();
  set(location(uniform), value);
}
void ShaderProgram::set(std::string_view uniform, const glm::vec4& value) const {
  use();
  set(location(uniform), value);
}
void ShaderProgram::set(std::string_view uniform, const glm::mat3& value) const {
  use();
  set(location(uniform), value);
}
void ShaderProgram::set(std::string_view uniform, const glm::mat4& value) const {
  use();
  set(location(uniform), value);
}
// Also the way to point a sampler at a texture unit, as GL sets samplers through integers.
void ShaderProgram::set(GLint where, int value) { glUniform1i(where, value); }
void ShaderProgram::set(GLint where, float value) { glUniform1f(where, value); }
void ShaderProgram::set(GLint where, const glm::ivec2& value) { glUniform2iv(where, 1, glm::value_ptr(value)); }
void ShaderProgram::set(GLint where, const glm::vec2& value) { glUniform2fv(where, 1, glm::value_ptr(value)); }
void ShaderProgram::set(GLint where, const glm::vec3& value) { glUniform3fv(where, 1, glm::value_ptr(value)); }
void ShaderProgram::set(GLint where, const glm::vec4& value) { glUniform4fv(where, 1, glm::value_ptr(value)); }
// GL_FALSE means no transposing: glm stores matrices by column, as GL expects.
void ShaderProgram::set(GLint where, const glm::mat3& value) { glUniformMatrix3fv(where, 1, GL_FALSE, glm::value_ptr(value)); }
void ShaderProgram::set(GLint where, const glm::mat4& value) { glUniformMatrix4fv(where, 1, GL_FALSE, glm::value_ptr(value)); }

}  // namespace plat::gfx
