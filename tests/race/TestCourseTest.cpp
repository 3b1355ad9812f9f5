#include "race/RaceFixture.hpp"

#include "platform/physics/BoxCollider.hpp"

namespace racetest {
namespace {

using TestCourseTest = RaceFixture;

TEST_F(TestCourseTest, TheStartGateStartsTheRaceProper) {
  EXPECT_FALSE(s().CameraScript.animCamera);
  startRace();
  EXPECT_FLOAT_EQ(s().AviaoMovimento.velocidade, 160.0f);
  EXPECT_TRUE(object("Canvas/Tempo").activeSelf());
  EXPECT_TRUE(object("Canvas/TempoPen").activeSelf());
  EXPECT_TRUE(object("Canvas/Tutorial").activeSelf()) << "the first race ever shows the tutorial";
  EXPECT_FALSE(object("Canvas/Pause").activeSelf());
  EXPECT_TRUE(s().AviaoMovimento.tutorialAviao);
  EXPECT_TRUE(object("LimitesFora/Curso").getComponent<plat::BoxCollider>()->enabled());
  EXPECT_FALSE(object("Pylon Incio").getComponent<plat::BoxCollider>()->enabled());
}

TEST_F(TestCourseTest, ACleanPassOfAPlainGateClosesItAndCostsNothing) {
  startRace();
  flyPast(320.0f);
  EXPECT_EQ(s().AviaoMovimento.ponto, 0);
  for (const char* v : {"Porta1/Pilao/Certo", "Porta1/Pilao/Errado", "Porta1/Pilao/Lane"})
    EXPECT_FALSE(object(v).activeSelf()) << v;
}

}  // namespace
}  // namespace racetest
