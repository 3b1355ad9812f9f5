/*
 * Boots the whole game offscreen for each picture, saves it as a PNG, reads it back and counts the
 * pixels in chosen rectangles that pass a colour test. The rectangles and thresholds belong to one
 * window size, frame count and seed, so a change to layout, camera or art can call for new
 * numbers. Game state is global and outlives each game object, so it is reset around every test
 * and between pictures within one.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "autopilot/Autopilot.hpp"
#include "game/Game.hpp"
#include "frontend/NewChampionship.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/render/CameraView.hpp"
#include "platform/render/Png.hpp"
#include "platform/render/components/Camera.hpp"
#include "platform/window/Window.hpp"
#include "state/GameState.hpp"
#include "support/TempFolder.hpp"

namespace {

// The three scenes as the game draws them offscreen, checked where a player looks.
class GameScreensTest : public ::testing::Test {
 protected:
  GameScreensTest() {
    // The last argument overwrites a value already set in the environment; this must come before a
    // window is made.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    state::resetToProgramStart();
  }
  ~GameScreensTest() override { state::resetToProgramStart(); }

  // The scene after some frames in a window of the given size; `look` sees the game as
  // the last frame left it.
  plat::gfx::Image shoot(const std::string& scene, int frames, glm::ivec2 size = {1280, 720},
                         const std::function<void(plat::Engine&)>& beforeEachFrame = {},
                         const std::function<void(plat::Engine&)>& look = {}) {
    // Done before the boot, so that the race and the results find a championship with this player
    // in the shared state.
    if (scene != "Inicio") frontend::startNewChampionship("Joana Conceição", "PlayerF");
    plat::EngineOptions o;
    o.assetsFolder = AIRRACE_SOURCE_ASSETS;
    o.dataFolder = temp.path() / "data";
    o.seed = 3;
    game::Game g(o);
    EXPECT_TRUE(g.boot(scene));
    plat::gfx::WindowSettings settings;
    settings.videoDriver = "offscreen";
    settings.vsync = false;
    settings.size = size;
    const auto file = temp.path() / (scene + ".png");
    // EXPECT rather than ASSERT, since a fatal assertion cannot return from a function that yields
    // a value; a missing picture ends in the throw below.
    EXPECT_TRUE(g.screenshot(file, frames, settings, 1.0 / 60.0, beforeEachFrame)) << "no offscreen GL context could be made";
    // The game dies when this function returns, so look must copy out what it needs and keep no
    // pointers into the engine.
    if (look) look(g.engine());
    auto image = plat::gfx::loadPng(file);
    if (!image) throw std::runtime_error("no screenshot of " + scene);
    return *image;
  }

  // How many pixels of a region (x, y from the top-left, in pixels) pass the test.
  static int count(const plat::gfx::Image& img, int x0, int y0, int w, int h,
                   const std::function<bool(int r, int g, int b)>& test) {
    int n = 0;
    for (int y = y0; y < y0 + h; ++y)
      for (int x = x0; x < x0 + w; ++x) {
        // Four bytes a pixel, rows from the top: in a 1280-wide image (300, 2) starts at (2 * 1280
        // + 300) * 4 = 11440. Nothing is clipped, so the region must lie inside the image.
        const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(img.width) + static_cast<std::size_t>(x)) * 4;
        if (test(img.rgba[i], img.rgba[i + 1], img.rgba[i + 2])) ++n;
      }
    return n;
  }
  // The colour tests overlap: (120, 180, 240) passes both sky and sea, so it is the region that
  // tells them apart.
  static bool sky(int r, int g, int b) { return b > 200 && b > r + 20 && g > 150; }
  static bool sea(int r, int g, int b) { return b > 120 && b > r + 60 && b > g; }
  static bool light(int r, int g, int b) { return r > 200 && g > 200 && b > 200; }
  static bool red(int r, int g, int b) { return r > 170 && g < 110 && b < 110; }

  testsupport::TempFolder temp;
};

TEST_F(GameScreensTest, TheRaceShowsSkySeaAeroplaneAndControls) {
  const plat::gfx::Image img = shoot("AirRace", 100);
  ASSERT_EQ(img.width, 1280);
  ASSERT_EQ(img.height, 720);
  // Nine tenths of 36000 pixels, that is 32400, leaving some room for clouds or other detail.
  EXPECT_GT(count(img, 0, 0, 300, 120, sky), 300 * 120 * 9 / 10) << "sky at the top left";
  EXPECT_GT(count(img, 300, 560, 680, 160, sea), 680 * 160 * 8 / 10) << "sea along the bottom";
  EXPECT_GT(count(img, 60, 380, 110, 300, light), 2000) << "the pitch control at the bottom left";
  EXPECT_GT(count(img, 400, 250, 500, 200, red), 20) << "the red and white aeroplane in the middle of the view";
}

TEST_F(GameScreensTest, TheAeroplaneReadsAsARedShapeInBothLanes) {
  // The clean autopilot flies track 1's first two gates in the far lane, the next two in
  // the near one; the race camera keeps its depth, so the far lane shows the aeroplane
  // at about half the size.
  struct Moment {
    int frames;
    float laneZ;
    glm::ivec2 halfBox;  // pixels round the aeroplane's centre
    int redPixels;
    const char* lane;
  };
  // At 1/60 s a frame, the pictures fall at 7.33 s and 13 s of the race. The far box is 100 x 60
  // pixels, the near one 180 x 100.
  for (const Moment& m : {Moment{440, 250.0f, {50, 30}, 220, "far lane"}, Moment{780, 0.0f, {90, 50}, 750, "near lane"}}) {
    SCOPED_TRACE(m.lane);
    state::resetToProgramStart();
    autopilot::Autopilot pilot(autopilot::Profile::Clean);
    glm::vec3 plane{0.0f};
    glm::vec3 onScreen{0.0f};
    const plat::gfx::Image img = shoot(
        "AirRace", m.frames, {1280, 720}, [&](plat::Engine& e) { pilot.beforeFrame(e); },
        [&](plat::Engine& e) {
          plane = e.world().find("Aviao")->transform().position();
          const plat::GameObject* eye = e.world().find("Main Camera");
          const auto* lens = eye->getComponent<plat::Camera>();
          // The aspect ratio and screen size must match the picture's, or the projected point
          // would miss the aeroplane.
          const auto view = plat::gfx::makeCameraView(eye->transform().position(), eye->transform().rotation(),
                                                      {lens->fieldOfView, lens->nearClip, lens->farClip}, 1280.0f / 720.0f);
          onScreen = plat::gfx::projectToScreen(view, plane, {1280.0f, 720.0f});
        });
    // Box and threshold suit one lane only, so a changed flight path stops here instead of failing
    // on the pixel count.
    ASSERT_NEAR(plane.z, m.laneZ, 10.0f) << "the autopilot flies another lane than this test expects";
    const glm::ivec2 centre(static_cast<int>(onScreen.x), static_cast<int>(onScreen.y));
    // Keeps the box within the picture's width; a column past the right edge would be read from
    // the next row.
    ASSERT_GT(centre.x - m.halfBox.x, 0);
    ASSERT_LT(centre.x + m.halfBox.x, 1280);
    EXPECT_GT(count(img, centre.x - m.halfBox.x, centre.y - m.halfBox.y, 2 * m.halfBox.x, 2 * m.halfBox.y, red), m.redPixels);
  }
}

TEST_F(GameScreensTest, TheStandingsShowEveryPilotWithAccentedNamesAndThePlayerInWhite) {
  const plat::gfx::Image img = shoot("Resultados", 30);
  // Rows of the pre-championship table are 34 px apart from y = 120; names start at x = 162,
  // the first track's points stand round x = 490.
  auto row = [&](int x, int i, const std::function<bool(int, int, int)>& test) { return count(img, x, 120 + 34 * i, 200, 30, test); };
  // White passes this test too, so the check that the other names are not white needs light as
  // well.
  auto ink = [](int r, int g, int b) { return b > 200 && g > 150 && r > 110; };
  EXPECT_GT(row(162, 0, ink), 200) << "Novák";
  EXPECT_GT(row(162, 8, ink), 200) << "García";
  EXPECT_GT(row(162, 12, ink), 200) << "González";
  // Row 13 starts at y = 120 + 34 * 13 = 562 and its 30 pixels end at 592, short of the next row
  // at 596.
  EXPECT_GT(row(162, 13, light), 400) << "Joana Conceição, the player, last and in white";
  EXPECT_LT(row(162, 0, light), 10) << "the other pilots' names are not white";
  EXPECT_GT(row(400, 13, light), 20) << "the player's points";
  EXPECT_LT(row(400, 14, light), 5) << "nothing below the fourteenth row";
}

TEST_F(GameScreensTest, TheMenuShowsTheLogoTheNameEntryAndTheButtons) {
  const plat::gfx::Image img = shoot("Inicio", 30);
  auto orange = [](int r, int g, int b) { return r > 220 && g > 120 && g < 210 && b < 90; };
  EXPECT_GT(count(img, 440, 130, 400, 90, orange), 2000) << "the AIR RACE lettering";
  auto gold = [](int r, int g, int b) { return r > 220 && g > 140 && b < 110; };
  // More than 12000 of the region's 21000 pixels must be light, which leaves room for the hint's
  // lettering and the edges.
  EXPECT_GT(count(img, 130, 315, 420, 50, light), 12000) << "the name entry";
  EXPECT_GT(count(img, 200, 625, 280, 50, gold), 7000) << "the start button";
}

TEST_F(GameScreensTest, OnAPhoneInLandscapeTheScreensKeepTheirControlsAndTheWholeTable) {
  // 844 x 390 is wider than 16:9: the interface keeps its height and shows more width.
  auto gold = [](int r, int g, int b) { return r > 220 && g > 140 && b < 110; };
  const plat::gfx::Image menu = shoot("Inicio", 30, {844, 390});
  ASSERT_EQ(menu.width, 844);
  EXPECT_GT(count(menu, 170, 175, 250, 30, light), 3000) << "the name entry";
  EXPECT_GT(count(menu, 190, 345, 140, 20, gold), 1500) << "the start button";
  // Clears what the menu run left in the shared state before the next picture starts a
  // championship.
  state::resetToProgramStart();
  const plat::gfx::Image table = shoot("Resultados", 30, {844, 390});
  // The scale is 390 / 720, about 0.54, so the fourteenth row moves from y = 562 to 304 and its 30
  // pixels shrink to 16.
  EXPECT_GT(count(table, 163, 304, 120, 16, light), 150) << "the player's row, the fourteenth";
  EXPECT_GT(count(table, 680, 350, 130, 20, gold), 1200) << "continue, bottom right";
  EXPECT_GT(count(table, 30, 350, 120, 20, light), 1000) << "back to the main menu, bottom left";
}

}  // namespace
