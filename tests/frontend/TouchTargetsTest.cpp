#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/GameFlowFixture.hpp"
#include "platform/ui/CanvasTree.hpp"
#include "platform/ui/Selectable.hpp"
#include "platform/ui/UiSystem.hpp"

namespace {

class TouchTargetsTest : public flowtest::GameFlowFixture {
 protected:
  // Every control on show: at least 48 pixels high on a 1280 x 720 screen, wholly on
  // it, and the one that a finger on its middle reaches.
  void expectEveryControlReachable(const std::string& what) {
    frame();
    std::vector<plat::Selectable*> controls;
    object("Canvas").getComponentsInChildren<plat::Selectable>(controls);
    ASSERT_FALSE(controls.empty()) << what;
    for (plat::Selectable* control : controls) {
      plat::GameObject& o = control->gameObject();
      SCOPED_TRACE(what + ": " + o.name());
      const plat::UiNodeRef at = engine->ui().locate(o);
      ASSERT_TRUE(at);
      const plat::Rect r = at.tree->node(at.node).placement.screenRect();
      EXPECT_GE(r.size().y, 48.0f);
      EXPECT_GE(r.min.x, 0.0f);
      EXPECT_GE(r.min.y, 0.0f);
      EXPECT_LE(r.max.x, 1280.0f);
      EXPECT_LE(r.max.y, 720.0f);
      EXPECT_EQ(engine->ui().pointerHandlerAt((r.min + r.max) * 0.5f), &o) << "something lies over it";
    }
  }
};

TEST_F(TouchTargetsTest, TheMenusControlsAreLargeEnoughForAFingerAndUncovered) {
  openScene("Inicio");
  expectEveryControlReachable("main menu");

  // The results screen with each of its panels and hints on show in turn.
  const std::vector<std::string> panels{"pR14", "pR8", "pR4", "pRR", "pT"};
  for (const std::string shown : {"pR14", "pR8", "pR4", "pRR", "pT", "DicaR14Um", "DicaR14Dois", "DicaR4"}) {
    state::resetToProgramStart();
    openScene("Resultados");
    for (const char* hint : {"DicaR14Um", "DicaR14Dois", "DicaR4"}) object(std::string("Canvas/") + hint).setActive(false);
    for (const std::string& panel : panels) object("Canvas/" + panel).setActive(panel == shown || panel == "pR14");
    object("Canvas/" + shown).setActive(true);
    expectEveryControlReachable(std::string("results screen, ") + shown);
  }
}

}  // namespace
