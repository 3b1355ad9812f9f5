// Names and numbers fit their boxes on the game's screens: at a desktop's, a phone's
// and a large phone's size, with the widest names, no text leaves its rectangle or
// covers another text or a control.
#include "support/gl/FontsGlTest.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "frontend/NewChampionship.hpp"
#include "game/GameComponents.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/render/Font.hpp"
#include "platform/render/TextFit.hpp"
#include "platform/render/TextLayout.hpp"
#include "platform/ui/InputField.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Selectable.hpp"
#include "platform/ui/Text.hpp"
#include "state/GameState.hpp"
#include "support/TempFolder.hpp"

namespace {

using plat::gfx::FittedText;
using plat::gfx::Font;
using plat::gfx::fitText;
using plat::gfx::measureText;

// Sixteen capitals W make a very wide name in a proportional font, and the same string is used as
// the player's name and as the text typed into the input field.
const std::string kWidest(16, 'W');

// What a player sees of every shown text: its box on screen and the box its glyphs take.
struct Shown {
  // Names the object in failure messages; both boxes below are in screen pixels with y growing
  // upwards.
  std::string path;
  plat::Rect rect;
  plat::Rect ink;
  const plat::GameObject* object;
};

// Two boxes overlap only when they share more than half a pixel on both axes, so boxes that merely
// touch pass. With a ending at x = 100, a box starting at 99.6 does not overlap (100.1 < 100 is
// false), while one starting at 99.4 does (99.9 < 100).
bool overlap(const plat::Rect& a, const plat::Rect& b) {
  const float tolerance = 0.5f;
  return a.min.x + tolerance < b.max.x && b.min.x + tolerance < a.max.x && a.min.y + tolerance < b.max.y &&
         b.min.y + tolerance < a.max.y;
}

// Walks up the parents starting at the object itself, so an object is within itself. A null
// ancestor gives false, because the walk ends before null is compared.
bool within(const plat::GameObject* o, const plat::GameObject* ancestor) {
  for (; o != nullptr; o = o->parent())
    if (o == ancestor) return true;
  return false;
}

class ScreensFitTest : public gltest::FontsGlTest, public ::testing::WithParamInterface<glm::ivec2> {
 protected:
  // The shared state lives outside the engine, so without this reset one test's championship and
  // flags would reach the next.
  void TearDown() override { state::resetToProgramStart(); }

  // Every enabled text of the active objects, fitted as the renderer fits it, and every control.
  void look(plat::Engine& engine, const std::string& screen) {
    std::vector<Shown> texts;
    std::vector<std::pair<const plat::GameObject*, plat::Rect>> controls;
    // A stack of objects still to visit, so deep hierarchies need no recursion; the order of
    // visits does not matter to the checks.
    std::vector<plat::GameObject*> pending(engine.world().roots().begin(), engine.world().roots().end());
    while (!pending.empty()) {
      plat::GameObject* o = pending.back();
      pending.pop_back();
      // Skipping before the children are pushed drops the whole inactive branch.
      if (!o->activeInHierarchy()) continue;
      pending.insert(pending.end(), o->children().begin(), o->children().end());
      const auto* rect = o->getComponent<plat::RectTransform>();
      // The children are already on the stack, so an object without a rectangle is left out itself
      // but does not hide those below it.
      if (rect == nullptr) continue;
      if (const auto* control = o->getComponent<plat::Selectable>(); control != nullptr && control->enabled())
        controls.emplace_back(o, rect->screenRect());
      const auto* text = o->getComponent<plat::Text>();
      // Empty or fully transparent text shows nothing, so it can neither overflow nor cover
      // anything.
      if (text == nullptr || !text->enabled() || text->text.empty() || text->colour.w <= 0.0f) continue;
      Font& font = text->bold ? *bold_ : *regular_;
      const plat::Rect r = rect->screenRect();
      // Font sizes are in canvas units; the product is the size in screen pixels, the same measure
      // as screenRect().
      const float size = text->fontSize * rect->pixelsPerUnit();
      float width = 0.0f;
      float drawnSize = size;
      // Only single-line text with a minimum size is fitted. Other text is measured at its full
      // size, so it has to fit without help.
      if (text->minFontSize > 0.0f && text->text.find('\n') == std::string::npos) {
        FittedText fitted;
        fitText(font, text->text, size, text->minFontSize * rect->pixelsPerUnit(), r.size().x, text->caret(), fitted);
        // Measures the fitted string at its fitted size, since fitting may change both from what
        // the component holds.
        width = measureText(font, fitted.text, fitted.size);
        drawnSize = fitted.size;
      } else {
        width = measureText(font, text->text, size);
      }
      // Left alignment is the starting value and the next two lines replace it. A text 120 wide
      // centred in a box from 100 to 300 starts at (400 - 120) / 2 = 140 and ends at 260.
      float left = r.min.x;
      if (text->alignment == plat::HorizontalAlignment::Centre) left = (r.min.x + r.max.x - width) * 0.5f;
      if (text->alignment == plat::HorizontalAlignment::Right) left = r.max.x - width;
      const float lines = static_cast<float>(std::count(text->text.begin(), text->text.end(), '\n') + 1);
      const float height = plat::gfx::lineHeight(font, drawnSize) * lines;
      const float middle = (r.min.y + r.max.y) * 0.5f;
      // Vertically centred unless one of the next two lines applies; y grows upwards, so text
      // aligned to the top starts one text height below max.y.
      float bottom = middle - height * 0.5f;
      if (text->verticalAlignment == plat::VerticalAlignment::Top) bottom = r.max.y - height;
      if (text->verticalAlignment == plat::VerticalAlignment::Bottom) bottom = r.min.y;
      texts.push_back({o->path(), r, {{left, bottom}, {left + width, bottom + height}}, o});
    }
    for (const Shown& t : texts) {
      // Sideways only: a line's height includes the font's leading, which boxes sized
      // for their letters do not.
      EXPECT_GE(t.ink.min.x, t.rect.min.x - 0.5f) << screen << ": " << t.path << " runs out of its box on the left";
      EXPECT_LE(t.ink.max.x, t.rect.max.x + 0.5f) << screen << ": " << t.path << " runs out of its box";
      // Comparing addresses inside one vector takes each pair once and leaves out a text against
      // itself. Both the glyph boxes and the rectangles must overlap: glyph height includes
      // leading, so tight rows may overlap in ink alone while their rectangles stay apart.
      for (const Shown& other : texts)
        if (&other < &t && overlap(t.ink, other.ink) && overlap(t.rect, other.rect))
          ADD_FAILURE() << screen << ": " << t.path << " and " << other.path << " cover each other";
      // A text may lie on a control that contains it, as a button's label does, and on controls
      // anywhere below the text's own parent. Other controls must stay clear of its glyphs.
      for (const auto& [control, rect] : controls)
        if (!within(t.object, control) && overlap(t.ink, rect) && !within(control, t.object->parent()))
          ADD_FAILURE() << screen << ": " << t.path << " covers the control " << control->path();
    }
  }

  // Opens a scene from a known state with the widest player name. The tutorial flag is carried
  // over the reset, so a caller can set it before calling.
  std::unique_ptr<plat::Engine> open(const char* scene) {
    const bool tutorialSeen = state::shared().AviaoMovimento.tutorialAviao;
    state::resetToProgramStart();
    state::shared().AviaoMovimento.tutorialAviao = tutorialSeen;
    if (std::string(scene) != "Inicio") frontend::startNewChampionship(kWidest, "PlayerF");
    state::shared().ResultadosScript.fase = 1;
    plat::EngineOptions o;
    o.assetsFolder = AIRRACE_SOURCE_ASSETS;
    o.dataFolder = temp_.path() / "data";
    // A fixed seed keeps the random choices the same from run to run.
    o.seed = 3;
    auto engine = std::make_unique<plat::Engine>(o, game::makeComponentRegistry());
    engine->setScreenSize(GetParam());
    // EXPECT rather than ASSERT, because ASSERT can only be used in a function returning void.
    EXPECT_TRUE(engine->scenes().loadNow(scene));
    frames(*engine, 30);
    return engine;
  }
  // Waits for any pending scene load before each frame, so the number of frames run does not
  // depend on loading speed.
  static void frames(plat::Engine& e, int n) {
    for (int i = 0; i < n; ++i) {
      e.scenes().waitForLoad();
      e.frame(1.0 / 60.0);
    }
  }
  // Holds the engine's data folder; as a fixture member it outlives the engines, which are local
  // to the test body.
  testsupport::TempFolder temp_;
};

// Each screen has its own block so that its engine is destroyed before the next open() resets the
// shared state.
TEST_P(ScreensFitTest, TheWidestNamesFitEveryPlaceTheyAreShown) {
  {
    auto engine = open("Inicio");
    auto* entry = engine->world().findByPath("Canvas/InputField")->getComponent<plat::InputField>();
    // The field must be active before the text is sent, since the text goes to the engine's input
    // and not to the field directly.
    entry->activate();
    engine->input().textInput(kWidest);
    frames(*engine, 2);
    look(*engine, "main menu, typing");
  }
  {
    // Every panel of the results screen, each slot and row holding the widest name,
    // the longest time and three-digit points.
    auto engine = open("Resultados");
    const char* panels[] = {"Canvas/pR14", "Canvas/pR8", "Canvas/pR4", "Canvas/pRR", "Canvas/pT"};
    for (const char* panel : panels) {
      SCOPED_TRACE(panel);
      // Exactly one panel is active at a time; texts of two panels shown together would be
      // reported as covering each other.
      for (const char* p : panels) engine->world().findByPath(p)->setActive(std::string(p) == panel);
      std::vector<plat::Text*> texts;
      engine->world().findByPath(panel)->getComponentsInChildren<plat::Text>(texts);
      for (plat::Text* t : texts) {
        const std::string& name = t->gameObject().name();
        if (name == "Nome") t->text = kWidest;
        if (name == "Tempo") t->text = "59:59.999ms";
        // rfind with position 0 is a prefix test, so every object whose name starts with "ponto"
        // gets three digits.
        if (name.rfind("ponto", 0) == 0) t->text = "100";
        if (name == "Total") t->text = "1000";
      }
      frames(*engine, 2);
      look(*engine, panel);
    }
  }
  {
    // Paused as a player pauses: after the start gate, from the pause button.
    state::shared().AviaoMovimento.tutorialAviao = true;
    auto engine = open("AirRace");
    plat::GameObject* pause = engine->world().findByPath("Canvas/Pause");
    // Waits at most 1200 frames, which is 20 seconds of game time, for the pause button to appear;
    // the assertion after it stops the test if it has not.
    for (int i = 0; i < 1200 && !pause->activeInHierarchy(); ++i) frames(*engine, 1);
    ASSERT_TRUE(pause->activeInHierarchy());
    pause->getComponent<plat::Selectable>()->activate();
    frames(*engine, 5);
    look(*engine, "pause panel");
  }
}

// Every size runs the whole test again, since the scale and the shape of the canvas change with
// it.
INSTANTIATE_TEST_SUITE_P(Sizes, ScreensFitTest, ::testing::Values(glm::ivec2(1280, 720), glm::ivec2(844, 390), glm::ivec2(2340, 1080)),
                         [](const ::testing::TestParamInfo<glm::ivec2>& info) {
                           // Gives suffixes such as 1280x720; test names may hold only letters,
                           // digits and underscores.
                           return std::to_string(info.param.x) + "x" + std::to_string(info.param.y);
                         });

}  // namespace
