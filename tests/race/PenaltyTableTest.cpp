// The course's penalty table, judged over real exits of plain and manoeuvre pylon
// volumes: the seconds, the failed-manoeuvre count, the pending flag, the one-frame
// signals with their flash texts, and an armed gate group closed by a skip charge.
#include <array>
#include <ostream>

#include "gates/PylonTeste.hpp"
#include "race/RaceFixture.hpp"
#include "race/SignalRecorder.hpp"

namespace racetest {
namespace {

enum class Volume { Correct, WrongSide, WrongLane };

struct PenaltyCase {
  const char* name;
  const char* gate;  // Porta1: a plain pylon at x = 300; Loop1: a loop pylon at x = 900
  Volume volume;
  bool pending;
  int pBefore;
  int ponto;
  int p;
  std::array<bool, 5> signals;  // penalidade1 .. penalidade5
  bool pendingAfter;
  bool armedGroupClosed;
};

std::ostream& operator<<(std::ostream& os, const PenaltyCase& c) { return os << c.name; }

constexpr std::array<bool, 5> kNone{false, false, false, false, false};
constexpr std::array<bool, 5> kSide{true, false, false, false, false};
constexpr std::array<bool, 5> kLane{false, true, false, false, false};
constexpr std::array<bool, 5> kSkip{false, false, true, false, false};
constexpr std::array<bool, 5> kSideSkip{true, false, true, false, false};
constexpr std::array<bool, 5> kLaneSkip{false, true, true, false, false};
constexpr std::array<bool, 5> kLaneSkipTooMany{false, true, true, true, false};
constexpr std::array<bool, 5> kWrongManoeuvre{false, false, false, false, true};

// A wrong volume of the loop pylon also counts a failed manoeuvre (the gate's own
// rule) and clears the pending flag; the aeroplane charges its 3 s either way.
const PenaltyCase kCases[] = {
    {"PlainCorrect", "Porta1", Volume::Correct, false, 0, 0, 0, kNone, false, false},
    {"PlainCorrectWhilePending", "Porta1", Volume::Correct, true, 0, 3, 1, kSkip, false, true},
    {"PlainWrongSide", "Porta1", Volume::WrongSide, false, 0, 1, 0, kSide, false, false},
    {"PlainWrongSideWhilePending", "Porta1", Volume::WrongSide, true, 0, 4, 1, kSideSkip, false, true},
    {"PlainWrongLane", "Porta1", Volume::WrongLane, false, 0, 2, 0, kLane, false, false},
    {"PlainWrongLaneWhilePending", "Porta1", Volume::WrongLane, true, 0, 5, 1, kLaneSkip, false, true},
    {"PlainWrongLaneWhilePendingReachesTooMany", "Porta1", Volume::WrongLane, true, 1, 15, 0, kLaneSkipTooMany,
     false, true},
    {"ManoeuvreCorrect", "Loop1", Volume::Correct, false, 0, 0, 0, kNone, false, false},
    {"ManoeuvreCorrectWhilePending", "Loop1", Volume::Correct, true, 0, 0, 0, kNone, true, false},
    {"ManoeuvreWrongSide", "Loop1", Volume::WrongSide, false, 0, 3, 1, kWrongManoeuvre, false, false},
    {"ManoeuvreWrongSideWhilePending", "Loop1", Volume::WrongSide, true, 0, 3, 1, kWrongManoeuvre, false, false},
    {"ManoeuvreWrongLane", "Loop1", Volume::WrongLane, false, 0, 3, 1, kWrongManoeuvre, false, false},
    {"ManoeuvreWrongLaneWhilePending", "Loop1", Volume::WrongLane, true, 0, 3, 1, kWrongManoeuvre, false, false},
};

class PenaltyTableTest : public RaceFixture, public ::testing::WithParamInterface<PenaltyCase> {};

TEST_P(PenaltyTableTest, LeavingAGateVolume) {
  const PenaltyCase& c = GetParam();
  const bool plain = std::string(c.gate) == "Porta1";
  auto& recorder = object("Canvas").addComponent<SignalRecorder>();
  // The figure eight ahead stands for a manoeuvre armed elsewhere on the course.
  auto& armed = *object("Oito1").getComponent<gates::PylonTeste>();
  if (!plain) {
    hide("Porta1");
    hide("Porta2");
  }
  startRace();
  // Low over the water passes the pylon on the right side, high over it on the wrong
  // side, and the other lane is the wrong lane.
  moveTo(c.volume == Volume::WrongSide ? 200.0f : 40.0f, c.volume == Volume::WrongLane ? 0.0f : 250.0f);
  s().PylonManobra8Script.passouEmbaixo = c.pending;
  s().AviaoMovimento.p = c.pBefore;
  armed.setTeste(true);

  flyPast(plain ? 320.0f : 920.0f);

  const auto& a = s().AviaoMovimento;
  EXPECT_EQ(a.ponto, c.ponto);
  EXPECT_EQ(a.p, c.p);
  EXPECT_EQ(s().PylonManobra8Script.passouEmbaixo, c.pendingAfter);
  const char* flashes[] = {"Canvas/Altura", "Canvas/Lane", "Canvas/ManobraPulou", "Canvas/ManobraPulouTodas",
                           "Canvas/ManobraErrou"};
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(recorder.framesSeen[i], c.signals[i] ? 1 : 0) << "penalidade" << i + 1;
    EXPECT_EQ(text(flashes[i]).enabled(), c.signals[i]) << flashes[i];
  }
  EXPECT_EQ(armed.teste(), !c.armedGroupClosed);
  EXPECT_EQ(object("Oito1/Pilao8/Certo").activeSelf(), !c.armedGroupClosed);
  EXPECT_EQ(object("Oito1/Pilao8/Errado").activeSelf(), !c.armedGroupClosed);
}

INSTANTIATE_TEST_SUITE_P(Course, PenaltyTableTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace racetest
