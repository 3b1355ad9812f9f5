/*
 * Plays fingers going down, moving and lifting over small scenes and checks which object hears of
 * it. A press goes to the topmost raycast target under the point and climbs from there to the
 * nearest enabled handler, which then keeps that finger until it lifts. Probes record the events
 * they get as strings such as "down:3", the number being the finger, while buttons are judged by
 * their clicks and drawn colour. Compile-time checks cover how pointer handlers are recognised.
 */
#include "UiTestWorld.hpp"
#include "platform/core/World.hpp"
#include "platform/ui/UiSystem.hpp"

namespace {

using uitest::Counter;
using uitest::PointerProbe;
using uitest::UiTest;
using Events = std::vector<std::string>;

class PointerRoutingTest : public UiTest {};

class PrivateHandler : public plat::Behaviour {
  void onPointerUp(const plat::PointerEvent&) override {}
};
// Declares no hook itself; the override it counts for comes from its base.
class DerivedHandler : public PointerProbe {};
static_assert(plat::overridesPointerHooks<PointerProbe>());
static_assert(plat::overridesPointerHooks<DerivedHandler>());
static_assert(plat::overridesPointerHooks<PrivateHandler>(), "an override the registry cannot see still counts");
static_assert(!plat::overridesPointerHooks<Counter>());
static_assert(!plat::overridesPointerHooks<plat::Image>());

struct ButtonCase {
  const char* what;
  std::vector<glm::vec2> path;  // down at the first point, moves, up at the last
  bool interactable;
  int clicks;
};

TEST_F(PointerRoutingTest, AButtonClicksWhenTheFingerThatPressedItLiftsOverIt) {
  const glm::vec2 on = at({10, 5});
  // The button is 100x40, so (50, 20) from its centre is exactly its corner, and the boundary
  // counts as inside.
  const glm::vec2 edge = at({50, 20});
  const glm::vec2 off = at({300, 0});
  const ButtonCase cases[] = {
      {"tap", {on, on}, true, 1},
      {"tap on the edge", {edge, edge}, true, 1},
      {"slide within it", {on, at({-40, -10}), at({30, 15})}, true, 1},
      {"dragged off", {on, off, off}, true, 0},
      {"dragged off and back", {on, off, on}, true, 1},
      {"pressed elsewhere, lifted on it", {off, on, on}, true, 0},
      {"not interactable", {on, on}, false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    plat::Button& b = button("Ok", nullptr, {0, 0}, {100, 40});
    b.setInteractable(c.interactable);
    down(c.path.front());
    // Only the points between the first and the last are moves: a two-point path has none, and
    // {on, off, off} means down on it, move off, lift off.
    for (std::size_t i = 1; i + 1 < c.path.size(); ++i) move(c.path[i]);
    up(c.path.back());
    EXPECT_EQ(clicks(b), c.clicks);
    // Each row puts a new button in the same place, so the old one is destroyed and a frame run
    // before the next press.
    engine.world().destroy(b.gameObject());
    frame();
  }
}

TEST_F(PointerRoutingTest, APressedButtonIsDrawnPressedOnlyWhileTheFingerIsOverIt) {
  plat::Button& b = button("Ok", nullptr, {0, 0}, {100, 40});
  const glm::vec4 normal = b.colours().normal;
  const glm::vec4 pressed = b.colours().pressed;
  // What the end of each frame draws for the button's image.
  const auto drawn = [&] { return engine.ui().buildDrawList(engine.screenSize()).at(0).colour; };
  down(at({0, 0}));
  EXPECT_EQ(drawn(), pressed);
  // The finger is still down. Leaving the button changes its look without ending the press, so
  // coming back shows it pressed again.
  move(at({200, 0}));
  EXPECT_EQ(drawn(), normal);
  move(at({0, 0}));
  EXPECT_EQ(drawn(), pressed);
  up(at({0, 0}));
  EXPECT_EQ(drawn(), normal);
}

TEST_F(PointerRoutingTest, PointerUpReachesThePressedObjectWhereverTheFingerLifts) {
  auto& steering = image("Steering", nullptr, {0, 0}, {200, 200}).gameObject().addComponent<PointerProbe>();
  auto& other = image("Other", nullptr, {400, 0}, {200, 200}).gameObject().addComponent<PointerProbe>();
  // Finger 3 presses Steering, which spans -100 to 100 in x, and lifts at 450, over Other, which
  // spans 300 to 500. The press alone decides who hears the lift.
  down(at({0, 0}), 3);
  move(at({400, 0}), 3);
  up(at({450, 10}), 3);
  EXPECT_EQ(steering.events, (Events{"down:3", "up:3"}));
  ASSERT_EQ(steering.ups.size(), 1u);
  EXPECT_EQ(steering.ups[0].position, at({450, 10}));
  EXPECT_EQ(steering.ups[0].pressPosition, at({0, 0}));
  EXPECT_TRUE(other.events.empty());
}

TEST_F(PointerRoutingTest, TheTopmostTargetDecidesAndTouchesClimbToTheNearestHandler) {
  auto& below = image("Below", nullptr, {0, 0}, {300, 300}).gameObject().addComponent<PointerProbe>();
  // Drawn later, so on top: a handler with a child image (a label) and a grandchild
  // carrying a script that does not handle pointers.
  plat::Image& top = image("Top", nullptr, {0, 0}, {100, 100});
  auto& topProbe = top.gameObject().addComponent<PointerProbe>();
  plat::Image& label = image("Label", &top.gameObject(), {0, 0}, {60, 60});
  plat::Image& icon = image("Icon", &label.gameObject(), {0, 0}, {20, 20});
  icon.gameObject().addComponent<Counter>();
  // On top of everything: a picture that lets touches through, and one that blocks them.
  image("Glass", nullptr, {0, 0}, {300, 300}).setRaycastTarget(false);
  // Covers 100 to 140 on both axes, inside Below's 150, so a null result there shows that an image
  // without a handler still hides what lies beneath it.
  image("Blocker", nullptr, {120, 120}, {40, 40});
  frame();

  struct Hit {
    const char* what;
    glm::vec2 point;
    const plat::GameObject* handler;
  };
  // The half-sizes are 50 for Top, 30 for the label and 10 for the icon, so (45, 0) hits Top
  // itself, (20, 20) the label, and the centre the icon, two steps below the handler.
  const Hit hits[] = {
      {"on the top handler", at({45, 0}), &top.gameObject()},
      {"on its label", at({20, 20}), &top.gameObject()},
      {"on the label's icon, whose script takes no pointers", at({0, 0}), &top.gameObject()},
      {"beside them", at({-100, -100}), &below.gameObject()},
      {"on the blocker", at({120, 120}), nullptr},
      {"outside everything", at({500, 0}), nullptr},
  };
  for (const auto& h : hits) {
    SCOPED_TRACE(h.what);
    EXPECT_EQ(engine.ui().pointerHandlerAt(h.point), h.handler);
  }
  tap(at({0, 0}));
  EXPECT_EQ(topProbe.events, (Events{"down:0", "up:0"}));
  EXPECT_TRUE(below.events.empty());

  // A disabled handler is passed over for the next ancestor that handles pointers;
  // what lies below the topmost target never gets the touch.
  topProbe.setEnabled(false);
  frame();
  // Null and not Below: the search climbs the ancestors of the topmost target and does not fall
  // through to what is drawn under it.
  EXPECT_EQ(engine.ui().pointerHandlerAt(at({0, 0})), nullptr);
  // The canvas object is an ancestor of the icon, so with a handler of its own it becomes the end
  // of the climb.
  canvasObject->addComponent<PointerProbe>();
  frame();
  EXPECT_EQ(engine.ui().pointerHandlerAt(at({0, 0})), canvasObject);
}

TEST_F(PointerRoutingTest, CanvasesWithAHigherSortingOrderAreOnTop) {
  auto& front = image("Front", nullptr, {0, 0}, {100, 100}).gameObject().addComponent<PointerProbe>();
  plat::GameObject& second = engine.world().createObject("Second");
  auto& other = second.addComponent<plat::Canvas>();
  plat::GameObject& backObject = engine.world().createObject("Back", &second);
  backObject.addComponent<plat::RectTransform>();
  backObject.addComponent<plat::Image>();
  auto& back = backObject.addComponent<PointerProbe>();
  frame();
  EXPECT_EQ(engine.ui().pointerHandlerAt(at({0, 0})), &backObject) << "equal orders: the one enabled last is on top";
  // Each new order takes effect with the next frame: 1 lifts the first canvas over the default
  // order, then 2 lifts the second one over 1.
  canvas->sortingOrder = 1;
  frame();
  EXPECT_EQ(engine.ui().pointerHandlerAt(at({0, 0})), &front.gameObject());
  other.sortingOrder = 2;
  frame();
  EXPECT_EQ(engine.ui().pointerHandlerAt(at({0, 0})), &back.gameObject());
}

TEST_F(PointerRoutingTest, FingersArePressedAndReleasedIndependently) {
  plat::Button& left = button("Left", nullptr, {-200, 0}, {100, 100});
  plat::Button& right = button("Right", nullptr, {200, 0}, {100, 100});
  down(at({-200, 0}), 0);
  down(at({200, 0}), 1);
  move(at({200, 300}), 1);  // dragged off: no click
  // Finger 0 lifts while finger 1 is still down, so the click must not depend on the other
  // finger's state.
  up(at({-200, 0}), 0);
  EXPECT_EQ(clicks(left), 1);
  up(at({200, 300}), 1);
  EXPECT_EQ(clicks(right), 0);
}

TEST_F(PointerRoutingTest, PointerEventsComeBeforeTheLateUpdateOfTheFrameThatSeesTheTouch) {
  auto& probe = image("Steering", nullptr, {0, 0}, {200, 200}).gameObject().addComponent<PointerProbe>();
  // Makes the probe also record, in its late update, the phase of the touches it sees, so that one
  // list shows the order within a frame.
  probe.noteLateTouches = true;
  down(at({0, 0}));
  EXPECT_EQ(probe.events, (Events{"down:0", "late:began"}));
  probe.events.clear();
  up(at({50, 0}));
  // The lifted touch is still listed (ended) in the frame whose pointer up ran.
  EXPECT_EQ(probe.events, (Events{"up:0", "late:ended"}));
}

TEST_F(PointerRoutingTest, APressedObjectDestroyedOrDeactivatedBeforeTheLiftGetsNothingMore) {
  auto& gone = image("Gone", nullptr, {-200, 0}, {100, 100}).gameObject().addComponent<PointerProbe>();
  auto& away = image("Away", nullptr, {200, 0}, {100, 100}).gameObject().addComponent<PointerProbe>();
  down(at({-200, 0}), 0);
  down(at({200, 0}), 1);
  // Taken before the destruction, because the probe's own record cannot be read afterwards; the
  // token stays readable and turns false.
  const auto alive = gone.gameObject().aliveToken();
  engine.world().destroy(gone.gameObject());
  away.gameObject().setActive(false);
  frame();
  EXPECT_FALSE(*alive);
  up(at({-200, 0}), 0);
  up(at({200, 0}), 1);
  // The press was recorded before the object was hidden; the lift must add nothing.
  EXPECT_EQ(away.events, (Events{"down:1"}));
  EXPECT_EQ(engine.ui().pointerHandlerAt(at({-200, 0})), nullptr);
}

}  // namespace
