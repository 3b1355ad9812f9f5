/*
 * Checks the fixture window's OpenGL ES version, drawable size and aspect ratio, first as created
 * and then after a resize.
 */
#include "support/gl/GlTest.hpp"

#include <GLES3/gl3.h>

#include <string>

namespace {

using gltest::GlTest;

TEST_F(GlTest, OffscreenWindowHasAnEsContextOfTheRequestedSize) {
  const std::string version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  EXPECT_EQ(version.rfind("OpenGL ES 3.", 0), 0u) << version;
  EXPECT_EQ(window_->drawableSize(), glm::ivec2(size, size));
  EXPECT_FLOAT_EQ(window_->aspect(), 1.0f);
}

TEST_F(GlTest, DrawableSizeFollowsWindowResizes) {
  SDL_SetWindowSize(window_->sdlWindow(), 200, 100);
  // The new size is read only once the pending events have gone through handleEvent.
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) window_->handleEvent(event);
  EXPECT_EQ(window_->drawableSize(), glm::ivec2(200, 100));
  EXPECT_FLOAT_EQ(window_->aspect(), 2.0f);
}

}  // namespace
