// Round trips with Mono's BinaryFormatter (the C# peer in tests/peer): our files read
// by Mono, Mono's files read by us, every member compared.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "SaveFixtures.hpp"
#include "save/DataGraph.hpp"
#include "save/DataJson.hpp"
#include "save/SaveCodec.hpp"
#include "save/SaveFile.hpp"
#include "save/SaveReader.hpp"
#include "platform/save/Decoder.hpp"
#include "state/GameState.hpp"

namespace {

using save::Data;
using Json = nlohmann::ordered_json;

// Loading a save writes into the shared game state, so each test starts from the program-start
// values and puts them back. The helpers run the peer program, and each test works in its own
// temporary folder.
class SaveMonoTest : public ::testing::Test {
 protected:
  void SetUp() override { state::resetToProgramStart(); }
  void TearDown() override { state::resetToProgramStart(); }

  // Uses EXPECT because ASSERT can return only from void functions; a failing peer is recorded and
  // its output still handed back.
  std::string peer(const std::string& arguments) {
    savetest::CommandResult r = savetest::runCommand(std::string(AIRRACE_SAVE_PEER) + " " + arguments);
    EXPECT_EQ(r.exitCode, 0) << arguments;
    return r.output;
  }
  // What Mono's BinaryFormatter finds in a file, as the peer prints it.
  Json monoReads(const std::string& path) {
    // Output that does not parse fails here and becomes a JSON null, so the caller's comparison
    // still runs without reading an empty optional.
    save::ParsedJson parsed = save::parseJsonStrictly(peer("show " + savetest::shellQuoted(path)));
    EXPECT_TRUE(parsed.json) << parsed.error;
    return parsed.json.value_or(Json());
  }
  void writeOurs(const Data& d, const std::string& path) {
    auto encoded = save::encodeSave(d);
    ASSERT_TRUE(encoded.ok()) << encoded.error;
    savetest::writeBytes(path, encoded.bytes);
  }

  savetest::TempDir dir_;
};

// Dictionaries that are present but hold no pairs, a different case from the null ones in allNull.
Data emptyDictionaries() {
  Data d = savetest::otherChampionship();
  d.pi->clear();
  d.piT->clear();
  return d;
}

// Nulls at three places: a whole dictionary, a text member, and the name inside one record whose
// key stays. García must be among the computer pilots, as the result of find is dereferenced.
Data someNulls() {
  Data d = savetest::fullChampionship();
  d.piT.reset();
  d.sexo.reset();
  d.pi->find("García")->nome.reset();
  return d;
}

// Holds a function rather than a record, so each use builds a fresh, equal value.
struct Sample {
  const char* name;
  Data (*make)();
};
const Sample kSamples[] = {{"full", savetest::fullChampionship},
                           {"other", savetest::otherChampionship},
                           {"all null", savetest::allNull},
                           {"empty dictionaries", emptyDictionaries},
                           {"some nulls", someNulls}};

TEST_F(SaveMonoTest, MonoReadsEveryMemberOfOurFiles) {
  for (const Sample& s : kSamples) {
    const std::string path = dir_.file("ours.dat");
    writeOurs(s.make(), path);
    // Both sides are ordered JSON, so the order of dictionary entries counts as well as their
    // values.
    EXPECT_EQ(monoReads(path), save::toJson(s.make())) << s.name;
  }
}

TEST_F(SaveMonoTest, WeReadBackWhatMonoWritesOfOurFiles) {
  for (const Sample& s : kSamples) {
    const std::string ours = dir_.file("ours.dat");
    const std::string theirs = dir_.file("theirs.dat");
    writeOurs(s.make(), ours);
    peer("copy " + savetest::shellQuoted(ours) + " " + savetest::shellQuoted(theirs));
    // The record has now passed through our encoder, Mono's reader, Mono's writer and our decoder,
    // so a loss in any of them shows as a difference from a newly made sample.
    save::DataResult back = save::decodeRecord(savetest::readBytes(theirs));
    ASSERT_TRUE(back.data) << s.name << ": " << back.error;
    EXPECT_EQ(*back.data, s.make()) << s.name;
  }
}

// No C++ record exists to compare with here, so Mono's own reading of the file serves as the
// expected value.
TEST_F(SaveMonoTest, WeReadWhatMonoWritesFromItsOwnRecords) {
  // Mono's own records share each key's string with the record's name, and a
  // cleared dictionary keeps a table size but no pairs.
  for (const char* kind : {"championship", "nulls", "empty"}) {
    const std::string path = dir_.file(std::string(kind) + ".dat");
    peer(std::string("sample ") + kind + " " + savetest::shellQuoted(path));
    save::DataResult ours = save::decodeRecord(savetest::readBytes(path));
    ASSERT_TRUE(ours.data) << kind << ": " << ours.error;
    EXPECT_EQ(save::toJson(*ours.data), monoReads(path)) << kind;
  }
}

TEST_F(SaveMonoTest, MonosFilesTakeTheDirectWay) {
  std::vector<std::string> files;
  for (const char* kind : {"championship", "nulls", "empty"}) {
    files.push_back(dir_.file(std::string(kind) + ".dat"));
    peer(std::string("sample ") + kind + " " + savetest::shellQuoted(files.back()));
  }
  writeOurs(savetest::fullChampionship(), dir_.file("ours.dat"));
  files.push_back(dir_.file("copy.dat"));
  peer("copy " + savetest::shellQuoted(dir_.file("ours.dat")) + " " + savetest::shellQuoted(files.back()));
  for (const std::string& path : files) {
    const std::vector<std::uint8_t> bytes = savetest::readBytes(path);
    // An empty optional means that readKnownLayout produced no record, which must not happen for
    // these four files. The general route through decode and fromGraph then has to give an equal
    // record.
    const std::optional<Data> direct = save::readKnownLayout(bytes);
    ASSERT_TRUE(direct) << path;
    plat::nrbf::DecodeResult decoded = plat::nrbf::decode(bytes);
    ASSERT_TRUE(decoded.graph) << path;
    EXPECT_EQ(*direct, *save::fromGraph(*decoded.graph).data) << path;
  }
}

TEST_F(SaveMonoTest, AChampionshipMonoWroteLoadsIntoTheGame) {
  const std::string path = dir_.file("save.dat");
  peer("sample championship " + savetest::shellQuoted(path));
  ASSERT_EQ(save::Load(path), save::LoadOutcome::Loaded);
  const auto& s = state::shared();
  EXPECT_EQ(s.ResultadosScript.fase, 3);
  EXPECT_EQ(s.Inicio.nomeJogador, "Zoë \"A\" Ångström");
  EXPECT_TRUE(s.Inicio.inverterC);
  EXPECT_FALSE(s.Inicio.inverterS);
  EXPECT_EQ(s.Inicio.sexo, "PlayerM");
  EXPECT_TRUE(s.AviaoMovimento.tutorialAviao);
  EXPECT_TRUE(s.ResultadosScript.tuto1);
  EXPECT_FALSE(s.ResultadosScript.tuto2);
  EXPECT_TRUE(s.ResultadosScript.tuto3);
  ASSERT_EQ(s.ResultadosScript.pilotosResultado->size(), 14u);
  const state::Pilotos& garcia = *s.ResultadosScript.pilotosResultado->find("García");
  EXPECT_EQ(garcia.nome, "García");
  EXPECT_EQ(garcia.p1, 8);
  EXPECT_EQ(garcia.pTotal, 24);
  EXPECT_EQ(s.ResultadosScript.pilotosTabela->begin()->first, "Zoë \"A\" Ångström");  // file order kept
  // The result is dereferenced, so a score of 0 has to be a stored pair and not a missing one.
  EXPECT_EQ(*s.ResultadosScript.pilotosTabela->find("Novák"), 0);
}

}  // namespace
