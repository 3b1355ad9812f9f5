#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <glm/vec2.hpp>
#include <gtest/gtest.h>

#include "platform/core/Engine.hpp"
#include "platform/render/Image.hpp"
#include "platform/render/SceneRenderer.hpp"
#include "platform/window/Window.hpp"
#include "support/TempFolder.hpp"

namespace scenetest {

// An engine drawn by a scene renderer into an offscreen window of a chosen size.
// Its assets folder is a temporary one with the game's shaders, so that a test can
// add pictures of its own. The engine's screen is the game viewport, as the window
// loop sets it.
class SceneRig {
 public:
  explicit SceneRig(glm::ivec2 size, plat::ComponentRegistry registry = {},
                    const plat::gfx::WorldResolution& world = {});
  ~SceneRig();

  // False (with the reason in error()) when there is no GL context or renderer.
  bool ready() const { return renderer_ != nullptr; }
  const std::string& error() const { return error_; }

  plat::Engine& engine() { return *engine_; }
  plat::gfx::Window& window() { return *window_; }
  plat::SceneRenderer& renderer() { return *renderer_; }

  // Writes a picture below the assets folder.
  void writePicture(const std::string& relative, const plat::gfx::Image& image) const;
  // Draws the world as it is now and reads the picture back.
  plat::gfx::Image draw();
  // One frame of the engine, then draws it.
  plat::gfx::Image frameAndDraw(double seconds = 1.0 / 60.0);

 private:
  testsupport::TempFolder folder_;
  std::optional<plat::gfx::Window> window_;
  std::unique_ptr<plat::Engine> engine_;
  std::unique_ptr<plat::SceneRenderer> renderer_;
  std::string error_;
};

// A picture of w x h pixels, its left half one colour and its right half another.
plat::gfx::Image halves(int w, int h, glm::u8vec4 left, glm::u8vec4 right);

// Pixels whose colour is within tolerance of an expected 0..255 colour (alpha ignored).
::testing::AssertionResult looksLike(glm::u8vec4 actual, glm::ivec3 expected, int tolerance = 6);
float luminance(glm::u8vec4 pixel);

}  // namespace scenetest
