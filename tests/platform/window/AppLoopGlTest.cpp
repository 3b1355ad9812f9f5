/*
 * Runs the application loop against a real window and follows the engine clock through start,
 * background, return and quit. SDL events are pushed onto the queue and taken up by the next call
 * of frame, whose result says whether to go on.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/core/Engine.hpp"
#include "platform/window/AppLoop.hpp"
#include "support/TestEngine.hpp"

namespace {

TEST(AppLoopTest, FramesRunUntilQuitAndStandStillInTheBackground) {
  // Must be set before the loop opens its window, since SDL picks its video driver when it
  // initialises.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  testsupport::TempFolder data;
  plat::EngineOptions options;
  options.dataFolder = data.path();
  plat::Engine engine(options, plat::ComponentRegistry{});
  plat::gfx::WindowSettings settings;
  settings.size = {960, 540};
  settings.vsync = false;
  std::string error;
  auto app = plat::AppLoop::open(engine, settings, error);
  ASSERT_NE(app, nullptr) << error;
  EXPECT_EQ(engine.screenSize(), glm::ivec2(960, 540));

  ASSERT_TRUE(app->frame());
  EXPECT_NEAR(engine.time().realtimeSinceStartup(), 1.0 / 60.0, 1e-9) << "the first frame counts as 1/60 s";
  ASSERT_TRUE(app->frame());
  EXPECT_GE(app->renderer().lastFrame().drawCalls, 1u) << "at least the sky";
  const double before = engine.time().realtimeSinceStartup();
  // The second frame advances by measured time, so only an upper bound can be checked.
  EXPECT_LE(before, 1.0 / 60.0 + plat::AppLoop::kLongestFrame);

  SDL_Event event{};
  event.type = SDL_APP_WILLENTERBACKGROUND;
  // SDL copies the event into its queue, so the same variable can be reused below.
  SDL_PushEvent(&event);
  EXPECT_TRUE(app->frame());
  EXPECT_TRUE(app->frame());
  EXPECT_EQ(engine.time().realtimeSinceStartup(), before) << "no frames in the background";
  EXPECT_FALSE(engine.hasApplicationFocus());
  event.type = SDL_APP_DIDENTERFOREGROUND;
  SDL_PushEvent(&event);
  EXPECT_TRUE(app->frame());
  // Time spent in the background is not counted; the clock moves on by a single 1/60 s step.
  EXPECT_NEAR(engine.time().realtimeSinceStartup(), before + 1.0 / 60.0, 1e-9) << "back with a fresh first frame";

  event.type = SDL_QUIT;
  SDL_PushEvent(&event);
  EXPECT_FALSE(app->frame());
  EXPECT_EQ(engine.time().realtimeSinceStartup(), before + 1.0 / 60.0) << "nothing runs once quitting";
  app.reset();
}

}  // namespace
