/*
 * Sets up a running race for each test and holds the moves the tests share. The constructor resets
 * the shared state, loads the scene and runs one frame; a test then hides gates if it wants and
 * calls startRace() before it flies. moveTo() and hide() act without running a frame, while tap()
 * and swipe() run frames of their own, so the aeroplane may fly on during them.
 */
#include "race/RaceFixture.hpp"

#include "platform/ui/RectTransform.hpp"

namespace racetest {

namespace {
plat::EngineOptions raceOptions(const testsupport::TempFolder& temp) {
  plat::EngineOptions o;
  o.assetsFolder = AIRRACE_SOURCE_ASSETS;
  o.dataFolder = temp.path() / "data";
  o.seed = 7;
  o.extraScenesFolder = std::filesystem::path(AIRRACE_SOURCE_ASSETS) / ".." / "tests" / "race" / "scenes";
  return o;
}
}  // namespace

// The comma expression resets the shared state before the engine is built. The member temp is
// declared before engine, so its folder exists when raceOptions() asks for the path, and it is
// destroyed after the engine.
RaceFixture::RaceFixture(const char* scene) : engine((state::resetToProgramStart(), raceOptions(temp)), game::makeComponentRegistry()) {
  // Set before the load, so the scene's objects find the value in place from the start.
  state::shared().ResultadosScript.fase = 1;
  const bool loaded = engine.scenes().loadNow(scene);
  EXPECT_TRUE(loaded);
  engine.frame(kFrame);
}

// A destructor's body runs before its members are destroyed, so the engine still exists during
// this reset.
RaceFixture::~RaceFixture() { state::resetToProgramStart(); }

void RaceFixture::frames(int n, double seconds) {
  for (int i = 0; i < n; ++i) engine.frame(seconds);
}

void RaceFixture::leaveStartGate() {
  ASSERT_TRUE(framesUntil([this] { return s().CameraScript.animCamera; }, 600)) << "the start gate was never left";
}

void RaceFixture::startRace() {
  leaveStartGate();
  if (!object("Canvas/Tutorial").activeInHierarchy()) return;
  engine.frame(kFrame);  // laid out, as the player first sees it
  tap("Canvas/Tutorial/OK");
}

void RaceFixture::flyPast(float x) {
  ASSERT_TRUE(framesUntil([this, x] { return plane().transform().position().x > x; }, 3000))
      << "the aeroplane never passed x = " << x;
}

plat::GameObject& RaceFixture::plane() { return object("Aviao"); }

race::AviaoMovimento& RaceFixture::aviao() { return *plane().getComponent<race::AviaoMovimento>(); }

// Finds inactive objects too, as tests ask hidden panels for activeSelf(). A wrong path throws,
// which ends the test instead of handing back a null.
plat::GameObject& RaceFixture::object(const std::string& path) {
  plat::GameObject* o = engine.world().findByPath(path);
  if (o == nullptr) throw std::runtime_error("the test course has no " + path);
  return *o;
}

void RaceFixture::moveTo(float y, float z) {
  const glm::vec3 p = plane().transform().position();
  plane().transform().setPosition({p.x, y, z});
}

void RaceFixture::hide(const std::string& path) { object(path).setActive(false); }

void RaceFixture::steps(int n) { frames(n, kStep); }

// The condition never holds, so the whole turn is flown. At a rate of 1.7, 20 degrees take eleven
// full steps (18.7) and a twelfth at about 0.76 deflection for the last 1.3.
void RaceFixture::pitch(float degrees, float direction) {
  pitchUntil(degrees, direction, [] { return false; });
}

glm::vec2 RaceFixture::centreOf(const std::string& path) {
  auto* rect = object(path).getComponent<plat::RectTransform>();
  if (rect == nullptr) throw std::runtime_error(path + " is not an interface element");
  const plat::Rect r = rect->screenRect();
  return (r.min + r.max) * 0.5f;
}

plat::Text& RaceFixture::text(const std::string& path) {
  auto* t = object(path).getComponent<plat::Text>();
  if (t == nullptr) throw std::runtime_error(path + " has no text");
  return *t;
}

// The centre is read once, so the finger lifts where it came down even if the layout changes in
// between.
void RaceFixture::tap(const std::string& path) {
  const glm::vec2 at = centreOf(path);
  engine.input().pointerDown(1, at);
  engine.frame(kFrame);
  engine.input().pointerUp(1, at);
  engine.frame(kFrame);
}

void RaceFixture::swipe(glm::vec2 from, glm::vec2 to) {
  engine.input().pointerDown(2, from);
  engine.frame(kFrame);
  engine.input().pointerMove(2, to);
  engine.frame(kFrame);
  engine.input().pointerUp(2, to);
  engine.frame(kFrame);
}

}  // namespace racetest
