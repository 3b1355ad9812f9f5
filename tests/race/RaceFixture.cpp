#include "race/RaceFixture.hpp"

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

RaceFixture::RaceFixture() : engine((state::resetToProgramStart(), raceOptions(temp)), game::makeComponentRegistry()) {
  state::shared().ResultadosScript.fase = 1;
  const bool loaded = engine.scenes().loadNow("TestCourse");
  EXPECT_TRUE(loaded);
  engine.frame(kFrame);
}

RaceFixture::~RaceFixture() { state::resetToProgramStart(); }

void RaceFixture::frames(int n, double seconds) {
  for (int i = 0; i < n; ++i) engine.frame(seconds);
}

void RaceFixture::startRace() {
  ASSERT_TRUE(framesUntil([this] { return s().CameraScript.animCamera; }, 600)) << "the start gate was never left";
}

void RaceFixture::flyPast(float x) {
  ASSERT_TRUE(framesUntil([this, x] { return plane().transform().position().x > x; }, 3000))
      << "the aeroplane never passed x = " << x;
}

plat::GameObject& RaceFixture::plane() { return object("Aviao"); }

race::AviaoMovimento& RaceFixture::aviao() { return *plane().getComponent<race::AviaoMovimento>(); }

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

}  // namespace racetest
