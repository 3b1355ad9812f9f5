#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <vector>

#include "autopilot/ChampionshipPlay.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/ui/Text.hpp"

namespace autopilottest {
namespace {

using autopilot::ChampionshipDriver;
using autopilot::Profile;

constexpr const char* kPlayer = "Ace";
// Every track hands out 2+1 to the Round-of-14 losers, 6+5+4+3 to the Round-of-8
// losers and 15+12+9+7 to the finalists.
constexpr std::int32_t kPointsPerTrack = 64;

class ChampionshipDriveTest : public ChampionshipPlay {
 protected:
  // The save written with the table of `track`: that track, every pilot's record,
  // and the track's awards before the table is emptied, as the screen holds them.
  void checkSaveOfTrack(int track) {
    SCOPED_TRACE("the save of track " + std::to_string(track));
    const save::Data saved = savedRecord();
    EXPECT_EQ(saved.fase, track);
    EXPECT_EQ(saved.nome, state::Text(kPlayer));
    EXPECT_EQ(saved.sexo, state::Text("PlayerM"));
    ASSERT_TRUE(saved.pi && saved.piT);
    EXPECT_EQ(saved.pi->size(), 14u);
    std::int32_t handedOut = 0;
    for (const auto& [nome, pontos] : *saved.piT) handedOut += pontos;
    EXPECT_EQ(handedOut, kPointsPerTrack);
    EXPECT_EQ(saved.pi, s().ResultadosScript.pilotosResultado);
    std::int32_t all = 0;
    for (const auto& [nome, p] : *saved.pi) all += p.pTotal;
    EXPECT_EQ(all, track * kPointsPerTrack);
    ASSERT_NE(saved.pi->find(kPlayer), nullptr);
  }

  // Drives until the table of `lastTrack` (or the end), checking each track's save.
  void playTablesUpTo(ChampionshipDriver& driver, int lastTrack, int& checked) {
    play(driver, [&] {
      if (driver.lastTable() != 0 && driver.lastTable() != checked) {
        EXPECT_EQ(driver.lastTable(), checked + 1) << "a track's table went by unseen";
        checked = driver.lastTable();
        checkSaveOfTrack(checked);
      }
      return checked == lastTrack || driver.finished();
    });
  }
};

// Tracks 1 and 5 flown clean, the others straight into the water; after track 3's
// table the program starts afresh and the main menu's "Load" continues the save.
TEST_F(ChampionshipDriveTest, AWholeChampionshipFromTheMainMenuBackToItContinuedMidway) {
  const std::vector<int> flown = {1, 5};
  int checked = 0;
  ChampionshipDriver first({Profile::Clean, kPlayer, flown}, collect());
  playTablesUpTo(first, 3, checked);
  ASSERT_EQ(checked, 3);
  const save::Data saveOfTrack3 = savedRecord();
  EXPECT_TRUE(said("Track 2 not chosen: flown into the water"));
  EXPECT_TRUE(saidSomethingStartingWith("Track 1 Qualify race: 00:")) << "track 1 was flown to the finish";
  EXPECT_FALSE(saidSomethingStartingWith("Track 2 Qualify race")) << "a track not chosen is not told race by race";
  EXPECT_TRUE(saidSomethingStartingWith("Track 3 standings: Ace "));

  startProgram(19);
  lines.clear();
  ChampionshipDriver second({Profile::Clean, kPlayer, flown, true}, collect());
  playTablesUpTo(second, 8, checked);
  ASSERT_EQ(checked, 8);
  // The first race after the load is track 4's Qualify; the loaded tracks stand.
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front(), "Track 4 not chosen: flown into the water");
  const save::Data saveOfTrack8 = savedRecord();
  for (const auto& [nome, before] : *saveOfTrack3.pi) {
    const state::Pilotos* after = saveOfTrack8.pi->find(nome);
    ASSERT_NE(after, nullptr) << nome;
    EXPECT_EQ(after->p1, before.p1);
    EXPECT_EQ(after->p3, before.p3);
  }
  EXPECT_TRUE(saidSomethingStartingWith("Track 5 Round of 14 result: 00:"));
  EXPECT_TRUE(saidSomethingStartingWith("Final standings: 14. "));

  play(second, [&] { return second.finished(); });
  EXPECT_EQ(activeScene(), "Inicio");
  EXPECT_EQ(s().ResultadosScript.fase, 8);
  EXPECT_EQ(savedRecord(), saveOfTrack8) << "nothing is saved after the last table";
}

std::vector<std::string> textsOnShow(plat::Engine& engine) {
  std::vector<std::string> out;
  for (plat::GameObject* root : engine.world().roots()) {
    std::vector<plat::Text*> texts;
    root->getComponentsInChildren<plat::Text>(texts);
    for (const plat::Text* t : texts)
      if (t->gameObject().activeInHierarchy() && t->enabled()) out.push_back(t->text);
  }
  return out;
}

struct DnfCase {
  Profile profile;
  int track;
};

class DidNotFinishTest : public ChampionshipPlay, public ::testing::WithParamInterface<DnfCase> {};

// Two runs that do not finish, on the chosen track's Qualify and Round of 14: the
// race says "Did Not Finished", and the Round-of-14 result shows "DNF" in the
// player's slot, the slowest of the round, out.
TEST_P(DidNotFinishTest, TheRaceSaysDidNotFinishedAndTheResultShowsDnf) {
  const DnfCase c = GetParam();
  ChampionshipDriver driver({c.profile, kPlayer, {c.track}}, collect());
  int racesEnded = 0;
  bool sawTheRaceText = false;
  play(driver, [&] {
    if (activeScene() == "AirRace" && s().ResultadosScript.fase == c.track && s().AviaoMovimento.gameOver) {
      const auto texts = textsOnShow(*engine);
      sawTheRaceText = sawTheRaceText || std::find(texts.begin(), texts.end(), "Did Not Finished") != texts.end();
    }
    racesEnded = static_cast<int>(std::count_if(lines.begin(), lines.end(), [](const std::string& l) {
      return l.find(" race: Did Not Finished at ") != std::string::npos;
    }));
    return saidSomethingStartingWith("Track " + std::to_string(c.track) + " Round of 14 result");
  });
  EXPECT_TRUE(sawTheRaceText);
  EXPECT_EQ(racesEnded, 2);
  const std::string prefix = "Track " + std::to_string(c.track) + " ";
  EXPECT_TRUE(said(prefix + "Qualify result: 14th of 14")) << "a did-not-finish Qualify shows in the seeding";
  EXPECT_TRUE(said(prefix + "Round of 14 result: DNF, out"));
  std::string slotTime;
  for (int i = 0; i < 14; ++i) {
    plat::GameObject& slot = *engine->world().findByPath(fmt::format("Canvas/pR14/S{:02}", i));
    if (slot.children()[1]->getComponent<plat::Text>()->text == kPlayer)
      slotTime = slot.children()[2]->getComponent<plat::Text>()->text;
  }
  EXPECT_EQ(slotTime, "DNF");
  EXPECT_FALSE(s().AviaoMovimento.desq) << "the results screen clears it";
}

INSTANTIATE_TEST_SUITE_P(CrashAndWander, DidNotFinishTest,
                         ::testing::Values(DnfCase{Profile::Crash, 1}, DnfCase{Profile::Wander, 2}),
                         [](const ::testing::TestParamInfo<DnfCase>& info) {
                           return std::string(info.param.profile == Profile::Crash ? "CrashIntoTheWater" : "WanderOutOfTheLimits");
                         });

}  // namespace
}  // namespace autopilottest
