/*
 * Opens a small offscreen window for each render test, clears it, and reads its pixels back for
 * comparison. SetUp must succeed before a frame is begun or read back, since both dereference
 * window_.
 */
#include "support/gl/GlTest.hpp"

#include <GLES3/gl3.h>

#include <cstdlib>

namespace gltest {

void GlTest::SetUp() {
  // No display here: SDL's offscreen driver gives an EGL pbuffer on Mesa.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  std::string error;
  plat::gfx::WindowSettings settings;
  settings.title = "render test";
  settings.size = {size, size};
  window_ = plat::gfx::Window::open(settings, error);
  ASSERT_TRUE(window_.has_value()) << "cannot make an offscreen OpenGL ES 3.0 context: " << error;
}

// AIRRACE_ASSETS in the environment overrides the asset folder built into the test.
std::filesystem::path GlTest::shaderDirectory() const {
  const char* assets = std::getenv("AIRRACE_ASSETS");
  return std::filesystem::path(assets != nullptr ? assets : AIRRACE_SOURCE_ASSETS) / "shaders";
}

void GlTest::beginFrame() {
  plat::gfx::framebuffer::begin(window_->drawableSize(), clearColour_);
  // Starts the draw count afresh, so that it covers one frame.
  counter_.reset();
}

plat::gfx::Image GlTest::readBack() const { return plat::gfx::framebuffer::read(window_->drawableSize()); }

::testing::AssertionResult near(glm::u8vec4 actual, glm::ivec3 expected, int tolerance) {
  for (int i = 0; i < 3; ++i) {
    if (std::abs(static_cast<int>(actual[i]) - expected[i]) > tolerance) {
      // int() makes the byte channels print as numbers, not characters.
      return ::testing::AssertionFailure() << "pixel (" << int(actual.x) << ", " << int(actual.y) << ", "
                                           << int(actual.z) << ") is not (" << expected.x << ", " << expected.y << ", "
                                           << expected.z << ") within " << tolerance;
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace gltest
