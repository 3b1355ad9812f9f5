#pragma once

#include "platform/render/DrawCounter.hpp"
#include "platform/render/Framebuffer.hpp"
#include "platform/render/Image.hpp"
#include "platform/window/Window.hpp"

#include <glm/vec3.hpp>
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

namespace gltest {

// A fixture with an offscreen GLES 3.0 window of size x size pixels. Without a
// context the test fails, saying why, rather than skipping.
class GlTest : public ::testing::Test {
 protected:
  static constexpr int size = 128;

  void SetUp() override;
  std::filesystem::path shaderDirectory() const;
  // Clears to clearColour (opaque black unless changed).
  void beginFrame();
  plat::gfx::Image readBack() const;

  // Takes an optional resource and fails the test with error when it is empty.
  template <typename T>
  T require(std::optional<T> made, const std::string& error) {
    if (!made) ADD_FAILURE() << error;
    return std::move(made).value();
  }

  std::optional<plat::gfx::Window> window_;
  plat::gfx::DrawCounter counter_;
  glm::vec4 clearColour_{0.0f, 0.0f, 0.0f, 1.0f};
};

// Whether a pixel is within tolerance of an expected 0..255 colour (alpha ignored).
::testing::AssertionResult near(glm::u8vec4 actual, glm::ivec3 expected, int tolerance = 3);

}  // namespace gltest
