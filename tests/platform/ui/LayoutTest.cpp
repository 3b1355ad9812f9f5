/*
 * Runs the UI frame by frame and checks where elements land on screen, what the draw list holds
 * and which object a point finds. The first tests compare against pixels worked out by hand, with
 * y growing upwards; the later ones change a scene already laid out and compare the next frame
 * with known points or with a layout forced from scratch. The tests run frame() between a change
 * and reading screenRect() or pointerHandlerAt(). Counters on the canvas's tree tell a reused pass
 * from a repeated one.
 */
#include <cmath>
#include <functional>

#include "platform/ui/Text.hpp"
#include "UiTestWorld.hpp"
#include "platform/core/World.hpp"
#include "platform/ui/UiSystem.hpp"

namespace {

using uitest::UiTest;

// One row of the layout table: a screen size in pixels, the five properties that place an element,
// and the rectangle they should give in pixels. Position and size are in canvas units, which equal
// pixels only where the scale factor is 1.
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
  // The anchors pick a span of the parent, sizeDelta is added to that span, and the position
  // offsets the element's pivot. For the bottom strip the span is 1280 wide and 0 high, so the
  // size is 1240x60; the pivot, the middle of the bottom edge, sits at (640, 20), which gives x
  // from 20 to 1260 and y from 20 to 80.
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
  // One element serves every row, so the loop sets all five properties and the screen size each
  // time; one left out would keep the value of the row before.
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
    // The tolerance absorbs rounding in the phone scale, which is irrational: 110 units in from
    // the right edge is 2340 - 110 * 1.65596, about 2157.84.
    EXPECT_NEAR(rect.screenRect().min.x, k.expectedMin.x, 0.01f);
    EXPECT_NEAR(rect.screenRect().min.y, k.expectedMin.y, 0.01f);
    EXPECT_NEAR(rect.screenRect().max.x, k.expectedMax.x, 0.01f);
    EXPECT_NEAR(rect.screenRect().max.y, k.expectedMax.y, 0.01f);
  }
  // The factor is asked for by size, whatever the current screen is: 2340 / 1280 = 1.828125 and
  // 1080 / 720 = 1.5, and the square root of their product is 1.65596.
  EXPECT_NEAR(canvas->scaleFactor({2340, 1080}), 1.65596f, 1e-4f);
  EXPECT_FLOAT_EQ(canvas->scaleFactor({1280, 720}), 1.0f);
}

TEST_F(LayoutTest, ChildrenLayOutInTheirParentScaledAboutItsPivot) {
  plat::GameObject& parent = element("Parent", nullptr, {0, 0}, {400, 200});
  // The 400x200 parent becomes 800x400 about its pivot at (640, 360), which puts its corners at
  // (240, 160) and (1040, 560).
  parent.transform().setLocalScale({2, 2, 1});
  plat::GameObject& child = element("Child", &parent, {10, -10}, {50, 50});
  auto* childRect = child.getComponent<plat::RectTransform>();
  // With the pivot at the same corner, the child hangs from (240, 560). Its offset doubles to (20,
  // -20) and its size to 100x100, so it covers x from 260 to 360 and y from 440 to 540.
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
  // The parent has no graphic, so just the label and the caption are listed, the label first
  // because the caption is its child.
  ASSERT_EQ(items.size(), 2u);
  // Compares addresses, not characters: the item has to refer to the component's own text, which
  // also tells which component it came from.
  EXPECT_EQ(items[0].text.data(), label.text.data());
  EXPECT_FLOAT_EQ(items[0].fontSize, 40.0f) << "font sizes scale with the element";
  EXPECT_EQ(items[1].text.data(), caption.text.data());
  EXPECT_EQ(items[1].rect.min, r.min);
  EXPECT_EQ(items[1].rect.max, r.max);
}

// Items come in hierarchy order: Back, Title, Flash, Hidden, Ok. Flash and Hidden come and go
// between the others, which keeps Title at index 1 and Ok last in all three steps.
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
    // No frame() runs between the switches and this call, so the list has to reflect the enabled
    // and active states at the moment it is built.
    const auto& items = engine.ui().buildDrawList(engine.screenSize());
    std::vector<Kind> kinds;
    for (const auto& i : items) kinds.push_back(i.kind);
    EXPECT_EQ(kinds, s.kinds);
    // The EXPECT above lets the test go on after a mismatch, so the size is asserted before
    // items[1] is read.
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
  // Button 37 is in column 7, row 3, so its centre is (80 + 840, 60 + 300) = (920, 360).
  // Subtracting half the screen gives the offset from the canvas centre that button() takes, here
  // (280, 0).
  for (int i = 0; i < 60; ++i) {
    const glm::vec2 centre(80.0f + 120.0f * static_cast<float>(i % 10), 60.0f + 100.0f * static_cast<float>(i / 10));
    plat::Button& b = button("Button" + std::to_string(i), nullptr, centre - glm::vec2(640, 360), {100, 80});
    element("Label", &b.gameObject(), {0, 0}, {90, 30}).addComponent<plat::Text>().text = std::to_string(i);
    buttons.push_back(&b);
  }
  // A panel over the top row swallows its taps.
  image("Overlay", nullptr, {0, 560 - 360}, {1280, 100});
  frame();
  // Read after a first frame, so that rebuilds caused by creating the objects are not counted
  // against the steady frames below.
  const auto rebuildsAfterBuilding = canvas->tree().rebuilds();

  const auto& items = engine.ui().buildDrawList(engine.screenSize());
  // An image and a text for each of the 60 buttons, plus the overlay's image. Button i is at index
  // 2i and its label at 2i + 1.
  ASSERT_EQ(items.size(), 121u);
  for (int i = 0; i < 60; ++i) {
    EXPECT_EQ(items[static_cast<std::size_t>(2 * i)].kind, plat::UiDrawItem::Kind::Image);
    EXPECT_EQ(items[static_cast<std::size_t>(2 * i + 1)].text, std::to_string(i));
  }
  for (int i = 0; i < 60; ++i) {
    const glm::vec2 centre(80.0f + 120.0f * static_cast<float>(i % 10), 60.0f + 100.0f * static_cast<float>(i / 10));
    // The point lies inside the 90x30 label, so the tap has to climb from the label to its button.
    tap(centre + glm::vec2(10, 5));
  }
  // The overlay covers y from 510 to 610 and is on top of row 5, which is tapped at y = 565. Row 4
  // ends at y = 500, so buttons 0 to 49 get one click each and 50 to 59 none.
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

  // The frame between hiding and showing matters: the parent's move is handled while the child is
  // inactive, so the child has to pick up a change from an earlier pass.
  child.setActive(false);
  parent.getComponent<plat::RectTransform>()->setAnchoredPosition({100, 0});
  frame();
  child.setActive(true);
  frame();
  const plat::Rect moved = child.getComponent<plat::RectTransform>()->screenRect();
  EXPECT_EQ(moved.min, before.min + glm::vec2(100, 0));
  EXPECT_EQ(moved.max, before.max + glm::vec2(100, 0));

  // The scale has to pass through Holder, which has no rectangle of its own, to double the child's
  // 50x50.
  parent.transform().setLocalScale({2, 2, 1});
  frame();
  const plat::Rect scaled = child.getComponent<plat::RectTransform>()->screenRect();
  EXPECT_EQ(scaled.max - scaled.min, glm::vec2(100, 100));

  // The size is in the element's own units, so 20 becomes 40 pixels under the parent's scale,
  // which is still 2.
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
  // Filled by the last change and read by its undo. The lambdas capture it by reference, so it is
  // declared ahead of the table.
  plat::GameObject* cover = nullptr;
  // One change and its reverse. The undo has to restore the starting scene exactly, because the
  // next row starts from it.
  struct Change {
    const char* what;
    std::function<void()> make;
    std::function<void()> undo;
    glm::vec2 hitAfter;   // where the target is found once changed (or nowhere: NaN)
    glm::vec2 missAfter;  // where it no longer is
    bool wholeLayout;     // whether the tree is laid out whole again for it
  };
  // NaN marks a change after which no point finds the target. It compares unequal even to itself,
  // so the loop tests it with std::isnan.
  const glm::vec2 nowhere(std::nanf(""));
  // The target is 100x100 about the screen's centre. Re-anchored to (1, 0.5), it centres on the
  // right edge of the 400 wide panel, at 200. With its pivot at (0, 0) it spans 0 to 100 on both
  // axes, so (90, 10) hits and (-40, -40) misses. On the doubled screen the scale is 2 and the
  // centre (1280, 720), so the target reaches 100 pixels to each side and 1280 + 90 is inside.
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
    // This frame absorbs what the setup or the row before left to do; the second one has nothing
    // new, so the count must stand still.
    frame();
    const std::uint64_t laidOut = canvas->tree().fullLayouts();
    frame();
    EXPECT_EQ(canvas->tree().fullLayouts(), laidOut) << "nothing changed";
    ASSERT_TRUE(targetAt(at({0, 0})));

    c.make();
    frame();
    // Checked in both directions: moving, sizing or scaling must not cost a whole layout, while a
    // new screen size or another set of raycast targets must cause one.
    EXPECT_EQ(canvas->tree().fullLayouts() > laidOut, c.wholeLayout);
    if (!std::isnan(c.hitAfter.x)) {
      EXPECT_TRUE(targetAt(c.hitAfter));
    }
    EXPECT_FALSE(targetAt(c.missAfter));

    c.undo();
    // The first frame applies the undo and the second is a steady pass, which must keep the
    // restored placement.
    frame();
    frame();
    EXPECT_TRUE(targetAt(at({0, 0})));
    EXPECT_EQ(rect.screenRect().min, at({-50, -50}));
  }
}

}  // namespace

namespace {

// Each element reports its own changes, and a pass places again only those listed:
// after every kind of change, on either of two canvases, or on more elements at
// once than the list holds, the rectangles and raycast targets are exactly those a
// layout worked out afresh gives.
TEST_F(LayoutTest, APassPlacingOnlyWhatChangedLaysOutAsAFreshLayoutDoes) {
  plat::GameObject& panel = element("Panel", nullptr, {-100, 0}, {600, 400});
  plat::GameObject& row = engine.world().createObject("Row", &panel);  // no layout: the panel's rectangle
  plat::Button& first = button("First", &row, {-100, 0}, {120, 80});
  plat::Button& second = button("Second", &row, {100, 0}, {120, 80});
  plat::GameObject& label = element("Label", &first.gameObject(), {0, 10}, {100, 30});
  auto& caption = label.addComponent<plat::Text>();
  caption.text = "Go";
  plat::GameObject& grid = element("Grid", nullptr, {300, -200}, {400, 200});
  std::vector<plat::RectTransform*> cells;
  // The cells are 8x8 on a pitch of 10, eight to a row, so they do not overlap. Cell 13 is in
  // column 5, row 1, at (10, -10).
  for (int i = 0; i < 40; ++i)
    cells.push_back(
        image("Cell", &grid, {static_cast<float>(10 * (i % 8) - 40), static_cast<float>(10 * (i / 8) - 20)}, {8, 8})
            .gameObject()
            .getComponent<plat::RectTransform>());
  plat::GameObject& overlayObject = engine.world().createObject("Overlay");
  auto& overlay = overlayObject.addComponent<plat::Canvas>();
  overlay.sortingOrder = 1;
  plat::GameObject& knob = engine.world().createObject("Knob", &overlayObject);
  auto& knobRect = knob.addComponent<plat::RectTransform>();
  knobRect.setSizeDelta({60, 60});
  knob.addComponent<plat::Image>();

  const auto rect = [](plat::Component& c) -> plat::RectTransform& {
    return *c.gameObject().getComponent<plat::RectTransform>();
  };
  const auto rectOf = [](plat::GameObject& o) -> plat::RectTransform& { return *o.getComponent<plat::RectTransform>(); };
  // The order gives the index a failure prints: 0 panel, 1 first, 2 second, 3 label, 4 grid, 5
  // knob, then the cells from 6 on. Row is left out because it has no RectTransform.
  std::vector<plat::RectTransform*> watched = {&rectOf(panel), &rect(first), &rect(second), &rectOf(label),
                                               &rectOf(grid), &knobRect};
  watched.insert(watched.end(), cells.begin(), cells.end());
  struct Seen {
    std::vector<plat::Rect> rects;
    std::vector<const plat::GameObject*> handlers;
  };
  const auto seen = [&] {
    Seen s;
    for (const plat::RectTransform* r : watched) {
      s.rects.push_back(r->screenRect());
      // Probing each rectangle's centre compares the raycast targets as well as the placement;
      // null is a valid answer where nothing handles pointers.
      s.handlers.push_back(engine.ui().pointerHandlerAt((r->screenRect().min + r->screenRect().max) * 0.5f));
    }
    return s;
  };
  // A screen of another size moves every canvas's root: every element is placed anew.
  const auto afresh = [&] {
    // Goes to another size and back, such as 1280x720 to 1281x721 to 1280x720, because the
    // rectangles can be compared only at the size the change was seen at.
    const glm::ivec2 size = engine.screenSize();
    engine.setScreenSize(size + glm::ivec2(1, 1));
    frame();
    engine.setScreenSize(size);
    frame();
    return seen();
  };

  struct Change {
    const char* what;
    std::function<void()> make;
  };
  // Nothing here is undone, so each change acts on the scene left by those before it: the label
  // moved after reparenting already belongs to the other canvas.
  const Change changes[] = {
      {"anchor min", [&] { rect(first).setAnchorMin({0.2f, 0.4f}); }},
      {"anchor max", [&] { rect(first).setAnchorMax({0.7f, 0.6f}); }},
      {"pivot", [&] { rect(second).setPivot({0, 1}); }},
      {"size", [&] { rect(second).setSizeDelta({150, 40}); }},
      {"offset", [&] { rect(second).setAnchoredPosition({80, 30}); }},
      {"local scale", [&] { first.gameObject().transform().setLocalScale({1.5f, 0.5f, 1}); }},
      {"the same local scale again", [&] { first.gameObject().transform().setLocalScale({1.5f, 0.5f, 1}); }},
      {"a parent's local scale", [&] { panel.transform().setLocalScale({0.8f, 1.2f, 1}); }},
      {"the scale of a holder without a layout", [&] { row.transform().setLocalScale({3, 3, 1}); }},
      {"moved while hidden, then shown",
       [&] {
         // The frames around the edits let a pass go by while the panel is inactive; the loop's
         // own frame is the first to run with it shown again.
         panel.setActive(false);
         frame();
         rect(first).setAnchoredPosition({-150, -60});
         rectOf(label).setSizeDelta({60, 20});
         frame();
         panel.setActive(true);
       }},
      {"the knob on the other canvas with an element of this one",
       [&] {
         knobRect.setAnchoredPosition({200, -100});
         rectOf(label).setAnchoredPosition({5, -5});
       }},
      {"reparented to another parent", [&] { second.gameObject().setParent(&panel); }},
      {"reparented to the other canvas", [&] { label.setParent(&overlayObject); }},
      {"moved after reparenting", [&] { rectOf(label).setAnchoredPosition({-300, 200}); }},
      {"text", [&] { caption.text = "Go on"; }},
      {"no longer a raycast target", [&] { second.gameObject().getComponent<plat::Image>()->setRaycastTarget(false); }},
      {"more elements at once than are listed",
       [&] {
         for (std::size_t i = 0; i < cells.size(); ++i) cells[i]->setSizeDelta({4.0f + static_cast<float>(i % 3), 6});
       }},
      {"scaled while the list is full",
       [&] {
         // The forty pivots come first, so the grid's scale arrives after the list has filled and
         // must still reach every cell.
         for (plat::RectTransform* c : cells) c->setPivot({0, 0});
         grid.transform().setLocalScale({2, 2, 1});
       }},
      {"the canvas's reference resolution", [&] { canvas->referenceResolution = {1000, 600}; }},
      {"the screen", [&] { engine.setScreenSize({844, 390}); }},
  };
  // Places the scene once, so the first change acts on a finished layout instead of being part of
  // the first one.
  frame();
  for (const Change& c : changes) {
    SCOPED_TRACE(c.what);
    c.make();
    frame();
    // Taken before afresh(), which places everything again and would hide an element that the pass
    // had missed.
    const Seen placed = seen();
    const Seen fresh = afresh();
    for (std::size_t i = 0; i < watched.size(); ++i) {
      SCOPED_TRACE(i);
      // Exact equality, with no tolerance: both ways of laying out have to arrive at the same
      // floats.
      EXPECT_EQ(placed.rects[i].min, fresh.rects[i].min);
      EXPECT_EQ(placed.rects[i].max, fresh.rects[i].max);
      EXPECT_EQ(placed.handlers[i], fresh.handlers[i]);
    }
  }
}

}  // namespace
