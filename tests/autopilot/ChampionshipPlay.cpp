/*
 * Runs the whole game inside a test, frame by frame, with the driver acting before and after each
 * frame. A restart replaces the engine and resets the shared state but keeps the data folder, so a
 * save written by one run can be loaded by the next. The lines the driver says pile up in one
 * list, which the tests search.
 */
#include "autopilot/ChampionshipPlay.hpp"

#include <algorithm>
#include <stdexcept>

#include "save/SaveCodec.hpp"
#include "save/SaveFile.hpp"
#include "save/SaveFixtures.hpp"
#include "game/GameComponents.hpp"

namespace autopilottest {

ChampionshipPlay::~ChampionshipPlay() {
  // The engine goes before the reset, so whatever its teardown still writes to the shared state is
  // wiped too.
  engine.reset();
  state::resetToProgramStart();
}

void ChampionshipPlay::startProgram(std::uint64_t seed) {
  engine.reset();
  state::resetToProgramStart();
  plat::EngineOptions o;
  o.assetsFolder = AIRRACE_SOURCE_ASSETS;
  o.dataFolder = temp.path() / "data";
  o.seed = seed;
  engine = std::make_unique<plat::Engine>(o, game::makeComponentRegistry());
  ASSERT_TRUE(engine->scenes().loadNow("Inicio"));
}

void ChampionshipPlay::play(autopilot::ChampionshipDriver& driver, const std::function<bool()>& done, int frameLimit) {
  for (int i = 0; i < frameLimit; ++i) {
    driver.beforeFrame(*engine);
    engine->scenes().waitForLoad();
    engine->frame(1.0 / 60.0);
    driver.afterFrame(*engine);
    // A fatal assertion inside `done` only leaves the function it stands in, so the loop has to
    // look for it and stop here.
    if (done() || ::testing::Test::HasFatalFailure()) return;
  }
  FAIL() << "still playing after " << frameLimit << " frames, in " << activeScene()
         << (lines.empty() ? "" : "; last said: " + lines.back());
}

bool ChampionshipPlay::said(const std::string& line) const {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

bool ChampionshipPlay::saidSomethingStartingWith(const std::string& start) const {
  // Searching backwards from position 0 can match only at the very start of the line.
  return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(start, 0) == 0; });
}

save::Data ChampionshipPlay::savedRecord() const {
  const std::vector<std::uint8_t> bytes = savetest::readBytes(save::saveFilePath(engine->application()));
  save::DataResult r = save::decodeSave(bytes);
  // Thrown because a fatal gtest assertion cannot be used in a function that returns a value.
  if (!r.data) throw std::runtime_error("the save file was refused: " + r.error);
  return *r.data;
}

}  // namespace autopilottest
