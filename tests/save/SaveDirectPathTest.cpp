// The save's direct writer and reader against the general codec: the writer's bytes
// are the ones the general encoder makes of the same graph, and the reader, when it
// gives a record at all, gives the very record the general way does, also for
// damaged files.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "SaveFixtures.hpp"
#include "save/DataGraph.hpp"
#include "save/SaveCodec.hpp"
#include "save/SaveReader.hpp"
#include "platform/save/Decoder.hpp"
#include "platform/save/Encoder.hpp"

namespace {

using save::Data;

struct Sample {
  const char* name;
  Data data;
};

std::vector<Sample> samples() {
  std::vector<Sample> out;
  out.push_back({"full", savetest::fullChampionship()});
  out.push_back({"other", savetest::otherChampionship()});
  out.push_back({"all null", savetest::allNull()});
  Data d = savetest::otherChampionship();
  d.pi->clear();
  out.push_back({"empty standings", d});
  d = savetest::fullChampionship();
  d.piT->clear();
  d.pi.reset();
  d.sexo.reset();
  out.push_back({"null standings, empty track points", d});
  d = savetest::fullChampionship();
  d.piT.reset();
  d.nome.reset();
  d.pi->find("Jones")->nome = "Someone else";  // a name of its own, not the key's string
  d.pi->find("Smith")->nome.reset();
  out.push_back({"records with other names", d});
  return out;
}

// What the general way reads from the bytes.
save::DataResult generalRead(const std::vector<std::uint8_t>& bytes) {
  plat::nrbf::DecodeResult decoded = plat::nrbf::decode(bytes);
  if (!decoded.graph) return save::DataResult::refused(decoded.error.message());
  return save::fromGraph(*decoded.graph);
}

TEST(SaveDirectPathTest, WrittenBytesAreTheGeneralEncodersAndReadBackBothWays) {
  for (const Sample& s : samples()) {
    const plat::nrbf::EncodeResult written = save::encodeSave(s.data);
    ASSERT_TRUE(written.ok()) << s.name << ": " << written.error;
    plat::nrbf::DecodeResult decoded = plat::nrbf::decode(written.bytes);
    ASSERT_TRUE(decoded.graph) << s.name << ": " << decoded.error.message();
    // The general encoder writes the graph again byte for byte: same ids, same order.
    EXPECT_EQ(plat::nrbf::encode(*decoded.graph).bytes, written.bytes) << s.name;
    save::DataResult general = save::fromGraph(*decoded.graph);
    ASSERT_TRUE(general.data) << s.name << ": " << general.error;
    EXPECT_EQ(*general.data, s.data) << s.name;
    const std::optional<Data> direct = save::readKnownLayout(written.bytes);
    ASSERT_TRUE(direct) << s.name;
    EXPECT_EQ(*direct, s.data) << s.name;
  }
}

TEST(SaveDirectPathTest, TextsThatAreNotUtf8AreNotWritten) {
  for (int where = 0; where < 3; ++where) {
    Data d = savetest::fullChampionship();
    const std::string broken = "Z\xC3";
    if (where == 0) d.nome = broken;
    if (where == 1) d.pi->find("Jones")->nome = broken;
    if (where == 2) d.piT->add(broken, 1);
    const plat::nrbf::EncodeResult written = save::encodeSave(d);
    EXPECT_EQ(written.error, "a string is not valid UTF-8") << where;
    EXPECT_TRUE(written.bytes.empty()) << where;
  }
}

// Every damage the direct reader takes is taken the same by the general reader.
void expectSameOrDeclined(const std::vector<std::uint8_t>& bytes, const std::string& what) {
  const std::optional<Data> direct = save::readKnownLayout(bytes);
  if (!direct) return;
  const save::DataResult general = generalRead(bytes);
  ASSERT_TRUE(general.data) << what << ": the general reader refuses with " << general.error;
  ASSERT_EQ(*direct, *general.data) << what;
}

TEST(SaveDirectPathTest, DamagedFilesReadTheSameOrGoTheGeneralWay) {
  // Records with names of their own and null ones, so that every kind of string slot is there.
  const Sample s = samples()[5];
  {
    const std::vector<std::uint8_t> good = save::encodeSave(s.data).bytes;
    for (std::size_t n = 0; n < good.size(); ++n)
      expectSameOrDeclined({good.begin(), good.begin() + static_cast<std::ptrdiff_t>(n)}, "cut at " + std::to_string(n));
    for (std::size_t i = 0; i < good.size(); ++i) {
      for (std::uint8_t change : {0xFF, 0x01}) {
        auto damaged = good;
        damaged[i] ^= change;
        expectSameOrDeclined(damaged, std::string(s.name) + ": byte " + std::to_string(i) + " ^ " + std::to_string(change));
      }
    }
  }
}

}  // namespace
