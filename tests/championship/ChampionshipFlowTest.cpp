/*
 * Plays whole championships through the real scenes, from the main menu through races and result
 * panels to the standings table, and checks the save written after each track. playTrack() is the
 * core: it starts on a standings table, runs the races that a Plan calls for and ends on the next
 * table, so calls can be chained. The later fixture leaves a track halfway and checks what the
 * shared flags do to the next load or new championship. Helpers read names, times and backgrounds
 * from the panels, while s() gives the state behind them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "frontend/GameFlowFixture.hpp"
#include "save/SaveCodec.hpp"
#include "save/SaveFile.hpp"
#include "save/SaveFixtures.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Sprite.hpp"
#include "platform/ui/Text.hpp"

namespace {

// Below every computer pilot's time (no draw goes under 24000 ms): the player wins
// every pair and the final.
constexpr std::int32_t kFast = 20000;
// Above every computer pilot's time: the player loses his pair and is no best loser.
constexpr std::int32_t kSlow = 50000;

// Where the player goes out on a track. Champion wins all four races, OutInRound14ByDnf is
// disqualified in spite of a fast time, and OutInRound8 loses his pair with kSlow.
enum class Plan { Champion, OutInRound14ByDnf, OutInRound8 };

// Points each track hands out: 2+1 to the Round-of-14 losers, 6+5+4+3 to the
// Round-of-8 losers and 15+12+9+7 to the finalists, whoever goes out where.
constexpr std::int32_t kPointsPerTrack = 64;

// The helpers stop at the first failed ASSERT but cannot stop the test that called them, so tests
// look at HasFatalFailure() after a run of playTrack() calls.
class ChampionshipFlowTest : public flowtest::GameFlowFixture {
 protected:
  static constexpr const char* kPlayer = "Ace Pilot";

  // Ends on the pre-championship table, which is the state playTrack() expects for track 1.
  void startNewChampionship() {
    openScene("Inicio");
    typeName(kPlayer);
    tap("Canvas/PilotoM");
    tap("Canvas/Iniciar");
    waitForScene("Resultados");
  }

  // Children are addressed by position: in the line-up and result slots, child 1 holds the pilot's
  // name and child 2 the time, which is empty in a line-up.
  std::string slotText(const std::string& slot, std::size_t child) const {
    return object(slot).children()[child]->getComponent<plat::Text>()->text;
  }
  // A slot without a sprite gives an empty name, which counts as not "perdeu" in the tally of
  // playTrack().
  std::string slotBackground(const std::string& slot) const {
    const plat::Sprite* sprite = component<plat::Image>(slot).sprite;
    return sprite != nullptr ? sprite->name : "";
  }
  // The slot of the panel that shows the player.
  std::string playerSlot(const std::string& panel, int slots) const {
    // Slots are numbered from 0, so a panel of 8 is searched from S00 to S07. An empty path means
    // that the player is not on the panel.
    for (int i = 0; i < slots; ++i) {
      const std::string path = fmt("Canvas/" + panel + "/S", i);
      if (slotText(path, 1) == kPlayer) return path;
    }
    return "";
  }
  // Pads to the two digits used in the object names: 7 becomes "07" and 12 stays "12".
  static std::string fmt(const std::string& prefix, int i) { return prefix + (i < 10 ? "0" : "") + std::to_string(i); }

  // From a standings table whose next press leads to this track's Qualify race
  // through to the table of this track, checking each panel on the way.
  void playTrack(int track, Plan plan) {
    // The panel must be the standings table on entry. The press that leaves it also moves on to
    // this track, so fase is checked only once the race scene is up.
    SCOPED_TRACE("track " + std::to_string(track));
    ASSERT_EQ(panels(), "pT");
    pressContinue();
    waitForScene("AirRace");
    EXPECT_EQ(s().ResultadosScript.fase, track);

    // This is the Qualify. kFast is below every computer time, which puts the player at position 0
    // of the line-up that follows.
    finishRace(kFast);
    ASSERT_EQ(panels(), "pR14") << "the Round-of-14 line-up";
    EXPECT_TRUE(s().ResultadosScript.round14);
    EXPECT_EQ(slotText("Canvas/pR14/S00", 1), kPlayer) << "the fastest qualifier takes position 0";
    for (int i = 0; i < 14; ++i) EXPECT_EQ(slotText(fmt("Canvas/pR14/S", i), 2), "") << "a line-up shows no times";

    pressContinue();
    waitForScene("AirRace");
    // The disqualified player flies the same fast time as in the other plans, so only the DNF can
    // make him lose his pair.
    const bool outIn14 = plan == Plan::OutInRound14ByDnf;
    finishRace(kFast, outIn14);
    ASSERT_EQ(panels(), "pR14") << "the Round-of-14 result";
    EXPECT_EQ(slotText("Canvas/pR14/S00", 2), outIn14 ? "DNF" : "00:20.000ms");
    EXPECT_EQ(slotBackground("Canvas/pR14/S00"), outIn14 ? "perdeu" : "ganhou");
    // The disqualification must be cleared by the time the result is on screen, even after a DNF,
    // or it would carry over into the next race.
    EXPECT_FALSE(s().AviaoMovimento.desq);
    // Seven of the 14 pilots lose their pair and one of them is kept as best loser, so six slots
    // show "perdeu" and 14 - 6 = 8 remain.
    int through = 0;
    for (int i = 0; i < 14; ++i) through += slotBackground(fmt("Canvas/pR14/S", i)) != "perdeu";
    EXPECT_EQ(through, 8) << "seven pair winners and the best loser";

    // A player who is out skips the panels of the later rounds: the next press, further down,
    // leads from the result he lost straight to the standings table. Only the champion's path
    // passes the final ranking.
    if (!outIn14) {
      pressContinue();
      ASSERT_EQ(panels(), "pR8") << "the Round-of-8 line-up";
      EXPECT_TRUE(s().ResultadosScript.round8);
      pressContinue();
      waitForScene("AirRace");
      const bool outIn8 = plan == Plan::OutInRound8;
      finishRace(outIn8 ? kSlow : kFast);
      ASSERT_EQ(panels(), "pR8") << "the Round-of-8 result";
      EXPECT_EQ(slotBackground(playerSlot("pR8", 8)), outIn8 ? "perdeu" : "ganhou");

      if (!outIn8) {
        pressContinue();
        ASSERT_EQ(panels(), "pR4") << "the Final-4 line-up";
        EXPECT_TRUE(s().ResultadosScript.round4);
        pressContinue();
        waitForScene("AirRace");
        finishRace(kFast);
        ASSERT_EQ(panels(), "pR4") << "the Final-4 result";
        EXPECT_EQ(slotText(playerSlot("pR4", 4), 2), "00:20.000ms");
        pressContinue();
        ASSERT_EQ(panels(), "pRR") << "the final ranking";
        EXPECT_EQ(slotText("Canvas/pRR/S00", 1), kPlayer);
      }
    }

    // The file is read before the press that brings up the table, so the comparison afterwards
    // proves that this press wrote it. On the first track there may be no file yet, and an empty
    // byte list stands for that.
    const auto before = std::filesystem::exists(savePath()) ? savetest::readBytes(savePath().string())
                                                            : std::vector<std::uint8_t>{};
    pressContinue();
    ASSERT_EQ(panels(), "pT") << "the standings table";
    ASSERT_NE(savetest::readBytes(savePath().string()), before) << "the table was not saved";
    checkSaveOfTrack(track, plan);
  }

  // Points the player earns on one track under each plan. The final -1 belongs to no plan and
  // matches no award.
  static std::int32_t pointsFor(Plan plan) {
    switch (plan) {
      case Plan::Champion: return 15;
      case Plan::OutInRound14ByDnf: return 0;  // the slowest of the six beaten pilots
      case Plan::OutInRound8: return 3;        // the slowest of the four beaten pilots
    }
    return -1;
  }

  void checkSaveOfTrack(int track, Plan plan) {
    // The award table piT holds this track alone, while pi holds the standings with the points of
    // each track so far, so the player's award is looked up in pi by track number.
    save::Data saved = savedRecord();
    EXPECT_EQ(saved.fase, track);
    ASSERT_TRUE(saved.pi && saved.piT);
    EXPECT_EQ(saved.pi->size(), 14u);
    EXPECT_EQ(saved.piT->size(), 14u) << "every pilot gets one award a track, saved before the table is emptied";
    std::int32_t handedOut = 0;
    // The awards add up to 3 for the Round of 14, 18 for the Round of 8 and 43 for the final, 64
    // in all. A pilot left out or paid twice would normally show here.
    for (const auto& [nome, pontos] : *saved.piT) handedOut += pontos;
    EXPECT_EQ(handedOut, kPointsPerTrack);
    state::Pilotos* player = saved.pi->find(kPlayer);
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(*player->pontosDaFase(track), pointsFor(plan));
    EXPECT_EQ(saved.nome, state::Text(kPlayer));
    EXPECT_EQ(saved.sexo, state::Text("PlayerM"));
  }

  // Finds a text by its object's name among the children of a table row. The loop body runs at
  // most once, because it breaks after the first pass; "?" means that the row has no text of that
  // name.
  std::string rowText(int row, const std::string& name) const {
    for (plat::GameObject* o = &object(fmt("Canvas/pT/Linha", row)); o != nullptr;) {
      std::vector<plat::Text*> texts;
      o->getComponentsInChildren<plat::Text>(texts);
      for (plat::Text* t : texts)
        if (t->gameObject().name() == name) return t->text;
      break;
    }
    return "?";
  }
  // Table rows count from 1 to 14, unlike the panel slots, which start at 0. The result is -1 when
  // the player is in no row.
  int playerRow() const {
    for (int r = 1; r <= 14; ++r)
      if (rowText(r, "Nome") == kPlayer) return r;
    return -1;
  }
};

// Runs all eight tracks with two early exits, then returns to the menu and loads the finished save
// in a fresh program.
TEST_F(ChampionshipFlowTest, AWholeChampionshipRunsThroughTheResultsScreenAndEndsInTheMainMenu) {
  startNewChampionship();
  ASSERT_EQ(panels(), "pT") << "the pre-championship table";
  EXPECT_EQ(rowText(1, "Nome"), "Novák");
  EXPECT_EQ(rowText(13, "Nome"), "González");
  EXPECT_EQ(rowText(14, "Nome"), kPlayer);
  for (int r = 1; r <= 14; ++r) EXPECT_EQ(rowText(r, "Total"), "0");
  EXPECT_FALSE(std::filesystem::exists(savePath())) << "a new championship does not touch the save file";

  // The player goes out on track 2 with 0 points and on track 3 with 3, and wins the other six.
  const std::vector<Plan> plans = {Plan::Champion, Plan::OutInRound14ByDnf, Plan::OutInRound8, Plan::Champion,
                                   Plan::Champion, Plan::Champion, Plan::Champion, Plan::Champion};
  ads->outcome = plat::ShowResult::Finished;
  for (int track = 1; track <= 8; ++track) {
    // Every third advance offers the video: the ones to tracks 4 and 7.
    if (track == 7) ads->outcome = plat::ShowResult::Skipped;
    playTrack(track, plans[static_cast<std::size_t>(track - 1)]);
    // The count is cumulative: none up to track 3, one from track 4 and two from track 7. The
    // second video is skipped, and the championship must go on all the same.
    const std::size_t offers = track >= 7 ? 2 : (track >= 4 ? 1 : 0);
    EXPECT_EQ(ads->shown.size(), offers) << "after track " << track;
    if (HasFatalFailure()) return;
  }
  EXPECT_EQ(ads->shown, (std::vector<std::string>{"rewardedVideo", "rewardedVideo"}));

  const int row = playerRow();
  // Stops here when the player is missing, since the lookups below need a real row number.
  ASSERT_GT(row, 0);
  EXPECT_EQ(rowText(row, "ponto1"), "15");
  EXPECT_EQ(rowText(row, "ponto2"), "0");
  EXPECT_EQ(rowText(row, "ponto3"), "3");
  // Six wins at 15 points, 0 for the DNF and 3 for the Round of 8 give 93.
  EXPECT_EQ(rowText(row, "Total"), "93");
  const auto& standings = *s().ResultadosScript.pilotosResultado;
  std::int32_t all = 0;
  for (const auto& [nome, p] : standings) all += p.pTotal;
  // Over eight tracks the standings must hold 8 * 64 = 512 points, whoever won them.
  EXPECT_EQ(all, 8 * kPointsPerTrack);
  for (int r = 1; r < 14; ++r)
    EXPECT_GE(std::stoi(rowText(r, "Total")), std::stoi(rowText(r + 1, "Total"))) << "the table ranks by total";

  pressContinue();
  waitForScene("Inicio");
  // Leaving the last table must not advance the track past 8, and the end-of-championship flag
  // must be down again.
  EXPECT_EQ(s().ResultadosScript.fase, 8);
  EXPECT_FALSE(s().ResultadosScript.gameOver);

  // The finished championship's save, continued in a fresh program: its table, not
  // saved again, and the next press returns to the menu.
  const std::vector<std::uint8_t> saveOfTrack8 = savetest::readBytes(savePath().string());
  // The bytes were copied before the restart, so the comparison at the end shows that neither
  // loading nor leaving the table wrote the file.
  startProgram(23);
  openScene("Inicio");
  ASSERT_TRUE(component<plat::Button>("Canvas/Load").interactable());
  tap("Canvas/Load");
  waitForScene("Resultados");
  EXPECT_EQ(panels(), "pT");
  EXPECT_EQ(rowText(playerRow(), "Total"), "93");
  // Loading a save of track 8 raises gameOver, and the next press then goes to the menu instead of
  // to another race.
  EXPECT_TRUE(s().ResultadosScript.gameOver);
  pressContinue();
  waitForScene("Inicio");
  EXPECT_EQ(savetest::readBytes(savePath().string()), saveOfTrack8);
  EXPECT_EQ(s().ResultadosScript.fase, 8);
}

// Leaves a track in the middle and stays in the same program, so the shared flags of the abandoned
// rounds are still set when the next championship is loaded or started.
class LeftoverFlagsTest : public ChampionshipFlowTest {
 protected:
  // From the pre-championship table through the Round of 8, the player through:
  // the Final-4 line-up is pending.
  void reachRound8Result() {
    // Three fast races are flown: the Qualify, the Round of 14 and the Round of 8. The first press
    // after a line-up starts a race, while the press after the Round-of-14 result only brings the
    // next line-up.
    ASSERT_EQ(panels(), "pT");
    pressContinue();
    waitForScene("AirRace");
    finishRace(kFast);
    pressContinue();
    waitForScene("AirRace");
    finishRace(kFast);
    pressContinue();
    ASSERT_EQ(panels(), "pR8");
    pressContinue();
    waitForScene("AirRace");
    finishRace(kFast);
    ASSERT_EQ(panels(), "pR8");
    // This pending flag is what the tests below depend on; without it there would be nothing left
    // over to check.
    ASSERT_TRUE(s().ResultadosScript.panelRound4);
  }
};

// The finished save is loaded while the Final 4 of an abandoned track is still pending. No
// startProgram() comes in between, as it would hide the leftovers.
TEST_F(LeftoverFlagsTest, ASavedChampionshipContinuedAfterAnAbandonedTrackShowsOnlyItsTable) {
  startNewChampionship();
  for (int track = 1; track <= 8; ++track) playTrack(track, Plan::Champion);
  if (HasFatalFailure()) return;
  pressContinue();
  waitForScene("Inicio");
  // Kept for comparison: after the abandoned run, the load and the return to the menu, the save
  // must still hold this record.
  const save::Data saved = savedRecord();

  startNewChampionship();
  reachRound8Result();
  tap("Canvas/Voltar");
  waitForScene("Inicio");
  tap("Canvas/Load");
  waitForScene("Resultados");

  EXPECT_EQ(panels(), "pT") << "the saved table alone, no line-up of the abandoned track over it";
  EXPECT_EQ(s().ResultadosScript.pilotosTabela, saved.piT) << "the saved track's points, no award of the abandoned track";
  // Eight wins at 15 points give 120, with nothing added from the abandoned track.
  EXPECT_EQ(rowText(playerRow(), "Total"), "120");
  EXPECT_FALSE(s().ResultadosScript.panelRound4 || s().ResultadosScript.panelFinal || s().ResultadosScript.round4);
  pressContinue();
  waitForScene("Inicio");
  EXPECT_EQ(savedRecord(), saved);

  // Back from the finished championship's table leaves its end pending; a new
  // championship's first press still goes to its Qualify race.
  tap("Canvas/Load");
  waitForScene("Resultados");
  ASSERT_TRUE(s().ResultadosScript.gameOver);
  tap("Canvas/Voltar");
  waitForScene("Inicio");
  startNewChampionship();
  pressContinue();
  waitForScene("AirRace");
  EXPECT_EQ(s().ResultadosScript.fase, 1);
}

// Back at the Final-4 line-up of track 2, then the saved track 1 continued: its
// opening flies the abandoned Final 4 into the table it has just emptied, and the
// table that follows saves the four finalists alone. The game wrote that file, so
// it loads, and the results screen shows what it holds.
TEST_F(LeftoverFlagsTest, TheSaveWrittenAfterAnAbandonedFinal4LoadsAndShows) {
  // Track 1 is completed so that a save exists, and track 2 is then left one step further on than
  // in the other tests, with the Final-4 line-up already shown.
  startNewChampionship();
  playTrack(1, Plan::Champion);
  reachRound8Result();
  pressContinue();
  ASSERT_EQ(panels(), "pR4") << "the Final-4 line-up of track 2";
  tap("Canvas/Voltar");
  waitForScene("Inicio");
  tap("Canvas/Load");
  // No press is made between the load and this race: the results screen's opening moves on by
  // itself, so the test waits for the race scene directly.
  waitForScene("AirRace");
  finishRace(kFast);
  // The opening showed the abandoned Final 4's result behind the loading screen,
  // and the race was the next track's Qualify; its line-up's continue brings the
  // final ranking on the way to the next race, and that race's continue the table.
  ASSERT_EQ(panels(), "pR14");
  pressContinue();
  ASSERT_EQ(panels(), "pRR");
  waitForScene("AirRace");
  finishRace(kFast);
  pressContinue();
  ASSERT_EQ(panels(), "pT");
  const save::Data saved = savedRecord();
  ASSERT_TRUE(saved.pi && saved.piT);
  EXPECT_EQ(saved.piT->size(), 4u) << "the path no longer writes this file? then this test no longer follows it";

  // Checks the file on its own first, so that a rejected save is told apart from a table that is
  // shown wrongly.
  const save::SaveCheck check = save::checkSaveFile(savePath().string());
  EXPECT_EQ(check.outcome, save::LoadOutcome::Loaded) << check.error;
  startProgram(31);
  openScene("Inicio");
  ASSERT_TRUE(component<plat::Button>("Canvas/Load").interactable());
  tap("Canvas/Load");
  waitForScene("Resultados");
  ASSERT_EQ(panels(), "pT") << "the loaded table";
  const std::size_t records = saved.pi->size();
  for (int r = 1; r <= 14; ++r) {
    // Rows are filled from the top, one for each record. A row past the last record must be
    // hidden, not shown empty.
    const bool holdsARecord = static_cast<std::size_t>(r) <= records;
    EXPECT_EQ(shown(fmt("Canvas/pT/Linha", r)), holdsARecord) << "row " << r;
    if (holdsARecord) {
      EXPECT_NE(saved.pi->find(rowText(r, "Nome")), nullptr) << "row " << r;
    }
  }
  pressContinue();
  waitForScene("AirRace");
  EXPECT_EQ(s().ResultadosScript.fase, saved.fase + 1);
}

// Writes a save by hand with three computer pilots and the player, so the short table is tested
// without the long path that leads to one in play.
TEST_F(LeftoverFlagsTest, ALoadedTableOfFewerPilotsShowsTheirRowsAlone) {
  save::Data four = savetest::fullChampionship();
  four.fase = 3;
  plat::OrderedMap<std::string, state::Pilotos> standings;
  for (const char* n : {"Sato", "Jones", "Dubois"}) standings.add(n, *four.pi->find(n));
  standings.add(*four.nome, *four.pi->find(*four.nome));
  four.pi = standings;
  // The award table is present but empty, which is not the same as absent.
  four.piT.emplace();
  savetest::writeBytes(savePath().string(), save::encodeSave(four).bytes);

  openScene("Inicio");
  tap("Canvas/Load");
  waitForScene("Resultados");
  ASSERT_EQ(panels(), "pT");
  std::vector<std::string> names;
  for (int r = 1; r <= 14; ++r) {
    if (shown(fmt("Canvas/pT/Linha", r))) names.push_back(rowText(r, "Nome"));
    EXPECT_EQ(shown(fmt("Canvas/pT/Linha", r)), r <= 4) << "row " << r;
  }
  // Both lists are sorted because the test is about which pilots appear, not about their ranking.
  std::sort(names.begin(), names.end());
  std::vector<std::string> expected = {"Dubois", "Jones", "Sato", *four.nome};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(names, expected);
  pressContinue();
  waitForScene("AirRace");
  EXPECT_EQ(s().ResultadosScript.fase, 4);
}

// Same leftovers as in the load test, but followed by a new championship. A stale round4 would
// turn its first race into a Final 4 instead of the Qualify.
TEST_F(LeftoverFlagsTest, ANewChampionshipStartedAfterAnAbandonedTrackBeginsWithItsQualify) {
  startNewChampionship();
  reachRound8Result();
  tap("Canvas/Voltar");
  waitForScene("Inicio");

  startNewChampionship();
  ASSERT_EQ(panels(), "pT");
  pressContinue();
  waitForScene("AirRace");
  EXPECT_FALSE(s().ResultadosScript.round4) << "the Qualify is the next race, not a Final 4";
  finishRace(kFast);
  EXPECT_EQ(panels(), "pR14") << "the Round-of-14 line-up of the new championship";
  EXPECT_TRUE(s().ResultadosScript.round14);
  EXPECT_EQ(s().ResultadosScript.fase, 1);
}

}  // namespace

namespace {

TEST_F(ChampionshipFlowTest, TheSaveOfTrack3ContinuesInAFreshProgramWithTrack4) {
  startNewChampionship();
  playTrack(1, Plan::Champion);
  playTrack(2, Plan::OutInRound14ByDnf);
  playTrack(3, Plan::OutInRound8);
  if (HasFatalFailure()) return;
  // Two advances have been counted, to tracks 2 and 3, so in the same program the next one would
  // offer the video. The fresh program below must not.
  EXPECT_EQ(s().ResultadosScript.cAnuncio, 2);
  const std::vector<std::uint8_t> saveOfTrack3 = savetest::readBytes(savePath().string());

  startProgram(29);
  openScene("Inicio");
  ASSERT_TRUE(component<plat::Button>("Canvas/Load").interactable());
  tap("Canvas/Load");
  waitForScene("Resultados");
  EXPECT_EQ(panels(), "pT") << "the saved track's table";
  // The three plans bring 15 + 0 + 3 = 18 points.
  EXPECT_EQ(rowText(playerRow(), "Total"), "18");
  EXPECT_EQ(rowText(playerRow(), "ponto3"), "3");
  EXPECT_EQ(savetest::readBytes(savePath().string()), saveOfTrack3) << "the loaded table is not saved again";
  EXPECT_TRUE(s().ResultadosScript.novoRound);

  pressContinue();
  waitForScene("AirRace");
  EXPECT_TRUE(ads->shown.empty()) << "continuing starts the count of advances afresh";
  EXPECT_EQ(s().ResultadosScript.fase, 4);
  // The lower bound of the computer times follows the track: track 4 starts at 25000 ms, and the
  // draws checked below run from there up to 32000.
  EXPECT_EQ(s().ResultadosScript.tempoMin, 25000);

  finishRace(kFast);
  ASSERT_EQ(panels(), "pR14") << "track 4's Round-of-14 line-up";
  for (const auto& [tempo, nome] : *s().ResultadosScript.pilotos) {
    // The player's 20000 ms lies below the range on purpose and is left out of the check.
    if (nome == state::Text(kPlayer)) continue;
    EXPECT_GE(tempo, 25000);
    EXPECT_LT(tempo, 32001);
  }
}

}  // namespace
