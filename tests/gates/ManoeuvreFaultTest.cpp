// Every way to fail or skip a loop or a figure eight, flown through the real
// volumes, and the charge for too many failed manoeuvres on an easy and a hard track.
#include <functional>
#include <ostream>

#include "gates/ManoeuvreFlight.hpp"

namespace racetest {
namespace {

// One faulty flight and what it must leave behind. In ponto a bonus counts as negative seconds and
// a charge as positive, so -2 + 3 is one earned passage followed by one fault. The expected p is 1
// for only some of the faults; the ring faults leave it at 0.
struct FaultCase {
  const char* name;
  // The gate group that must be closed and dimmed afterwards.
  const char* group;
  // Runs after startRace() and must end just as the wrong volume is left.
  std::function<void(ManoeuvreFlight&)> fly;
  int ponto;
  int p;
};

// Lets the test framework print a case by its name instead of its raw bytes.
std::ostream& operator<<(std::ostream& os, const FaultCase& c) { return os << c.name; }

// Raising the aeroplane mid-manoeuvre makes it miss the ring or pylon above.
void raise(ManoeuvreFlight& f, float by) {
  const glm::vec3 at = f.plane().transform().position();
  f.moveTo(at.y + by, at.z);
}

// A pitch of -1 pulls the first loop up from the pylon, and +1 flies the figure's upper loop the
// other way round. The angles place the aeroplane just short of a ring or pylon before raise()
// shifts it past, and pitchUntil() then flies on until the wrong volume is left.
const FaultCase kFailures[] = {
    {"LoopAboveTheRing", "Loop1",
     [](ManoeuvreFlight& f) {
       f.flyUntilExit("Loop1/PilaoLoop/Certo");
       // After 170 degrees of a loop of radius 108 from y = 40 the aeroplane is near y = 254.
       // Raising it by 105 takes it to about 359, well over the ring at 256.
       f.pitch(170.0f, -1.0f);
       raise(f, 105.0f);
       f.pitchUntil(190.0f, -1.0f, [&f] { return f.exited("Loop1/Anel/ErradoCima"); });
     },
     3, 0},
    {"LoopAboveThePylonAfterTheRing", "Loop1",
     [](ManoeuvreFlight& f) {
       f.flyUntilExit("Loop1/PilaoLoop/Certo");
       // The ring has been passed by now, which earns the -2. At 330 degrees the aeroplane is back
       // near y = 54, and 150 more puts it in the pylon's wrong-side volume above y = 100.
       f.pitch(330.0f, -1.0f);
       raise(f, 150.0f);
       f.pitchUntil(30.0f, -1.0f, [&f] { return f.exited("Loop1/PilaoLoop/Errado"); });
     },
     -2 + 3, 1},
    {"EightBelowTheLowerRing", "Oito1",
     [](ManoeuvreFlight& f) {
       // Loop1 stands earlier in the same lane, so it is hidden to keep its volumes out of the
       // eight's result.
       f.hide("Loop1");
       f.flyUntilExit("Oito1/Pilao8/Certo");
       f.pitch(170.0f, -1.0f);
       // Drops from about y = 254 to 149, under the lower ring, before the last 10 degrees bring
       // the aeroplane level and inverted.
       raise(f, -105.0f);
       f.pitch(10.0f, -1.0f);
       f.pitchUntil(360.0f, 1.0f, [&f] { return f.exited("Oito1/AnelBaixo/ErradoBaixo"); });
     },
     3, 0},
    {"EightAboveTheUpperRing", "Oito1",
     [](ManoeuvreFlight& f) {
       f.hide("Loop1");
       f.flyUntilExit("Oito1/Pilao8/Certo");
       f.pitch(180.0f, -1.0f);
       f.pitch(160.0f, 1.0f);  // still short of the upper ring's volumes
       // 160 degrees into the upper loop the height is about 465; 105 more clears the upper ring
       // at 472. The lower ring was flown correctly, hence the -2 in the expected sum.
       raise(f, 105.0f);
       f.pitchUntil(200.0f, 1.0f, [&f] { return f.exited("Oito1/AnelAlto/ErradoCima"); });
     },
     -2 + 3, 0},
    {"EightAboveThePylonAtTheEnd", "Oito1",
     [](ManoeuvreFlight& f) {
       f.hide("Loop1");
       f.flyUntilExit("Oito1/Pilao8/Certo");
       f.pitch(180.0f, -1.0f);
       f.pitch(360.0f, 1.0f);
       f.pitch(150.0f, -1.0f);
       // Lower ring, upper ring and lower ring again have earned -6 by here; only the closing
       // pylon is missed, from above.
       raise(f, 150.0f);
       f.pitchUntil(30.0f, -1.0f, [&f] { return f.exited("Oito1/Pilao8/Errado"); });
     },
     -6 + 3, 0},
    {"EightAboveThePylonBeforeArming", "Oito1",
     [](ManoeuvreFlight& f) {
       f.hide("Loop1");
       // Flies low to x = 1100, short of the pylon at 1200, then passes it on the wrong side while
       // nothing is armed yet.
       f.flyPast(1100.0f);
       f.passHigh();
       f.flyUntilExit("Oito1/Pilao8/Errado");
     },
     3, 1},
};

class ManoeuvreFailureTest : public ManoeuvreFlight, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(ManoeuvreFailureTest, AWrongVolumeFailsTheManoeuvre) {
  const FaultCase& c = GetParam();
  startRace();
  c.fly(*this);
  steps(3);
  EXPECT_EQ(s().AviaoMovimento.ponto, c.ponto);
  EXPECT_EQ(s().AviaoMovimento.p, c.p);
  // Only the last of the five signals may show, and for a single frame; a skip raises the third
  // and the charge for too many failures the fourth.
  EXPECT_EQ(signals.framesSeen, (std::array<int, 5>{0, 0, 0, 0, 1}));
  EXPECT_FALSE(s().PylonManobra8Script.passouEmbaixo);
  EXPECT_FALSE(s().PylonManobra8Script.jaPassou);
  EXPECT_FALSE(group(c.group).teste());
  EXPECT_FALSE(anyVolumeOn(c.group));
  EXPECT_TRUE(allDimmed(c.group));
}

INSTANTIATE_TEST_SUITE_P(Manoeuvres, ManoeuvreFailureTest, ::testing::ValuesIn(kFailures),
                         [](const auto& info) { return std::string(info.param.name); });

// A manoeuvre that is armed and then abandoned by flying on to a plain gate. The jaPassou field is
// the expected half-way flag, which a skip leaves as it was.
struct SkipCase {
  const char* name;
  const char* group;
  std::function<void(ManoeuvreFlight&)> fly;
  const char* litRing;  // the ring to fly next when the plain pylon was reached
  int ponto;
  bool jaPassou;
};

std::ostream& operator<<(std::ostream& os, const SkipCase& c) { return os << c.name; }

const SkipCase kSkips[] = {
    {"LoopArmed", "Loop1",
     [](ManoeuvreFlight& f) {
       // Arms the loop, then flies straight on to Porta1 without pitching.
       f.flyUntilExit("Loop1/PilaoLoop/Certo");
       f.flyUntilExit("Porta1/Pilao/Certo");
     },
     "Loop1/Anel", 3, false},
    {"EightArmed", "Oito1",
     [](ManoeuvreFlight& f) {
       f.hide("Loop1");
       f.flyUntilExit("Oito1/Pilao8/Certo");
       f.flyUntilExit("Porta2/Pilao/Certo");
     },
     "Oito1/AnelBaixo", 3, false},
    // Climbing out of the upper loop above its ring and diving back to the water
    // leaves the figure half flown; its progress is kept for the next eight.
    {"EightAfterTheLowerRing", "Oito1",
     [](ManoeuvreFlight& f) {
       f.hide("Loop1");
       f.flyUntilExit("Oito1/Pilao8/Certo");
       f.pitch(180.0f, -1.0f);
       f.pitch(90.0f, 1.0f);
       // A quarter of the upper loop reaches about y = 364, so 400 more carries the aeroplane far
       // over the ring at 472. The two quarter turns at +1 together undo the first half loop at
       // -1, so it heads along +x again, towards Porta2.
       raise(f, 400.0f);
       f.pitch(90.0f, 1.0f);
       f.passLow();
       f.flyUntilExit("Porta2/Pilao/Certo");
     },
     "Oito1/AnelAlto", -2 + 3, true},
};

class ManoeuvreSkipTest : public ManoeuvreFlight, public ::testing::WithParamInterface<SkipCase> {};

TEST_P(ManoeuvreSkipTest, APlainPylonWhilePendingChargesTheSkipAndClosesTheGroup) {
  const SkipCase& c = GetParam();
  startRace();
  c.fly(*this);
  steps(3);
  EXPECT_EQ(s().AviaoMovimento.ponto, c.ponto);
  EXPECT_EQ(s().AviaoMovimento.p, 1);
  EXPECT_EQ(signals.framesSeen, (std::array<int, 5>{0, 0, 1, 0, 0}));
  EXPECT_TRUE(text("Canvas/ManobraPulou").enabled());
  // Both pending flags are cleared, so the next plain pylon does not charge the same skip again.
  EXPECT_FALSE(s().PylonManobra8Script.passouEmbaixo);
  EXPECT_FALSE(s().PylonScript.passou);
  EXPECT_EQ(s().PylonManobra8Script.jaPassou, c.jaPassou);
  EXPECT_FALSE(group(c.group).teste());
  EXPECT_FALSE(anyVolumeOn(c.group));
  // A skip leaves the next ring lit, whereas a failure dims the whole group.
  EXPECT_FLOAT_EQ(brightness(c.litRing), gates::PylonTeste::kAceso) << "closed, not dimmed";
}

INSTANTIATE_TEST_SUITE_P(Manoeuvres, ManoeuvreSkipTest, ::testing::ValuesIn(kSkips),
                         [](const auto& info) { return std::string(info.param.name); });

// The loop is armed and skipped at Porta1, then the eight's pylon is passed on the
// wrong side: two failed manoeuvres, after `pBefore` left by earlier ones.
struct TooManyCase {
  // The case names give the track and which failure is charged; fase selects the track and pBefore
  // is the failure count at the start of the flight.
  const char* name;
  int fase;
  int pBefore;
  int pontoAfterSkip;
  int pontoAtEnd;
  int pAtEnd;
  int tooManyCharges;
};

std::ostream& operator<<(std::ostream& os, const TooManyCase& c) { return os << c.name; }

// Track 3 charges 10 at two failures, tracks 7 and 8 at three, and the charge sets p back to 0. In
// the second case p goes from 1 to 2 at the skip, giving 3 + 10 at once; the eight's fault then
// adds 3 and leaves p at 1.
const TooManyCase kTooMany[] = {
    {"Track3ChargesTheSecond", 3, 0, 3, 3 + 3 + 10, 0, 1},
    {"Track3ChargesTheSecondAtTheSkip", 3, 1, 3 + 10, 3 + 10 + 3, 1, 1},
    {"Track7ForgivesTwo", 7, 0, 3, 3 + 3, 2, 0},
    {"Track7ChargesTheThird", 7, 1, 3, 3 + 3 + 10, 0, 1},
    {"Track8ChargesTheThird", 8, 1, 3, 3 + 3 + 10, 0, 1},
};

class TooManyFailedTest : public ManoeuvreFlight, public ::testing::WithParamInterface<TooManyCase> {};

TEST_P(TooManyFailedTest, TenSecondsAtTheThreshold) {
  const TooManyCase& c = GetParam();
  s().ResultadosScript.fase = c.fase;
  startRace();
  // Written after startRace(), so the flight begins with exactly this count.
  s().AviaoMovimento.p = c.pBefore;
  flyUntilExit("Loop1/PilaoLoop/Certo");
  flyUntilExit("Porta1/Pilao/Certo");
  EXPECT_EQ(s().AviaoMovimento.ponto, c.pontoAfterSkip);
  flyPast(1100.0f);
  // High over the eight's pylon for the second failure, then low again so that Porta2 is passed
  // through its correct volume.
  passHigh();
  flyUntilExit("Oito1/Pilao8/Errado");
  passLow();
  flyUntilExit("Porta2/Pilao/Certo");  // the threshold is checked again at the next exit
  steps(3);
  EXPECT_EQ(s().AviaoMovimento.ponto, c.pontoAtEnd);
  EXPECT_EQ(s().AviaoMovimento.p, c.pAtEnd);
  EXPECT_EQ(signals.framesSeen[3], c.tooManyCharges);
}

INSTANTIATE_TEST_SUITE_P(Tracks, TooManyFailedTest, ::testing::ValuesIn(kTooMany),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace racetest
