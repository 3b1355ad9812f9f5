// Every text on a painted background reads at a contrast of 4.5:1 at least, in each
// screen a player meets: the main menu, the standings, the pause panel and the end
// of a run that did not finish.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "autopilot/Autopilot.hpp"
#include "frontend/NewChampionship.hpp"
#include "game/GameComponents.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/ui/Button.hpp"
#include "state/GameState.hpp"
#include "support/Contrast.hpp"
#include "support/TempFolder.hpp"

namespace flowtest {
namespace {

struct Screen {
  const char* name;
  const char* scene;
  // Frames played until the screen is as the player sees it.
  std::function<void(plat::Engine&)> reach;
};

void frames(plat::Engine& e, int n) {
  for (int i = 0; i < n; ++i) {
    // Finishing pending loads before each frame keeps the frame counts independent of how fast the
    // loading thread runs.
    e.scenes().waitForLoad();
    e.frame(1.0 / 60.0);
  }
}

bool shown(plat::Engine& e, const char* path) {
  // A path that does not exist yet counts as not shown, so the loops below can poll before the
  // object is there.
  const plat::GameObject* o = e.world().findByPath(path);
  return o != nullptr && o->activeInHierarchy();
}

TEST(LegibilityTest, EveryTextOnAPanelReadsAtFourAndAHalfToOne) {
  const std::vector<Screen> screens = {
      {"main menu", "Inicio", [](plat::Engine& e) { frames(e, 30); }},
      {"standings", "Resultados", [](plat::Engine& e) { frames(e, 60); }},
      {"pause panel", "AirRace",
       [](plat::Engine& e) {
         state::shared().AviaoMovimento.tutorialAviao = true;
         autopilot::Autopilot pilot(autopilot::Profile::Clean);
         // The autopilot acts before each frame; 1200 frames give it up to 20 seconds of game time
         // to reach the point where the pause button shows.
         for (int i = 0; i < 1200 && !shown(e, "Canvas/Pause"); ++i) {
           pilot.beforeFrame(e);
           frames(e, 1);
         }
         // Activates the button directly, without a touch, then leaves five frames for the panel.
         e.world().findByPath("Canvas/Pause")->getComponent<plat::Button>()->activate();
         frames(e, 5);
       }},
      {"a run into the water", "AirRace",
       [](plat::Engine& e) {
         autopilot::Autopilot pilot(autopilot::Profile::Crash);
         // Up to 50 seconds of game time for the Crash profile to end the run and bring up the
         // continue button.
         for (int i = 0; i < 3000 && !shown(e, "Canvas/Continuar"); ++i) {
           pilot.beforeFrame(e);
           frames(e, 1);
         }
         frames(e, 2);
       }},
  };
  for (const Screen& s : screens) {
    SCOPED_TRACE(s.name);
    state::resetToProgramStart();
    testsupport::TempFolder temp;
    plat::EngineOptions o;
    o.assetsFolder = AIRRACE_SOURCE_ASSETS;
    o.dataFolder = temp.path() / "data";
    o.seed = 3;
    // Declared after temp, so it is destroyed first, while its data folder still exists. Both are
    // new for each screen, so nothing saved carries over.
    plat::Engine engine(o, game::makeComponentRegistry());
    // The standings and race screens need a championship under way; the main menu is shown without
    // one.
    if (std::string(s.scene) != "Inicio") frontend::startNewChampionship("Joana Conceição", "PlayerF");
    state::shared().ResultadosScript.fase = 1;
    ASSERT_TRUE(engine.scenes().loadNow(s.scene));
    s.reach(engine);
    const std::vector<std::string> illegible =
        testsupport::illegibleTexts(engine.ui().buildDrawList(engine.screenSize()), AIRRACE_SOURCE_ASSETS);
    EXPECT_TRUE(illegible.empty()) << ::testing::PrintToString(illegible);
  }
  // Leaves no championship in the shared state for tests that run later in the same program.
  state::resetToProgramStart();
}

}  // namespace
}  // namespace flowtest
