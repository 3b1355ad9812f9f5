/*
 * Checks saving and loading through real files, with the shared game state as source and target. A
 * save takes its fields from that state, and a load either replaces them with a sound record or is
 * refused, logs one error and leaves the state alone. Most tests therefore put a known
 * championship in play, load a file and compare the state afterwards. Damage is tried on the
 * bytes, for the decoder, and on the record before encoding, for the game's rules. The state is
 * global to the process, so every test starts and ends with a reset.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

#include <filesystem>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "SaveFixtures.hpp"
#include "save/Data.hpp"
#include "save/SaveCodec.hpp"
#include "save/SaveFile.hpp"
#include "save/SaveRules.hpp"
#include "platform/app/Log.hpp"
#include "state/GameState.hpp"

namespace {

using save::Data;
using save::LoadOutcome;

class SaveFileTest : public ::testing::Test {
 protected:
  void SetUp() override { state::resetToProgramStart(); }
  void TearDown() override { state::resetToProgramStart(); }

  // A championship in play, plus fields the save does not hold, so that a refused
  // load can be seen to have left everything alone.
  static const Data& other() {
    static const Data d = savetest::otherChampionship();
    return d;
  }
  // moveInto consumes its record, so a copy of the shared constant is given away. The three fields
  // set afterwards are not in the save; musica is true at launch, so false here would also betray
  // a load that reset the state before refusing.
  void playOtherChampionship() {
    Data(other()).moveInto(state::shared());
    state::shared().Inicio.carregou = true;
    state::shared().Inicio.musica = false;
    state::shared().ResultadosScript.tempoMin = 25000;
  }
  // Compares the saved fields as one record and the unsaved ones singly, since Data::from does not
  // carry the latter.
  void expectUntouched() const {
    const auto& s = state::shared();
    EXPECT_EQ(Data::from(s), other());
    EXPECT_TRUE(s.Inicio.carregou);
    EXPECT_FALSE(s.Inicio.musica);
    EXPECT_EQ(s.ResultadosScript.tempoMin, 25000);
  }
  // Encodes in memory without applying the game's rules, so tests can produce files that a load
  // must refuse.
  std::vector<std::uint8_t> savedBytes(const Data& d) const {
    auto encoded = save::encodeSave(d);
    EXPECT_TRUE(encoded.ok()) << encoded.error;
    return encoded.bytes;
  }

  savetest::TempDir dir_;
  // Must stay declared after dir_: members are initialised in declaration order, and this one asks
  // the folder for its path.
  std::string path_ = dir_.file("save.dat");
};

TEST_F(SaveFileTest, RoundTripInAFreshLaunchGivesBackEveryFieldInItsOwnPlace) {
  auto& s = state::shared();
  // The fields are set one by one instead of through moveInto, because a mix-up there could be
  // cancelled by the same mix-up in Data::from. The flags alternate so that swapped neighbours
  // show.
  s.ResultadosScript.fase = 6;
  s.ResultadosScript.pilotosResultado = savetest::fullChampionship().pi;
  s.ResultadosScript.pilotosTabela = savetest::fullChampionship().piT;
  s.Inicio.nomeJogador = savetest::fullChampionship().nome;
  s.Inicio.inverterC = false;
  s.Inicio.inverterS = true;
  s.Inicio.sexo = "PlayerM";
  s.AviaoMovimento.tutorialAviao = true;
  s.ResultadosScript.tuto1 = false;
  s.ResultadosScript.tuto2 = true;
  s.ResultadosScript.tuto3 = false;
  ASSERT_TRUE(save::Save(path_));

  // Without this reset the values just set would still be in memory, and a load that did nothing
  // would pass.
  state::resetToProgramStart();
  ASSERT_EQ(save::Load(path_), LoadOutcome::Loaded);
  EXPECT_EQ(s.ResultadosScript.fase, 6);
  EXPECT_EQ(s.ResultadosScript.pilotosResultado, savetest::fullChampionship().pi);
  EXPECT_EQ(s.ResultadosScript.pilotosTabela, savetest::fullChampionship().piT);
  EXPECT_EQ(s.Inicio.nomeJogador, savetest::fullChampionship().nome);
  EXPECT_FALSE(s.Inicio.inverterC);
  EXPECT_TRUE(s.Inicio.inverterS);
  EXPECT_EQ(s.Inicio.sexo, "PlayerM");
  EXPECT_TRUE(s.AviaoMovimento.tutorialAviao);
  EXPECT_FALSE(s.ResultadosScript.tuto1);
  EXPECT_TRUE(s.ResultadosScript.tuto2);
  EXPECT_FALSE(s.ResultadosScript.tuto3);
  // Fields the file does not hold keep their launch values.
  EXPECT_TRUE(s.Inicio.musica);
  EXPECT_FALSE(s.ResultadosScript.pilotos.has_value());

  // The opposite flags, so that no two members can have been swapped unseen.
  savetest::fullChampionship().moveInto(s);
  ASSERT_TRUE(save::Save(path_));
  state::resetToProgramStart();
  ASSERT_EQ(save::Load(path_), LoadOutcome::Loaded);
  EXPECT_EQ(Data::from(s), savetest::fullChampionship());
}

TEST_F(SaveFileTest, AccentedNamesComeBackUnchanged) {
  Data d = savetest::fullChampionship();
  std::move(d).moveInto(state::shared());
  ASSERT_TRUE(save::Save(path_));
  state::resetToProgramStart();
  ASSERT_EQ(save::Load(path_), LoadOutcome::Loaded);
  const auto& pi = *state::shared().ResultadosScript.pilotosResultado;
  // Each name is stored twice, as the map's key and inside the record, and both copies must keep
  // their accents.
  for (const char* name : {"Novák", "García", "González"}) {
    ASSERT_TRUE(pi.contains(name)) << name;
    EXPECT_EQ(pi.find(name)->nome, name);
  }
  // Covers two-, three- and four-byte UTF-8 characters as well as quotation marks.
  EXPECT_EQ(state::shared().Inicio.nomeJogador, "Zé \"Ás\" Ñandú ✈🛩");
}

TEST_F(SaveFileTest, NullTextsAndDictionariesAreStoredAsNullsAndComeBackAsNulls) {
  Data nulls = savetest::fullChampionship();
  nulls.pi.reset();
  nulls.piT.reset();
  nulls.nome.reset();
  nulls.sexo.reset();
  // The standings return here because a null name needs a record to sit in. Null standings are
  // covered by the all-null record below.
  nulls.pi = savetest::fullChampionship().pi;
  nulls.pi->find("Jones")->nome.reset();
  // decodeRecord is used because it does not apply the game's rules: the all-null record has track
  // 0 and no name, which a load would refuse.
  save::DataResult back = save::decodeRecord(savedBytes(nulls));
  ASSERT_TRUE(back.data) << back.error;
  EXPECT_EQ(*back.data, nulls);

  back = save::decodeRecord(savedBytes(savetest::allNull()));
  ASSERT_TRUE(back.data) << back.error;
  EXPECT_EQ(*back.data, savetest::allNull());
}

TEST_F(SaveFileTest, SavingTwiceLeavesOnlyTheSecondRecord) {
  savetest::fullChampionship().moveInto(state::shared());
  ASSERT_TRUE(save::Save(path_));
  playOtherChampionship();  // fewer tracks and a shorter name: a smaller file
  ASSERT_TRUE(save::Save(path_));

  // The second file is shorter, so exact equality also shows that no tail of the first one remains
  // after it.
  EXPECT_EQ(savetest::readBytes(path_), savedBytes(savetest::otherChampionship()));
  std::vector<std::string> files;
  // The folder listing shows that saving leaves no helper file beside the save.
  for (const auto& entry : std::filesystem::directory_iterator(dir_.path())) files.push_back(entry.path().filename());
  EXPECT_EQ(files, std::vector<std::string>{"save.dat"});
}

TEST_F(SaveFileTest, LoadingWithNoFileChangesNothing) {
  playOtherChampionship();
  plat::log::Capture log;
  EXPECT_EQ(save::Load(path_), LoadOutcome::NoFile);
  expectUntouched();
  // Having no save yet is an ordinary state, not an error, so nothing may be logged.
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(SaveFileTest, AFailedSaveLogsAndLeavesTheOldFileWhole) {
  savetest::fullChampionship().moveInto(state::shared());
  ASSERT_TRUE(save::Save(path_));
  const auto before = savetest::readBytes(path_);

  playOtherChampionship();
  plat::log::Capture log;
  {
    // The disk refuses files past 512 bytes: the write fails part way.
    rlimit limit{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limit), 0);
    const rlimit unlimited = limit;
    // Passing the size limit raises SIGXFSZ, which by default ends the process. Ignored, it lets
    // the write return an error that Save can report.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit is lowered. The hard limit stays, so the old value can be restored
    // without privileges; until then the limit holds for every file this process writes.
    limit.rlim_cur = 512;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    EXPECT_FALSE(save::Save(path_));
    ::setrlimit(RLIMIT_FSIZE, &unlimited);
    std::signal(SIGXFSZ, previousHandler);
  }
  EXPECT_EQ(savetest::readBytes(path_), before);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_TRUE(log.lines()[0].error);

  // Stands after the count of log lines, which concerns the first failure alone.
  EXPECT_FALSE(save::Save(dir_.file("no such folder/save.dat")));
}

TEST_F(SaveFileTest, ASaveFileThatIsNotARegularFileIsRefusedAtOnce) {
  // Nobody writes to this pipe, so a plain open for reading would block; the load has to look at
  // the file type first.
  ASSERT_EQ(::mkfifo(path_.c_str(), 0600), 0);
  playOtherChampionship();
  plat::log::Capture log;
  EXPECT_EQ(save::Load(path_), LoadOutcome::Refused);
  expectUntouched();
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_NE(log.lines()[0].text.find("is not a regular file"), std::string::npos) << log.lines()[0].text;
  EXPECT_EQ(save::checkSaveFile(path_).outcome, LoadOutcome::Refused);
}

// Loads bytes that must be refused: the error is logged and no field changes.
class RefusedLoadTest : public SaveFileTest {
 protected:
  // Puts the other championship in play anew on each call, so that even a partial load of the full
  // one would show, and opens a new log capture so that the count starts at zero. A failed ASSERT
  // leaves only this helper, not the calling loop.
  void expectRefused(const std::vector<std::uint8_t>& bytes, const std::string& what) {
    savetest::writeBytes(path_, bytes);
    playOtherChampionship();
    plat::log::Capture log;
    ASSERT_EQ(save::Load(path_), LoadOutcome::Refused) << what;
    expectUntouched();
    ASSERT_EQ(log.lines().size(), 1u) << what;
    EXPECT_TRUE(log.lines()[0].error) << what;
  }
};

TEST_F(RefusedLoadTest, TruncatedAtEveryOffset) {
  const auto bytes = savedBytes(savetest::fullChampionship());
  // Starts with the empty file (n = 0) and stops one byte short of the whole one, which would
  // load.
  for (std::size_t n = 0; n < bytes.size(); ++n)
    expectRefused({bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n)}, "cut at " + std::to_string(n));
}

TEST_F(RefusedLoadTest, EveryByteFlippedIsRefusedOrLoadsASoundRecord) {
  const auto bytes = savedBytes(savetest::fullChampionship());
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    auto damaged = bytes;
    // Inverts all eight bits, so the byte is certain to differ from the original.
    damaged[i] ^= 0xFF;
    savetest::writeBytes(path_, damaged);
    playOtherChampionship();
    plat::log::Capture log;
    const LoadOutcome outcome = save::Load(path_);
    ASSERT_NE(outcome, LoadOutcome::NoFile);
    // Either outcome is accepted, but nothing between them: refused with the state untouched and
    // one log line, or loaded as a record that passes the rules.
    if (outcome == LoadOutcome::Refused) {
      expectUntouched();
      ASSERT_EQ(log.lines().size(), 1u);
    } else {
      // Damage the format cannot notice (a flag, a dictionary's version, a library
      // name): the state holds exactly what the damaged file says, and that is a
      // sound championship.
      save::DataResult decoded = save::decodeSave(damaged);
      ASSERT_TRUE(decoded.data);
      EXPECT_EQ(Data::from(state::shared()), *decoded.data);
      EXPECT_FALSE(save::brokenRule(*decoded.data));
    }
  }
}

// Finds a byte sequence in a save, for damage aimed at one field.
std::size_t offsetOf(const std::vector<std::uint8_t>& bytes, const std::string& needle, std::size_t from = 0) {
  // Returns the offset of the first match at or after from. Starting later picks the right place
  // when the same bytes also occur earlier, as with the reference that follows tut3.
  auto it = std::search(bytes.begin() + static_cast<std::ptrdiff_t>(from), bytes.end(), needle.begin(), needle.end());
  EXPECT_NE(it, bytes.end()) << "no " << needle;
  return static_cast<std::size_t>(it - bytes.begin());
}

void putInt32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t v) {
  // Overwrites four bytes in place, lowest first, as the format stores integers: 77 becomes 4D 00
  // 00 00.
  for (int i = 0; i < 4; ++i) bytes[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
}

TEST_F(RefusedLoadTest, AimedDamage) {
  const auto good = savedBytes(savetest::fullChampionship());
  struct Case {
    const char* what;
    std::function<void(std::vector<std::uint8_t>&)> damage;
  };
  // Names carry a length byte in front. In \x04Data that byte is at +0 and the last letter at +4,
  // so the wrong class is called Date; +5 is the first byte after the name, where the member count
  // begins. The literal is split because D and a are hex digits and would be read as part of \x04.
  // Patterns with zero bytes are given an explicit length, as a string built from a plain literal
  // would end at the first zero.
  const std::vector<Case> cases = {
      {"empty file", [](auto& b) { b.clear(); }},
      {"not a message at all", [](auto& b) { b.assign({'h', 'e', 'l', 'l', 'o'}); }},
      {"wrong root class", [](auto& b) { b[offsetOf(b, "\x04" "Data") + 4] = 'e'; }},
      {"root id that does not resolve", [](auto& b) { putInt32(b, 1, 77); }},
      {"member reference that does not resolve",
       [](auto& b) { putInt32(b, offsetOf(b, std::string("\x08\x00\x00\x00\x09", 5), offsetOf(b, "tut3")) + 5, 9999); }},
      {"huge member count", [](auto& b) { putInt32(b, offsetOf(b, "\x04" "Data") + 5, 0x7FFFFFFF); }},
      {"huge array length",
       [](auto& b) { putInt32(b, offsetOf(b, std::string("\x00\x01\x00\x00\x00\x0e\x00\x00\x00\x03", 10)) + 5, 0x7FFFFFFF); }},
      {"huge string length",
       [](auto& b) {
         // The length counts bytes, not letters: Novák has five letters but six bytes, hence \x06.
         // Lengths are stored seven bits to a byte, and FF FF FF FF 07 gives 28 + 3 set bits, or
         // 2147483647. One byte is replaced by five, so everything behind it moves four bytes on.
         const std::size_t at = offsetOf(b, "\x06Nov");
         b.erase(b.begin() + static_cast<std::ptrdiff_t>(at));
         b.insert(b.begin() + static_cast<std::ptrdiff_t>(at), {0xFF, 0xFF, 0xFF, 0xFF, 0x07});
       }},
      {"bytes after the end", [](auto& b) { b.push_back(0); }},
      {"deep nesting", [](auto& b) { b = savetest::deeplyNestedMessage(100000); }},
      {"a Data record that is not the root", [](auto& b) { b = savetest::deeplyNestedMessage(3); }},
  };
  for (const auto& c : cases) {
    auto damaged = good;
    c.damage(damaged);
    expectRefused(damaged, c.what);
  }
}

// What a record must hold for the game to go on with it, and names the menu cannot
// produce nor the screens show.
TEST_F(RefusedLoadTest, RecordsTheGameCannotGoOnWith) {
  struct Case {
    const char* what;
    std::function<void(Data&)> breakIt;
  };
  // These records encode normally and are refused by the rules on loading. Names are limited to 16
  // letters, counted as characters and not bytes, and the limit holds for the player, the
  // standings and the track points alike. The C1 control is written as C2 85, valid UTF-8, so the
  // encoder lets it through and the rule has to catch it. Smith and Novák are already pilots in
  // the standings, where a player of the same name would clash.
  const std::vector<Case> cases = {
      {"track 0", [](Data& d) { d.fase = 0; }},
      {"track 9", [](Data& d) { d.fase = 9; }},
      {"track -1", [](Data& d) { d.fase = -1; }},
      {"no player name", [](Data& d) { d.nome.reset(); }},
      {"empty player name", [](Data& d) { d.nome = ""; }},
      {"a single space as name", [](Data& d) { d.nome = " "; }},
      {"player named Smith", [](Data& d) { d.nome = "Smith"; }},
      {"player named Novák", [](Data& d) { d.nome = "Novák"; }},
      {"no picture", [](Data& d) { d.sexo.reset(); }},
      {"unknown picture", [](Data& d) { d.sexo = "PlayerX"; }},
      {"a player name of 17 letters", [](Data& d) { d.nome = "Ááááááááááááááááá"; }},
      {"a tab in the player name", [](Data& d) { d.nome = "Joana\tSilva"; }},
      {"a newline in the player name", [](Data& d) { d.nome = "Joana\n"; }},
      {"DEL in the player name", [](Data& d) { d.nome = "Jo\x7F"; }},
      {"a C1 control in the player name", [](Data& d) { d.nome = "Jo\xC2\x85"; }},
      {"a control character in a standings key",
       [](Data& d) { d.pi->add("Intruso\x01", state::Pilotos(0, std::string("Intruso\x01"))); }},
      {"a long name inside a standings record", [](Data& d) { d.pi->find("Jones")->nome = "Jones Jones Jones Jones"; }},
      {"a long name in the track points", [](Data& d) { d.piT->add("Abcdefghijklmnopq", 3); }},
  };
  for (const auto& c : cases) {
    // Each case starts from a sound record, so that the one change made to it is the reason for
    // the refusal.
    Data d = savetest::fullChampionship();
    c.breakIt(d);
    expectRefused(savedBytes(d), c.what);
  }
}

// Records the game writes itself on some paths (a back press at a line-up, a loaded
// championship replaying a round), or that it copes with all the same: they load as
// they stand.
TEST_F(SaveFileTest, RecordsTheGameCanGoOnWithLoadAsTheyStand) {
  // Copies every entry except the named one into a new map and so keeps the order of the rest.
  auto without = [](const plat::OrderedMap<std::string, state::Pilotos>& m, const std::string& name) {
    plat::OrderedMap<std::string, state::Pilotos> out;
    for (const auto& [k, v] : m)
      if (k != name) out.add(k, v);
    return out;
  };
  struct Case {
    const char* what;
    std::function<void(Data&)> change;
  };
  // The counterpart of the refused records: odd standings or points are no reason to turn a
  // championship away. With p1 and p2 both at 2147483647 their sum no longer fits in 32 bits, and
  // the load must still give them back as stored. The accented name has 16 letters, counting the
  // space, and far more than 16 bytes, so it marks the longest name allowed.
  const std::vector<Case> cases = {
      {"track points of the four finalists only",
       [](Data& d) {
         // Replaces the map with an empty one, so that only the four names added next remain.
         d.piT.emplace();
         for (const char* n : {"Sato", "Jones", "Dubois", "García"}) d.piT->add(n, 4);
       }},
      {"standings of four pilots", [](Data& d) {
         plat::OrderedMap<std::string, state::Pilotos> four;
         // The records are copied out of d.pi, so it can be replaced only after this loop.
         for (const char* n : {"Sato", "Jones", "Dubois", "García"}) four.add(n, *d.pi->find(n));
         d.pi = four;
       }},
      {"null standings", [](Data& d) { d.pi.reset(); }},
      {"null track points", [](Data& d) { d.piT.reset(); }},
      {"empty standings", [](Data& d) { d.pi->clear(); }},
      {"a pilot missing", [&](Data& d) { d.pi = without(*d.pi, "García"); }},
      {"a fifteenth pilot", [](Data& d) { d.pi->add("Intruso", state::Pilotos(0, std::string("Intruso"))); }},
      {"a record under another name", [](Data& d) { d.pi->find("Jones")->nome = "Smith"; }},
      {"a record with no name", [](Data& d) { d.pi->find("Jones")->nome.reset(); }},
      {"a total that does not add up", [](Data& d) { d.pi->find("Taylor")->pTotal += 1; }},
      {"huge points", [](Data& d) { d.pi->find("Taylor")->p1 = d.pi->find("Taylor")->p2 = 0x7FFFFFFF; }},
      {"99 points on the current track", [](Data& d) { *d.piT->find("Dubois") = 99; }},
      {"a player name of 16 letters with accents and a space", [](Data& d) { d.nome = "Áááááá ááááááááá"; }},
  };
  for (const auto& c : cases) {
    Data d = savetest::fullChampionship();
    c.change(d);
    savetest::writeBytes(path_, savedBytes(d));
    // Begins from launch values, so the fields compared below can have come only from the file.
    state::resetToProgramStart();
    ASSERT_EQ(save::Load(path_), LoadOutcome::Loaded) << c.what << ": " << save::checkSaveFile(path_).error;
    EXPECT_EQ(Data::from(state::shared()), d) << c.what;
  }
}

}  // namespace
