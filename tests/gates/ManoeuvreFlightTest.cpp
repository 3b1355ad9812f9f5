// Loops and figure eights flown with the pitch axis through the real gate volumes:
// the bonuses at the passages, and the switching that follows in real time.
#include <cmath>

#include "gates/ManoeuvreFlight.hpp"
#include "platform/audio/AudioSource.hpp"

namespace racetest {
namespace {

using ManoeuvreFlightTest = ManoeuvreFlight;

// Checks direction only: x above 0.9999 keeps the nose within about 0.8 degrees of +x. Roll is not
// looked at.
bool levelHeadingX(const plat::GameObject& plane) {
  const glm::vec3 f = plane.transform().forward();
  return f.x > 0.9999f && std::abs(f.y) < 0.01f;
}

// The ring and the second passage of the pylon earn two seconds each. The first passage only arms
// the loop, which is why the pylon's volume is left twice and the ring's once.
TEST_F(ManoeuvreFlightTest, AFullLoopEarnsFourSecondsAndClosesTheGate) {
  startRace();
  flyUntilExit("Loop1/PilaoLoop/Certo");
  flyLoop();
  EXPECT_TRUE(levelHeadingX(plane()));
  steps(10);
  EXPECT_EQ(exits("Loop1/Anel/Certo"), 1);
  EXPECT_EQ(exits("Loop1/PilaoLoop/Certo"), 2);
  EXPECT_EQ(s().AviaoMovimento.ponto, -4);
  EXPECT_FALSE(s().PylonScript.passou);
  EXPECT_FALSE(s().PylonManobra8Script.passouEmbaixo);
  EXPECT_FALSE(anyVolumeOn("Loop1"));
  EXPECT_FLOAT_EQ(brightness("Loop1/Anel"), gates::PylonTeste::kApagado);
  EXPECT_TRUE(object("Loop1/Comemoracao").getComponent<plat::AudioSource>()->isPlaying());
  // An array of zeros: a correct loop raises none of the recorded signals.
  EXPECT_EQ(signals.framesSeen, (std::array<int, 5>{}));

  // Porta1 stands at x = 800; a loop still pending there would be charged as a skip and change the
  // sum.
  flyPast(820.0f);  // the next plain pylon: nothing is pending any more
  EXPECT_EQ(s().AviaoMovimento.ponto, -4);
}

TEST_F(ManoeuvreFlightTest, AFullFigureEightEarnsEightSeconds) {
  hide("Loop1");
  startRace();
  flyUntilExit("Oito1/Pilao8/Certo");
  pitch(180.0f, -1.0f);  // half a loop up to the lower ring, inverted, flying -x
  // Half a loop brings the aeroplane to the lower ring, but its volume has not been left yet, so
  // nothing is booked.
  EXPECT_EQ(s().AviaoMovimento.ponto, 0);
  pitch(360.0f, 1.0f);  // the upper loop: lower ring, upper ring, back above the lower
  // Lower and upper ring at -2 each. The aeroplane is back at the lower ring, whose second passage
  // counts only once it is left.
  EXPECT_EQ(s().AviaoMovimento.ponto, -4);
  EXPECT_TRUE(s().PylonManobra8Script.jaPassou);
  // The second exit of the lower ring and the closing pylon add -2 each, which makes -8.
  pitch(180.0f, -1.0f);  // through the lower ring again and down past the pylon
  steps(10);
  EXPECT_TRUE(levelHeadingX(plane()));
  EXPECT_EQ(exits("Oito1/AnelBaixo/Certo"), 2);
  EXPECT_EQ(exits("Oito1/AnelAlto/Certo"), 1);
  EXPECT_EQ(exits("Oito1/Pilao8/Certo"), 2);
  EXPECT_EQ(s().AviaoMovimento.ponto, -8);
  EXPECT_FALSE(s().PylonManobra8Script.jaPassou);
  EXPECT_FALSE(s().PylonManobra8Script.passouEmbaixo);
  EXPECT_FALSE(anyVolumeOn("Oito1"));
  EXPECT_FLOAT_EQ(brightness("Oito1/AnelBaixo"), gates::PylonTeste::kApagado);
  EXPECT_FLOAT_EQ(brightness("Oito1/AnelAlto"), gates::PylonTeste::kApagado);
  EXPECT_TRUE(object("Oito1/Comemoracao").getComponent<plat::AudioSource>()->isPlaying());

  flyPast(1620.0f);
  EXPECT_EQ(s().AviaoMovimento.ponto, -8);
}

TEST_F(ManoeuvreFlightTest, TheCelebrationNeedsSoundEffects) {
  // Turned off before the race starts; the bonus must stay the same and only the sound be missing.
  s().Inicio.som = false;
  startRace();
  flyUntilExit("Loop1/PilaoLoop/Certo");
  flyLoop();
  steps(10);
  EXPECT_EQ(s().AviaoMovimento.ponto, -4);
  EXPECT_FALSE(object("Loop1/Comemoracao").getComponent<plat::AudioSource>()->isPlaying());
}

// The game is frozen right after each passage; the switching still follows in real
// time, while the bonus is booked at the passage itself.
TEST_F(ManoeuvreFlightTest, TheLoopSwitchesInRealTimeWhilePaused) {
  startRace();
  const double armedAt = flyUntilExit("Loop1/PilaoLoop/Certo");
  // With the time scale at 0 the aeroplane stands still, so whatever changes from here on is
  // driven by real time alone.
  engine.time().setTimeScale(0.0f);
  // The checks at 0.19 and 0.215 seconds enclose a switch at about 0.2. Paused frames last 0.01,
  // so each wait can end up to one frame late and the first check still falls before the switch.
  pausedUntil(armedAt + 0.19);
  EXPECT_FALSE(on("Loop1/Anel/Certo"));
  EXPECT_TRUE(on("Loop1/PilaoLoop/Errado"));
  EXPECT_FALSE(s().PylonManobra8Script.passouEmbaixo);
  pausedUntil(armedAt + 0.215);
  EXPECT_TRUE(on("Loop1/Anel/Certo"));
  EXPECT_TRUE(on("Loop1/Anel/ErradoCima"));
  EXPECT_FLOAT_EQ(brightness("Loop1/Anel"), gates::PylonTeste::kAceso);
  EXPECT_FALSE(on("Loop1/PilaoLoop/Certo"));
  EXPECT_FALSE(on("Loop1/PilaoLoop/Errado"));
  // The pending flags are set together with the switch of the volumes, not at the passage, as the
  // earlier check shows.
  EXPECT_TRUE(s().PylonManobra8Script.passouEmbaixo);
  EXPECT_TRUE(s().PylonScript.passou);
  EXPECT_TRUE(group("Loop1").teste());

  engine.time().setTimeScale(1.0f);
  // Stops as soon as the ring is left and returns the rest of the 360 degrees, which the end of
  // the test needs to finish the same loop.
  const float left = pitchUntil(360.0f, -1.0f, [this] { return exited("Loop1/Anel/Certo"); });
  // The ring has already been left, so this flies no further and only looks up the real time of
  // that exit.
  const double ringAt = flyUntilExit("Loop1/Anel/Certo");
  engine.time().setTimeScale(0.0f);
  // The bonus is booked although the volumes have not switched yet; the same value after the wait
  // shows that switching adds nothing.
  EXPECT_EQ(s().AviaoMovimento.ponto, -2);
  pausedUntil(ringAt + 0.19);
  EXPECT_TRUE(on("Loop1/Anel/Certo"));
  EXPECT_FALSE(on("Loop1/PilaoLoop/Certo"));
  pausedUntil(ringAt + 0.215);
  EXPECT_FALSE(on("Loop1/Anel/Certo"));
  EXPECT_FLOAT_EQ(brightness("Loop1/Anel"), gates::PylonTeste::kApagado);
  // The ring's exit opens the pylon again, both its correct and its wrong side, so that the loop
  // can be closed there.
  EXPECT_TRUE(on("Loop1/PilaoLoop/Certo"));
  EXPECT_TRUE(on("Loop1/PilaoLoop/Errado"));
  EXPECT_TRUE(on("Loop1/PilaoLoop/Lane"));
  EXPECT_EQ(s().AviaoMovimento.ponto, -2);

  engine.time().setTimeScale(1.0f);
  // Flies exactly the remainder of the loop, down through the reopened pylon for the second -2.
  pitch(left, -1.0f);
  steps(10);
  EXPECT_EQ(s().AviaoMovimento.ponto, -4);
}

TEST_F(ManoeuvreFlightTest, TheFigureEightArmsAfterATenthAndSwitchesRingsInRealTimeWhilePaused) {
  hide("Loop1");
  startRace();
  const double armedAt = flyUntilExit("Oito1/Pilao8/Certo");
  engine.time().setTimeScale(0.0f);
  // The eight arms after about 0.1 seconds, half the loop's delay, so the checks stand at 0.09 and
  // 0.115.
  pausedUntil(armedAt + 0.09);
  EXPECT_FALSE(on("Oito1/AnelBaixo/Certo"));
  EXPECT_TRUE(on("Oito1/Pilao8/Errado"));
  pausedUntil(armedAt + 0.115);
  EXPECT_TRUE(on("Oito1/AnelBaixo/Certo"));
  EXPECT_FLOAT_EQ(brightness("Oito1/AnelBaixo"), gates::PylonTeste::kAceso);
  // Only the lower ring opens when the eight is armed; the upper one has to wait for the lower
  // ring's passage.
  EXPECT_FALSE(on("Oito1/AnelAlto/Certo"));
  EXPECT_FALSE(on("Oito1/Pilao8/Certo"));
  EXPECT_TRUE(s().PylonManobra8Script.passouEmbaixo);
  EXPECT_TRUE(group("Oito1").teste());

  engine.time().setTimeScale(1.0f);
  pitch(180.0f, -1.0f);
  // The remaining angle is not kept, because the test ends before the figure is completed.
  pitchUntil(360.0f, 1.0f, [this] { return exited("Oito1/AnelBaixo/Certo"); });
  const double lowerAt = flyUntilExit("Oito1/AnelBaixo/Certo");
  engine.time().setTimeScale(0.0f);
  EXPECT_EQ(s().AviaoMovimento.ponto, -2);
  pausedUntil(lowerAt + 0.19);
  EXPECT_FALSE(on("Oito1/AnelAlto/Certo"));
  // The half-way flag comes with the switch of the rings, about 0.2 seconds after the passage,
  // while the bonus is there at once.
  EXPECT_FALSE(s().PylonManobra8Script.jaPassou);
  pausedUntil(lowerAt + 0.215);
  EXPECT_TRUE(on("Oito1/AnelAlto/Certo"));
  EXPECT_FLOAT_EQ(brightness("Oito1/AnelAlto"), gates::PylonTeste::kAceso);
  EXPECT_FALSE(on("Oito1/AnelBaixo/Certo"));
  EXPECT_FLOAT_EQ(brightness("Oito1/AnelBaixo"), gates::PylonTeste::kApagado);
  EXPECT_TRUE(s().PylonManobra8Script.jaPassou);
  EXPECT_EQ(s().AviaoMovimento.ponto, -2);
}

}  // namespace
}  // namespace racetest
