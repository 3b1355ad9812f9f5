/*
 * Sets up a window, an engine and a scene renderer together, so that a test can step the game and
 * look at the pixels. The constructor builds them in that order, since the renderer needs the
 * engine and an open window. frameAndDraw advances the engine before drawing, so the picture shows
 * the state after that step.
 */
#include "support/gl/SceneRig.hpp"

#include <cstdlib>

#include "platform/render/Framebuffer.hpp"
#include "platform/render/GameViewport.hpp"
#include "platform/render/Png.hpp"
#include "support/TestEngine.hpp"

namespace scenetest {

namespace {
std::filesystem::path sourceShaders() {
  const char* assets = std::getenv("AIRRACE_ASSETS");
  return std::filesystem::path(assets != nullptr ? assets : AIRRACE_SOURCE_ASSETS) / "shaders";
}
}  // namespace

SceneRig::SceneRig(glm::ivec2 size, plat::ComponentRegistry registry, const plat::gfx::WorldResolution& world) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  // The engine takes the temporary folder as its assets folder, so the real shaders are linked
  // into it.
  std::filesystem::create_directory_symlink(sourceShaders(), folder_.path() / "shaders");
  plat::gfx::WindowSettings settings;
  settings.title = "scene test";
  settings.size = size;
  settings.vsync = false;
  window_ = plat::gfx::Window::open(settings, error_);
  // error_ then says why, and engine_ and renderer_ stay empty, so draw() must not be called.
  if (!window_) return;
  engine_ = std::make_unique<plat::Engine>(testsupport::optionsIn(folder_), std::move(registry));
  engine_->setScreenSize(plat::gfx::fitGameViewport(window_->drawableSize()).size);
  renderer_ = plat::SceneRenderer::create(*engine_, world, error_);
}

SceneRig::~SceneRig() {
  // The renderer's GL objects before the window; its overlay before the engine.
  renderer_.reset();
  engine_.reset();
}

void SceneRig::writePicture(const std::string& relative, const plat::gfx::Image& image) const {
  // The folder is also the engine's assets folder, so relative is a path below the assets.
  const auto file = folder_.path() / relative;
  std::filesystem::create_directories(file.parent_path());
  ASSERT_TRUE(plat::gfx::writePng(image, file));
}

plat::gfx::Image SceneRig::draw() {
  renderer_->render(window_->drawableSize());
  return plat::gfx::framebuffer::read(window_->drawableSize());
}

plat::gfx::Image SceneRig::frameAndDraw(double seconds) {
  engine_->frame(seconds);
  return draw();
}

// An odd width gives the extra column to the right: with w = 5, columns 0 and 1 are left and 2 to
// 4 right.
plat::gfx::Image halves(int w, int h, glm::u8vec4 left, glm::u8vec4 right) {
  plat::gfx::Image image(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) image.setPixel(x, y, x < w / 2 ? left : right);
  return image;
}

::testing::AssertionResult looksLike(glm::u8vec4 actual, glm::ivec3 expected, int tolerance) {
  for (int i = 0; i < 3; ++i)
    if (std::abs(static_cast<int>(actual[i]) - expected[i]) > tolerance)
      return ::testing::AssertionFailure() << "pixel (" << int(actual.x) << ", " << int(actual.y) << ", " << int(actual.z)
                                           << ") is not (" << expected.x << ", " << expected.y << ", " << expected.z
                                           << ") within " << tolerance;
  return ::testing::AssertionSuccess();
}

// The weights add up to 1, so the result keeps the 0 to 255 range: white gives 255 and pure red
// about 76.
float luminance(glm::u8vec4 p) { return 0.299f * p.x + 0.587f * p.y + 0.114f * p.z; }

}  // namespace scenetest
