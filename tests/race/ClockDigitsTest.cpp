// The clock keeps its own count, rolling its milliseconds over only once they have
// passed 998; what the player sees never has more than three millisecond digits.
#include "presentation/TextTeste.hpp"
#include "race/RaceFixture.hpp"

namespace racetest {
namespace {

using ClockDigitsTest = RaceFixture;

TEST_F(ClockDigitsTest, TheShownMillisecondsStopAt999UntilTheClockRollsOver) {
  startRace();
  auto& a = s().AviaoMovimento;
  auto* texts = object("Canvas").getComponent<presentation::TextTeste>();
  ASSERT_NE(texts, nullptr);
  struct Case {
    float mil;
    const char* shown;
  };
  const Case cases[] = {{0.0f, "Time : 00:07.000 ms"}, {998.9f, "Time : 00:07.998 ms"},
                        {999.2f, "Time : 00:07.999 ms"}, {1016.6f, "Time : 00:07.999 ms"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mil);
    a.sec = 7;
    a.mil = c.mil;
    texts->update();
    EXPECT_EQ(text("Canvas/Tempo/Score").text, c.shown);
    EXPECT_EQ(a.mil, c.mil) << "the clock itself is untouched";
  }
  // The rule itself: past 998 the next tick rolls over into the next second.
  a.mil = 1005.0f;
  engine.frame(kFrame);
  EXPECT_EQ(a.sec, 8);
  EXPECT_LT(a.mil, 20.0f);
}

}  // namespace
}  // namespace racetest
