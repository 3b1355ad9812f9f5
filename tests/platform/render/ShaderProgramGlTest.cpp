/*
 * Checks that shader programs report useful errors when they fail and that the game's own shaders
 * build and expose the uniforms materials set. The first test feeds faulty sources to build and a
 * missing name to load; the others work on the files in the shader directory. Failure is seen as a
 * false result with the reason left in an error string passed by reference.
 */
#include "support/gl/GlTest.hpp"

#include "platform/render/LitMeshPass.hpp"
#include "platform/render/ParticlePass.hpp"
#include "platform/render/ShaderProgram.hpp"
#include "platform/render/SkyPass.hpp"
#include "platform/render/SpritePass.hpp"
#include "platform/render/UiBatch.hpp"
#include "platform/render/UpscalePass.hpp"

namespace {

using namespace plat::gfx;
using ShaderProgramTest = gltest::GlTest;

// A valid vertex stage, so that a failure in the cases using it must come from the fragment stage
// or from linking.
const char* const vertexSource = "#version 300 es\nlayout(location = 0) in vec2 aCorner;\nvoid main() { gl_Position = vec4(aCorner, 0.0, 1.0); }\n";

TEST_F(ShaderProgramTest, FailuresNameTheStageAndCarryTheDriversMessage) {
  // One string serves all the cases. Each looks for words the earlier messages should not hold, so
  // a stale message would not pass.
  std::string error;
  EXPECT_FALSE(ShaderProgram::build({vertexSource, "#version 300 es\nprecision mediump float;\nout vec4 c;\nvoid main() { c = undefinedThing; }\n"}, error));
  EXPECT_NE(error.find("fragment shader does not compile"), std::string::npos) << error;
  EXPECT_NE(error.find("undefinedThing"), std::string::npos) << error;

  // The vertex source lacks a semicolon, and the fragment source "x" is invalid too, yet the
  // message must name the vertex stage.
  EXPECT_FALSE(ShaderProgram::build({"#version 300 es\nvoid main() { gl_Position = vec4(1) }\n", "x"}, error));
  EXPECT_NE(error.find("vertex shader does not compile"), std::string::npos) << error;

  // Each stage compiles, but the fragment stage reads an input no vertex stage writes.
  EXPECT_FALSE(ShaderProgram::build({vertexSource, "#version 300 es\nprecision mediump float;\nin vec4 vMissing;\nout vec4 c;\nvoid main() { c = vMissing; }\n"}, error));
  EXPECT_NE(error.find("does not link"), std::string::npos) << error;

  EXPECT_FALSE(ShaderProgram::load(shaderDirectory(), "no-such-shader", error));
  EXPECT_NE(error.find("no-such-shader.vert"), std::string::npos) << error;
}

TEST_F(ShaderProgramTest, EveryPassBuildsFromTheGamesShaders) {
  std::string error;
  EXPECT_TRUE(LitMeshPass::create(shaderDirectory(), error)) << error;
  EXPECT_TRUE(SpritePass::create(shaderDirectory(), error)) << error;
  EXPECT_TRUE(SkyPass::create(shaderDirectory(), error)) << error;
  EXPECT_TRUE(ParticlePass::create(shaderDirectory(), error)) << error;
  EXPECT_TRUE(UiBatch::create(shaderDirectory(), error)) << error;
  EXPECT_TRUE(UpscalePass::create(shaderDirectory(), error)) << error;
  // A directory without shaders must fail, which shows that the path passed in is really used.
  EXPECT_FALSE(LitMeshPass::create("/nonexistent", error));
}

TEST_F(ShaderProgramTest, MaterialPropertiesAreUniformsOfTheLitProgram) {
  std::string error;
  auto lit = require(ShaderProgram::load(shaderDirectory(), "lit", error), error);
  for (const char* property : {"_Brightness", "_MainTex", "_MainTexOffset", "_MainTexScale"}) {
    // A uniform that the program declares but does not use may be dropped by the compiler and then
    // has no location, so this also shows that the shaders use these properties.
    EXPECT_GE(lit.location(property), 0) << property;
  }
  EXPECT_EQ(lit.location("_NotAProperty"), -1);
  lit.set("_NotAProperty", 1.0f);
  // glGetError reports errors recorded since it was last asked, so one left by the loading above
  // would fail here as well.
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << "setting a missing uniform is harmless";
}

}  // namespace
