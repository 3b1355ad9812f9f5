// Continue hands the run's time to the championship; retry flies the race again once
// a rewarded video was watched to its end, from the end panel and from the pause
// panel. A skipped or failed video leaves the race exactly as it was.
#include <ostream>

#include "platform/audio/AudioSource.hpp"
#include "platform/ui/Button.hpp"
#include "support/FakeRewardedVideo.hpp"
#include "race/RaceFixture.hpp"
#include "platform/ads/RewardedVideo.hpp"
#include "platform/core/Owned.hpp"

namespace racetest {
namespace {

// Brings a race to either of the two places where a retry is offered, the end panel or the pause
// panel. Both routes leave the same penalty and pylon values behind, so the tests can tell a reset
// from a run left alone.
class RunEnd : public RaceFixture {
 public:
  // A dive into the water: "Did Not Finished" with 3 penalty seconds standing.
  void crash() {
    startRace();
    // Neither value is what a reset leaves, which is 0 and false.
    s().AviaoMovimento.ponto = 3;
    s().PylonScript.passou = true;
    pitch(20.0f, 1.0f);
    // The dive needs time to reach the water, so this waits for the game-over flag, up to 600
    // frames, instead of counting on a fixed moment.
    ASSERT_TRUE(framesUntil([this] { return s().AviaoMovimento.gameOver; }, 600));
    // The end-of-run panel and its buttons, a second later.
    ASSERT_TRUE(framesUntil([this] { return object("Canvas/Continuar").activeSelf(); }, 120));
    frames(1);
  }
  // The race proper, paused from the pause button, with 3 penalty seconds standing.
  void pauseMidRace() {
    s().AviaoMovimento.tutorialAviao = true;  // a later race: the pause button shows
    startRace();
    s().CameraScript.comecarSom = true;  // the intro is over (the test course has no race camera)
    s().AviaoMovimento.ponto = 3;
    s().PylonScript.passou = true;
    frames(2);
    tap("Canvas/Pause");
    frames(2);
    ASSERT_EQ(engine.time().timeScale(), 0.0f);
  }
  // The reference is taken before ownership moves to the engine, so it is good only while the
  // engine keeps this video. Tests read the list of shown placements through it.
  testsupport::FakeRewardedVideo& installVideo(plat::ShowResult outcome, bool ready = true) {
    auto video = plat::makeOwned<testsupport::FakeRewardedVideo>(outcome, ready);
    testsupport::FakeRewardedVideo& ref = *video;
    engine.setRewardedVideo(std::move(video));
    return ref;
  }
};

using ContinueTest = RunEnd;

TEST_F(ContinueTest, ContinueTurnsTheClockIntoTheTotalTime) {
  crash();
  s().AviaoMovimento.min = 1;
  s().AviaoMovimento.sec = 2;
  // The fraction is cut off, not rounded: 345.9 counts as 345, and the total is 60000 + 2000 + 345
  // = 62345.
  s().AviaoMovimento.mil = 345.9f;
  // Set to true so that the check for false after the tap proves a reset.
  s().CameraScript.comecarSom = true;
  tap("Canvas/Continuar");
  EXPECT_EQ(s().AviaoMovimento.tempoTotal, 60000 + 2 * 1000 + 345);
  EXPECT_EQ(s().Inicio.nomeCena, "Resultados");
  EXPECT_EQ(s().AviaoMovimento.ponto, 0);
  EXPECT_FALSE(s().PylonScript.passou);
  EXPECT_FALSE(s().CameraScript.comecarSom);
  EXPECT_FALSE(s().CameraScript.animCamera);
  EXPECT_FALSE(text("Canvas/CalculoTempo/GameOver1").enabled());
  EXPECT_TRUE(s().AviaoMovimento.desq) << "a run that did not finish stays so";
}

enum class From { EndPanel, PausePanel };

struct RetryCase {
  const char* name;
  From from;
  plat::ShowResult outcome;
};

std::ostream& operator<<(std::ostream& os, const RetryCase& c) { return os << c.name; }

// Pairs both panels with the three outcomes; only Finished may restart the race.
const RetryCase kRetries[] = {
    {"EndPanelFinished", From::EndPanel, plat::ShowResult::Finished},
    {"EndPanelSkipped", From::EndPanel, plat::ShowResult::Skipped},
    {"EndPanelFailed", From::EndPanel, plat::ShowResult::Failed},
    {"PausePanelFinished", From::PausePanel, plat::ShowResult::Finished},
    {"PausePanelSkipped", From::PausePanel, plat::ShowResult::Skipped},
    {"PausePanelFailed", From::PausePanel, plat::ShowResult::Failed},
};

class RetryTest : public RunEnd, public ::testing::WithParamInterface<RetryCase> {};

TEST_P(RetryTest, ARetryNeedsTheWholeVideo) {
  const RetryCase& c = GetParam();
  const bool fromPause = c.from == From::PausePanel;
  if (fromPause) {
    pauseMidRace();
  } else {
    crash();
  }
  testsupport::FakeRewardedVideo& video = installVideo(c.outcome);
  const char* button = fromPause ? "Canvas/PausePanel/ReiniciarPause" : "Canvas/Reiniciar";
  // The video arrives after the panel is already up, so a frame has to pass before the button's
  // state is read.
  engine.frame(kFrame);
  EXPECT_TRUE(object(button).getComponent<plat::Button>()->interactable());
  tap(button);
  frames(2);
  ASSERT_FALSE(video.shown.empty());
  EXPECT_EQ(video.shown.back(), "rewardedVideo");

  // A full video asks for the race scene again and clears what the old run left. Time must run
  // again too, since a retry from the pause panel starts at time scale 0.
  if (c.outcome == plat::ShowResult::Finished) {
    EXPECT_EQ(s().Inicio.nomeCena, "AirRace");
    EXPECT_EQ(engine.time().timeScale(), 1.0f);
    EXPECT_FALSE(s().PauseScript.pausado);
    EXPECT_FALSE(s().AviaoMovimento.desq);
    EXPECT_EQ(s().AviaoMovimento.ponto, 0);
    EXPECT_FALSE(s().PylonScript.passou);
    EXPECT_FALSE(s().CameraScript.comecarSom);
    EXPECT_FALSE(s().CameraScript.animCamera);
    EXPECT_FALSE(text("Canvas/CalculoTempo/GameOver1").enabled());
    return;
  }

  // No scene was asked for, and the penalty of 3 and the pylon flag from the setup still stand.
  EXPECT_FALSE(s().Inicio.nomeCena.has_value());
  EXPECT_EQ(s().AviaoMovimento.ponto, 3);
  EXPECT_TRUE(s().PylonScript.passou);
  EXPECT_TRUE(text("Canvas/CalculoTempo/GameOver1").enabled());
  if (!fromPause) {
    EXPECT_TRUE(s().AviaoMovimento.desq) << "a run that did not finish stays so";
    EXPECT_TRUE(object("Canvas/Continuar").activeSelf());
    EXPECT_TRUE(object("Canvas/Reiniciar").activeSelf());
    EXPECT_EQ(text("Canvas/CalculoTempo/TempoFinal").text, "Did Not Finished");
    return;
  }

  EXPECT_TRUE(s().CameraScript.animCamera);
  EXPECT_TRUE(s().CameraScript.comecarSom);
  EXPECT_EQ(engine.time().timeScale(), 0.0f) << "still paused";
  EXPECT_TRUE(object("Canvas/PausePanel").activeSelf());
  // Resuming must bring back a race that really moves, so clock and position are noted after this
  // tap and compared after some flying.
  tap("Canvas/PausePanel/Retomar");
  const float mil = s().AviaoMovimento.mil;
  const float x = plane().transform().position().x;
  pitch(10.0f, -1.0f);
  // Tests for a difference, not for growth, because the milliseconds start again with each new
  // second.
  EXPECT_NE(s().AviaoMovimento.mil, mil) << "the clock goes on";
  EXPECT_GT(plane().transform().position().x, x);
  // Ten degrees in the negative direction reads as 360 - 10 = 350.
  EXPECT_NEAR(plane().transform().eulerAngles().x, 350.0f, 0.01f) << "the pitch control goes on";
  EXPECT_GT(plane().getComponent<plat::AudioSource>()->currentVolume(), 0.0f) << "the engine comes back";
}

// The names become part of the test names, so they must be unique and hold no spaces or dashes.
INSTANTIATE_TEST_SUITE_P(Videos, RetryTest, ::testing::ValuesIn(kRetries),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RunEnd, WithNoVideoReadyRetryDoesNothing) {
  crash();
  // The outcome would be Finished if the video were shown, so a retry that ignored readiness would
  // restart the race and fail the checks below.
  testsupport::FakeRewardedVideo& video = installVideo(plat::ShowResult::Finished, false);
  engine.frame(kFrame);
  EXPECT_FALSE(object("Canvas/Reiniciar").getComponent<plat::Button>()->interactable());
  tap("Canvas/Reiniciar");
  // Calls the handler directly, past the disabled button, so the handler itself has to refuse when
  // no video is ready.
  aviao().Reiniciar();  // a press that still arrives
  frames(2);
  EXPECT_TRUE(video.shown.empty());
  EXPECT_TRUE(s().AviaoMovimento.desq);
  EXPECT_EQ(s().AviaoMovimento.ponto, 3);
  EXPECT_FALSE(s().Inicio.nomeCena.has_value());
}

}  // namespace
}  // namespace racetest
