#include <cmath>
#include <functional>

#include "platform/ui/Text.hpp"
#include "UiTestWorld.hpp"
#include "platform/core/World.hpp"
#include "platform/ui/UiSystem.hpp"

namespace {

using uitest::UiTest;

struct LayoutCase {
  const char* what;
  glm::ivec2 screen;
  glm::vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
  glm::vec2 expectedMin, expectedMax;
};

// 2340x1080 against the 1280x720 reference, matching width and height equally: the
// geometric mean of the two ratios.
const float kPhone = std::sqrt((2340.0f / 1280.0f) * (1080.0f / 720.0f));

class LayoutTest : public UiTest {};

TEST_F(LayoutTest, AnchorsPivotAndOffsetsResolveToScreenPixels) {
  const glm::vec2 c(0.5f), lo(0.0f), hi(1.0f);
  const float s = kPhone;
  const LayoutCase cases[] = {
      {"centred", {1280, 720}, c, c, c, {0, 0}, {200, 100}, {540, 310}, {740, 410}},
      {"offset from the centre", {1280, 720}, c, c, c, {-100, 50}, {200, 100}, {440, 360}, {640, 460}},
      {"top-right corner", {1280, 720}, hi, hi, hi, {-10, -10}, {100, 50}, {1170, 660}, {1270, 710}},
      {"stretched with a margin", {1280, 720}, lo, hi, c, {0, 0}, {-20, -20}, {10, 10}, {1270, 710}},
      {"bottom strip", {1280, 720}, lo, {1, 0}, {0.5f, 0}, {0, 20}, {-40, 60}, {20, 20}, {1260, 80}},
      {"centred on a phone", {2340, 1080}, c, c, c, {0, 0}, {200, 100},
       {1170 - 100 * s, 540 - 50 * s}, {1170 + 100 * s, 540 + 50 * s}},
      {"top-right corner on a phone", {2340, 1080}, hi, hi, hi, {-10, -10}, {100, 50},
       {2340 - 110 * s, 1080 - 60 * s}, {2340 - 10 * s, 1080 - 10 * s}},
      {"stretched on a phone: the wider screen shows more canvas", {2340, 1080}, lo, hi, c, {0, 0}, {-20, -20},
       {10 * s, 10 * s}, {2340 - 10 * s, 1080 - 10 * s}},
  };
  auto& rect = *element("Panel", nullptr, {0, 0}, {0, 0}).getComponent<plat::RectTransform>();
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    rect.setAnchorMin(k.anchorMin);
    rect.setAnchorMax(k.anchorMax);
    rect.setPivot(k.pivot);
    rect.setAnchoredPosition(k.position);
    rect.setSizeDelta(k.sizeDelta);
    engine.setScreenSize(k.screen);
    frame();
    EXPECT_NEAR(rect.screenRect().min.x, k.expectedMin.x, 0.01f);
    EXPECT_NEAR(rect.screenRect().min.y, k.expectedMin.y, 0.01f);
    EXPECT_NEAR(rect.screenRect().max.x, k.expectedMax.x, 0.01f);
    EXPECT_NEAR(rect.screenRect().max.y, k.expectedMax.y, 0.01f);
  }
  EXPECT_NEAR(canvas->scaleFactor({2340, 1080}), 1.65596f, 1e-4f);
  EXPECT_FLOAT_EQ(canvas->scaleFactor({1280, 720}), 1.0f);
}

TEST_F(LayoutTest, ChildrenLayOutInTheirParentScaledAboutItsPivot) {
  plat::GameObject& parent = element("Parent", nullptr, {0, 0}, {400, 200});
  parent.transform().setLocalScale({2, 2, 1});
  plat::GameObject& child = element("Child", &parent, {10, -10}, {50, 50});
  auto* childRect = child.getComponent<plat::RectTransform>();
  childRect->setAnchors({0, 1});  // the parent's top-left corner
  childRect->setPivot({0, 1});
  auto& label = child.addComponent<plat::Text>();
  label.fontSize = 20;
  // No layout of its own: it covers its parent.
  auto& caption = engine.world().createObject("Caption", &child).addComponent<plat::Text>();
  frame();

  const plat::Rect p = parent.getComponent<plat::RectTransform>()->screenRect();
  EXPECT_EQ(p.min, glm::vec2(240, 160));
  EXPECT_EQ(p.max, glm::vec2(1040, 560));
  const plat::Rect r = childRect->screenRect();
  EXPECT_EQ(r.min, glm::vec2(260, 440));
  EXPECT_EQ(r.max, glm::vec2(360, 540));

  const auto& items = engine.ui().buildDrawList(engine.screenSize());
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].text.data(), label.text.data());
  EXPECT_FLOAT_EQ(items[0].fontSize, 40.0f) << "font sizes scale with the element";
  EXPECT_EQ(items[1].text.data(), caption.text.data());
  EXPECT_EQ(items[1].rect.min, r.min);
  EXPECT_EQ(items[1].rect.max, r.max);
}

TEST_F(LayoutTest, TheDrawListFollowsTheHierarchyAndShowsOnlyWhatIsEnabled) {
  plat::Image& back = image("Back", nullptr, {0, 0}, {400, 300});
  back.colour = {0, 0, 1, 1};
  auto& title = element("Title", &back.gameObject(), {0, 100}, {300, 40}).addComponent<plat::Text>();
  title.text = "Novák";
  title.colour = {0, 0.7f, 0, 1};
  title.alignment = plat::HorizontalAlignment::Centre;
  title.verticalAlignment = plat::VerticalAlignment::Middle;
  title.bold = true;
  auto& flash = element("Flash", &back.gameObject(), {0, 0}, {300, 40}).addComponent<plat::Text>();
  flash.text = "Time Penalty: 3s";
  plat::GameObject& hidden = element("Hidden", nullptr, {0, 0}, {10, 10});
  hidden.addComponent<plat::Image>();
  plat::Button& ok = button("Ok", nullptr, {0, -100}, {100, 40});
  ok.setInteractable(false);
  ok.setDisabledColour({0.5f, 0.5f, 0.5f, 0.5f});

  using Kind = plat::UiDrawItem::Kind;
  struct Step {
    const char* what;
    bool flashEnabled;
    bool hiddenActive;
    std::vector<Kind> kinds;
  };
  const Step steps[] = {
      {"flash disabled", false, false, {Kind::Image, Kind::Text, Kind::Image}},
      {"flash enabled", true, false, {Kind::Image, Kind::Text, Kind::Text, Kind::Image}},
      {"hidden object shown", true, true, {Kind::Image, Kind::Text, Kind::Text, Kind::Image, Kind::Image}},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.what);
    flash.setEnabled(s.flashEnabled);
    hidden.setActive(s.hiddenActive);
    const auto& items = engine.ui().buildDrawList(engine.screenSize());
    std::vector<Kind> kinds;
    for (const auto& i : items) kinds.push_back(i.kind);
    EXPECT_EQ(kinds, s.kinds);
    ASSERT_GE(items.size(), 2u);
    EXPECT_EQ(items[0].colour, glm::vec4(0, 0, 1, 1));
    EXPECT_EQ(items[1].text, "Novák");
    EXPECT_EQ(items[1].colour, glm::vec4(0, 0.7f, 0, 1));
    EXPECT_EQ(items[1].alignment, plat::HorizontalAlignment::Centre);
    EXPECT_EQ(items[1].verticalAlignment, plat::VerticalAlignment::Middle);
    EXPECT_TRUE(items[1].bold);
    EXPECT_EQ(items.back().colour, glm::vec4(0.5f, 0.5f, 0.5f, 0.5f)) << "a disabled button's tint";
  }
}

TEST_F(LayoutTest, ACanvasOfSixtyButtonsLaysOutRoutesEachTapAndCachesItsHierarchy) {
  // Ten columns of six buttons from the bottom-left corner, 100x80 each, 20 apart,
  // each with a label that passes its touches to the button.
  std::vector<plat::Button*> buttons;
  for (int i = 0; i < 60; ++i) {
    const glm::vec2 centre(80.0f + 120.0f * static_cast<float>(i % 10), 60.0f + 100.0f * static_cast<float>(i / 10));
    plat::Button& b = button("Button" + std::to_string(i), nullptr, centre - glm::vec2(640, 360), {100, 80});
    element("Label", &b.gameObject(), {0, 0}, {90, 30}).addComponent<plat::Text>().text = std::to_string(i);
    buttons.push_back(&b);
  }
  // A panel over the top row swallows its taps.
  image("Overlay", nullptr, {0, 560 - 360}, {1280, 100});
  frame();
  const auto rebuildsAfterBuilding = canvas->tree().rebuilds();

  const auto& items = engine.ui().buildDrawList(engine.screenSize());
  ASSERT_EQ(items.size(), 121u);
  for (int i = 0; i < 60; ++i) {
    EXPECT_EQ(items[static_cast<std::size_t>(2 * i)].kind, plat::UiDrawItem::Kind::Image);
    EXPECT_EQ(items[static_cast<std::size_t>(2 * i + 1)].text, std::to_string(i));
  }
  for (int i = 0; i < 60; ++i) {
    const glm::vec2 centre(80.0f + 120.0f * static_cast<float>(i % 10), 60.0f + 100.0f * static_cast<float>(i / 10));
    tap(centre + glm::vec2(10, 5));
  }
  for (int i = 0; i < 60; ++i) EXPECT_EQ(clicks(*buttons[static_cast<std::size_t>(i)]), i < 50 ? 1 : 0) << i;
  EXPECT_EQ(canvas->tree().rebuilds(), rebuildsAfterBuilding) << "steady frames reuse the cached hierarchy";
}

}  // namespace

namespace {

// Placements are worked out again only when something they depend on changed; an
// element hidden while its parent moved, or whose grandparent scaled through a
// parent without a layout of its own, still lands where a fresh layout puts it.
TEST_F(LayoutTest, ElementsFollowChangesMadeWhileTheyWereHidden) {
  plat::GameObject& parent = element("Parent", nullptr, {0, 0}, {400, 200});
  plat::GameObject& holder = engine.world().createObject("Holder", &parent);  // no layout: the parent's rectangle
  plat::GameObject& child = element("Child", &holder, {10, 0}, {50, 50});
  frame();
  const plat::Rect before = child.getComponent<plat::RectTransform>()->screenRect();

  child.setActive(false);
  parent.getComponent<plat::RectTransform>()->setAnchoredPosition({100, 0});
  frame();
  child.setActive(true);
  frame();
  const plat::Rect moved = child.getComponent<plat::RectTransform>()->screenRect();
  EXPECT_EQ(moved.min, before.min + glm::vec2(100, 0));
  EXPECT_EQ(moved.max, before.max + glm::vec2(100, 0));

  parent.transform().setLocalScale({2, 2, 1});
  frame();
  const plat::Rect scaled = child.getComponent<plat::RectTransform>()->screenRect();
  EXPECT_EQ(scaled.max - scaled.min, glm::vec2(100, 100));

  child.getComponent<plat::RectTransform>()->setSizeDelta({20, 20});
  frame();
  const plat::Rect resized = child.getComponent<plat::RectTransform>()->screenRect();
  EXPECT_EQ(resized.max - resized.min, glm::vec2(40, 40));
}

}  // namespace

namespace {

// A pass over a canvas in which nothing changed lists the last layout's raycast
// targets without laying it out again, and one in which elements only moved, grew or
// were scaled places just those elements and what they hold; every kind of change
// made after such a pass is still seen by the next one, and undoing it is seen too.
TEST_F(LayoutTest, ASteadyCanvasIsNotLaidOutAgainYetEachChangeIsSeen) {
  plat::GameObject& panel = element("Panel", nullptr, {0, 0}, {400, 200});
  plat::Button& target = button("Target", &panel, {0, 0}, {100, 100});
  auto& rect = *target.gameObject().getComponent<plat::RectTransform>();
  auto& picture = *target.gameObject().getComponent<plat::Image>();
  plat::GameObject* cover = nullptr;
  struct Change {
    const char* what;
    std::function<void()> make;
    std::function<void()> undo;
    glm::vec2 hitAfter;   // where the target is found once changed (or nowhere: NaN)
    glm::vec2 missAfter;  // where it no longer is
    bool wholeLayout;     // whether the tree is laid out whole again for it
  };
  const glm::vec2 nowhere(std::nanf(""));
  const Change changes[] = {
      {"moved", [&] { rect.setAnchoredPosition({300, 0}); }, [&] { rect.setAnchoredPosition({0, 0}); }, at({300, 0}),
       at({0, 0}), false},
      {"resized", [&] { rect.setSizeDelta({20, 20}); }, [&] { rect.setSizeDelta({100, 100}); }, at({0, 0}), at({40, 0}),
       false},
      {"re-anchored", [&] { rect.setAnchors({1, 0.5f}); }, [&] { rect.setAnchors({0.5f, 0.5f}); }, at({200, 0}),
       at({0, 0}), false},
      {"pivot moved", [&] { rect.setPivot({0, 0}); }, [&] { rect.setPivot({0.5f, 0.5f}); }, at({90, 10}),
       at({-40, -40}), false},
      {"shrunk", [&] { target.gameObject().transform().setLocalScale({0.5f, 0.5f, 1}); },
       [&] { target.gameObject().transform().setLocalScale({1, 1, 1}); }, at({20, 0}), at({40, 0}), false},
      {"parent scaled", [&] { panel.transform().setLocalScale({2, 2, 1}); },
       [&] { panel.transform().setLocalScale({1, 1, 1}); }, at({90, 0}), at({110, 0}), false},
      {"no longer a raycast target", [&] { picture.setRaycastTarget(false); }, [&] { picture.setRaycastTarget(true); },
       nowhere, at({0, 0}), true},
      {"graphic disabled", [&] { picture.setEnabled(false); }, [&] { picture.setEnabled(true); }, nowhere, at({0, 0}),
       true},
      {"hidden", [&] { target.gameObject().setActive(false); }, [&] { target.gameObject().setActive(true); }, nowhere,
       at({0, 0}), true},
      {"screen doubled", [&] { engine.setScreenSize({2560, 1440}); }, [&] { engine.setScreenSize({1280, 720}); },
       glm::vec2(1280 + 90, 720), glm::vec2(640, 360), true},
      {"covered", [&] { cover = &image("Cover", nullptr, {0, 0}, {200, 200}).gameObject(); },
       [&] { engine.world().destroy(*cover); }, nowhere, at({0, 0}), true},
  };
  const auto targetAt = [&](glm::vec2 p) { return engine.ui().pointerHandlerAt(p) == &target.gameObject(); };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.what);
    frame();
    const std::uint64_t laidOut = canvas->tree().fullLayouts();
    frame();
    EXPECT_EQ(canvas->tree().fullLayouts(), laidOut) << "nothing changed";
    ASSERT_TRUE(targetAt(at({0, 0})));

    c.make();
    frame();
    EXPECT_EQ(canvas->tree().fullLayouts() > laidOut, c.wholeLayout);
    if (!std::isnan(c.hitAfter.x)) {
      EXPECT_TRUE(targetAt(c.hitAfter));
    }
    EXPECT_FALSE(targetAt(c.missAfter));

    c.undo();
    frame();
    frame();
    EXPECT_TRUE(targetAt(at({0, 0})));
    EXPECT_EQ(rect.screenRect().min, at({-50, -50}));
  }
}

}  // namespace
