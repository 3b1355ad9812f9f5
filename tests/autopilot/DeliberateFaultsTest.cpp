#include <gtest/gtest.h>

#include <algorithm>

#include "autopilot/RaceFlight.hpp"
#include "platform/core/GameObject.hpp"

namespace autopilottest {
namespace {

bool raised(const RaceFlight& race, int signal) {
  const auto& p = race.trace().penalties();
  return std::find(p.begin(), p.end(), signal) != p.end();
}

bool left(const RaceFlight& race, const std::string& path) {
  for (const auto& p : race.trace().passages())
    if (p.path == path) return true;
  return false;
}

// Track 3: a wrong side at its first plain gate, the wrong lane at the first lane
// change, the loop skipped, the figure eight failed at its lower ring.
TEST(DeliberateFaultsTest, ASloppyRunIsChargedForEachFault) {
  RaceFlight race(3);
  autopilot::Autopilot pilot(autopilot::Profile::Sloppy);
  race.fly(pilot);
  ASSERT_TRUE(race.ended());
  EXPECT_FALSE(race.s().AviaoMovimento.desq);
  EXPECT_TRUE(left(race, "Fase3/T3_Porta01/Pilao/Errado"));
  EXPECT_TRUE(left(race, "Fase3/T3_Porta02/Pilao/Lane"));
  EXPECT_TRUE(left(race, "Fase3/T3_Oito1/AnelBaixo/ErradoCima"));
  EXPECT_FALSE(left(race, "Fase3/T3_Loop1/Anel/Certo")) << "the loop was flown";
  for (int signal : {1, 2, 3, 5}) EXPECT_TRUE(raised(race, signal)) << "penalidade" << signal;
  // Wrong side 1 s, wrong lane 2 s, a skipped loop 3 s, a wrong ring volume 3 s; only
  // the skip counts as a failed manoeuvre, one short of the 10 s charge, and no bonus.
  EXPECT_EQ(race.pontoAtTheEnd(), 1 + 2 + 3 + 3);
  EXPECT_FALSE(raised(race, 4));
}

TEST(DeliberateFaultsTest, ACrashIntoTheWaterDoesNotFinish) {
  RaceFlight race(2);
  autopilot::Autopilot pilot(autopilot::Profile::Crash);
  race.fly(pilot);
  ASSERT_TRUE(race.ended());
  EXPECT_TRUE(race.s().AviaoMovimento.desq);
  EXPECT_FALSE(left(race, "Fase2/Chegada/Linha"));
  EXPECT_LT(race.object("Aviao").transform().position().x, 800.0f) << "it went down before the second gate";
  EXPECT_TRUE(pilot.continued());
}

TEST(DeliberateFaultsTest, StayingOutsideTheCourseLimitsDoesNotFinish) {
  RaceFlight race(4);
  autopilot::Autopilot pilot(autopilot::Profile::Wander);
  race.fly(pilot);
  ASSERT_TRUE(race.ended());
  EXPECT_TRUE(race.s().AviaoMovimento.desq);
  EXPECT_TRUE(left(race, "LimitesFora/Curso"));
  EXPECT_GT(race.object("Aviao").transform().position().y, 1100.0f);
  EXPECT_TRUE(pilot.continued());
}

}  // namespace
}  // namespace autopilottest
