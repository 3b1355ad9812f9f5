/*
 * Checks the JSON form of a save record, first through the conversion functions and then through
 * the command line tool built on them. Text passes a strict parser and then the conversion to a
 * record, and either stage can refuse it with a reason. The tool tests run the real program in a
 * temporary folder and judge it by exit status, standard output and a captured standard error.
 * Their expected bytes and records come from the same library called in-process, so the tool and
 * the game's codec are held to one result.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "SaveFixtures.hpp"
#include "save/DataJson.hpp"
#include "save/SaveCodec.hpp"

namespace {

using save::Data;

// Takes the text through both stages and keeps the error of the one that stopped it. A failure
// gives a default record, so a caller that wants the reason must pass error; on success error is
// overwritten with what the conversion left there.
Data fromText(const std::string& text, std::string* error = nullptr) {
  save::ParsedJson parsed = save::parseJsonStrictly(text);
  if (!parsed.json) {
    if (error) *error = parsed.error;
    return {};
  }
  save::DataResult r = save::fromJson(*parsed.json);
  if (error) *error = r.error;
  return r.data.value_or(Data{});
}

TEST(DataJsonTest, EveryMemberSurvivesTheTextRoundTrip) {
  for (const Data& d : {savetest::fullChampionship(), savetest::otherChampionship(), savetest::allNull()}) {
    std::string error;
    EXPECT_EQ(fromText(save::toJson(d).dump(2), &error), d) << error;
  }
}

// An ordered JSON object keeps insertion order, where the library's default type would sort the
// keys; the keys of piT must therefore come out as the record's own map lists them. The literal
// text at the end also fixes the order of the record's members.
TEST(DataJsonTest, ShowsNullsAsNullAndDictionariesInTheirOwnOrder) {
  const nlohmann::ordered_json j = save::toJson(savetest::fullChampionship());
  std::vector<std::string> keys;
  for (const auto& item : j["piT"].items()) keys.push_back(item.key());
  std::vector<std::string> expected;
  const Data full = savetest::fullChampionship();
  for (const auto& [k, v] : *full.piT) expected.push_back(k);
  EXPECT_EQ(keys, expected);
  EXPECT_EQ(save::toJson(savetest::allNull()).dump(),
            R"({"fase":0,"pi":null,"piT":null,"nome":null,"invC":false,"invS":false,"sexo":null,)"
            R"("tutAviao":false,"tut1":false,"tut2":false,"tut3":false})");
}

TEST(DataJsonTest, RefusesTextThatIsNotARecord) {
  const std::string good = save::toJson(savetest::otherChampionship()).dump();
  // Works on the compact dump, so the searched text must have no spaces after colons or commas. If
  // it is not found, replace throws out_of_range, and a case whose damage no longer applies fails
  // instead of passing unnoticed. Only the first match changes: one pilot loses p8, the others
  // keep it.
  auto replaced = [&](const std::string& from, const std::string& to) {
    std::string s = good;
    s.replace(s.find(from), from.size(), to);
    return s;
  };
  // Changes one value in the JSON tree instead of the text, for a member whose whole dictionary
  // has to go.
  auto withMember = [&](const char* name, const nlohmann::ordered_json& value) {
    nlohmann::ordered_json j = save::toJson(savetest::otherChampionship());
    j[name] = value;
    return j.dump();
  };
  struct Case {
    const char* what;
    std::string text;
    const char* reason;
  };
  // Each reason is a fragment of the expected message. The two range cases lie one step outside a
  // signed 32-bit integer: 2147483648 is its maximum plus one, -2147483649 its minimum minus one.
  // Renaming tut3 to tut4 makes a member both missing and unknown, and the missing one is expected
  // to be reported.
  const std::vector<Case> cases = {
      {"malformed", "{\"fase\": 1,", "not well-formed"},
      {"not an object", "[1, 2]", "not a JSON object"},
      {"missing member", replaced("\"tut3\":false", "\"tut4\":false"), "no member tut3"},
      {"unknown member", replaced("{\"fase\"", "{\"extra\":1,\"fase\""), "unknown member \"extra\""},
      {"text for a number", replaced("\"fase\":3", "\"fase\":\"3\""), "fase is not an integer"},
      {"number beyond 32 bits", replaced("\"fase\":3", "\"fase\":2147483648"), "does not fit in 32 bits"},
      {"number below 32 bits", replaced("\"fase\":3", "\"fase\":-2147483649"), "does not fit in 32 bits"},
      {"fraction", replaced("\"fase\":3", "\"fase\":3.5"), "fase is not an integer"},
      {"number for a flag", replaced("\"invC\":false", "\"invC\":0"), "invC is not true or false"},
      {"number for a text", replaced("\"nome\":\"Ana\"", "\"nome\":7"), "nome is not a string"},
      {"array for a dictionary", withMember("piT", nlohmann::ordered_json::array({1, 2})), "piT is not a JSON object"},
      {"pilot without p8", replaced("\"p8\":0,", ""), "no member p8"},
      {"key twice in a dictionary", replaced("\"piT\":{", "\"piT\":{\"Ana\":1,"), "names the key \"Ana\" twice"},
      {"member twice", replaced("{\"fase\":3", "{\"fase\":3,\"fase\":4"), "names the key \"fase\" twice"},
      {"deep nesting", std::string(100000, '[') + std::string(100000, ']'), "nests deeper"},
      {"deep objects", [] {
         // Well-formed JSON, closed as often as it is opened, so depth is the only thing to
         // refuse. A reader that recursed without a limit could run out of stack here.
         std::string s;
         for (int i = 0; i < 100000; ++i) s += "{\"a\":";
         return s + "1" + std::string(100000, '}');
       }(), "nests deeper"},
  };
  for (const Case& c : cases) {
    std::string error;
    fromText(c.text, &error);
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
  }
}

// The pilots' records repeat the same member names, so the check for duplicates has to start
// afresh in each object.
TEST(DataJsonTest, SameKeysInSiblingObjectsAreNotDuplicates) {
  std::string error;
  EXPECT_EQ(fromText(save::toJson(savetest::fullChampionship()).dump(), &error), savetest::fullChampionship())
      << error;
}

// Runs the built tool through a shell. Standard error goes to a file in the temporary folder,
// apart from the output that the tests compare.
class SaveToolTest : public ::testing::Test {
 protected:
  savetest::CommandResult tool(const std::string& arguments) {
    return savetest::runCommand(std::string(AIRRACE_SAVE_TOOL) + " " + arguments + " 2>" +
                                savetest::shellQuoted(dir_.file("stderr")));
  }
  // Holds the messages of the latest run only, as each redirection empties the file first; read it
  // before the next run.
  std::string errors() {
    auto bytes = savetest::readBytes(dir_.file("stderr"));
    return {bytes.begin(), bytes.end()};
  }
  savetest::TempDir dir_;
};

TEST_F(SaveToolTest, WritesWhatItShows) {
  const std::string json = dir_.file("in.json");
  const std::string save = dir_.file("save.dat");
  const std::string text = save::toJson(savetest::fullChampionship()).dump(1);
  savetest::writeBytes(json, {text.begin(), text.end()});
  ASSERT_EQ(tool("write " + savetest::shellQuoted(save) + " <" + savetest::shellQuoted(json)).exitCode, 0) << errors();
  // Byte equality with the in-process encoder, so reading the file back is not the only proof that
  // it was written correctly.
  EXPECT_EQ(savetest::readBytes(save), save::encodeSave(savetest::fullChampionship()).bytes);

  savetest::CommandResult shown = tool("show " + savetest::shellQuoted(save));
  ASSERT_EQ(shown.exitCode, 0) << errors();
  EXPECT_EQ(fromText(shown.output), savetest::fullChampionship());
}

TEST_F(SaveToolTest, RefusesWithOneLineAndNoFile) {
  const std::string save = dir_.file("save.dat");
  const std::string bad = dir_.file("bad.dat");
  // Three bytes that do not make a save, for the case that needs an existing but undecodable file.
  savetest::writeBytes(bad, {0, 1, 2});
  struct Case {
    const char* what;
    std::string arguments;
  };
  const std::vector<Case> cases = {
      {"damaged file", "show " + savetest::shellQuoted(bad)},
      {"missing file", "show " + savetest::shellQuoted(dir_.file("none.dat"))},
      {"malformed JSON", "write " + savetest::shellQuoted(save) + " <<<'{'"},
      {"JSON the game would refuse",
       "write " + savetest::shellQuoted(save) + " <<<" +
           savetest::shellQuoted(save::toJson(savetest::allNull()).dump())},
      {"no command", ""},
  };
  for (const Case& c : cases) {
    // The here-strings (<<<) are a bash feature that a plain sh may lack, hence the explicit bash.
    // The command is quoted a second time as a whole, so that its inner quotes reach bash intact.
    savetest::CommandResult r = savetest::runCommand("bash -c " + savetest::shellQuoted(
                                                                      std::string(AIRRACE_SAVE_TOOL) + " " + c.arguments +
                                                                      " 2>" + savetest::shellQuoted(dir_.file("stderr"))));
    EXPECT_NE(r.exitCode, 0) << c.what;
    EXPECT_TRUE(r.output.empty()) << c.what;
    const std::string e = errors();
    if (c.arguments.empty()) continue;  // CLI11 prints its own usage
    EXPECT_EQ(std::count(e.begin(), e.end(), '\n'), 1) << c.what << ": " << e;
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(e.rfind("airrace-save: ", 0), 0u) << c.what << ": " << e;
  }
  // Both write cases name this path, so a refused record must not leave even an empty file there.
  EXPECT_FALSE(std::filesystem::exists(save));
}

TEST_F(SaveToolTest, ExitStatusSaysWhetherTheGameWouldLoadTheFile) {
  const std::string good = dir_.file("good.dat");
  const std::string refused = dir_.file("refused.dat");
  const std::string damaged = dir_.file("damaged.dat");
  const std::string fifo = dir_.file("fifo.dat");
  savetest::writeBytes(good, save::encodeSave(savetest::fullChampionship()).bytes);
  // Encodes without trouble but breaks a rule of the game, which separates status 3 (decodes,
  // refused) from status 1 (cannot be read as a save).
  save::Data track9 = savetest::fullChampionship();
  track9.fase = 9;
  savetest::writeBytes(refused, save::encodeSave(track9).bytes);
  savetest::writeBytes(damaged, {0, 1, 2});
  // Opening a pipe for reading waits for a writer, and none comes here; the tool must recognise
  // the kind of file instead of hanging.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  struct Case {
    std::string arguments;
    int status;
    bool printsTheRecord;
    const char* reason;  // on standard error; empty: nothing there
  };
  const std::vector<Case> cases = {
      {"show " + good, 0, true, ""},
      {"check " + good, 0, false, ""},
      {"show " + refused, 3, true, "the game refuses it: track 9 is not one of 1 to 8"},
      {"check " + refused, 3, false, "the game refuses it: track 9 is not one of 1 to 8"},
      {"check " + damaged, 1, false, damaged.c_str()},
      {"check " + dir_.file("none.dat"), 1, false, "cannot open"},
      {"show " + fifo, 1, false, "is not a regular file"},
      {"check " + fifo, 1, false, "is not a regular file"},
  };
  for (const Case& c : cases) {
    savetest::CommandResult r = tool(c.arguments);
    EXPECT_EQ(r.exitCode, c.status) << c.arguments;
    // A refused record is still printed by show, so its content can be examined; check prints
    // nothing whatever the status.
    if (c.printsTheRecord)
      EXPECT_EQ(fromText(r.output), c.status == 0 ? savetest::fullChampionship() : track9) << c.arguments;
    else
      EXPECT_TRUE(r.output.empty()) << c.arguments;
    const std::string e = errors();
    if (*c.reason == '\0')
      EXPECT_TRUE(e.empty()) << c.arguments << ": " << e;
    else
      EXPECT_NE(e.find(c.reason), std::string::npos) << c.arguments << ": " << e;
  }
  const savetest::CommandResult help = tool("--help");
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_NE(help.output.find("3 when it decodes but the game would refuse it"), std::string::npos) << help.output;
}

}  // namespace
