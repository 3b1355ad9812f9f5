/*
 * Takes object graphs through the encoder and the decoder and checks that nothing is lost, that
 * shared things stay shared, and that runs of nulls come out in the expected bytes. The broad
 * cases start from nrbftest::everyRecordKind and compare graphs through nrbftest::describe. The
 * last test breaks one thing at a time in a fresh copy of that graph and expects the encoder to
 * refuse it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NrbfTestGraphs.hpp"
#include "platform/save/Decoder.hpp"
#include "platform/save/Encoder.hpp"

namespace {

using namespace plat::nrbf;

// EXPECT rather than ASSERT, because ASSERT returns without a value and so needs a void function.
// After a failure the caller goes on with an empty graph.
Graph decodedOrFail(const std::vector<std::uint8_t>& bytes) {
  DecodeResult r = decode(bytes);
  EXPECT_TRUE(r.graph) << r.error.message();
  return r.graph.value_or(Graph{});
}

TEST(NrbfCodecTest, EveryRecordKindRoundTrips) {
  const Graph original = nrbftest::everyRecordKind();
  EncodeResult encoded = encode(original);
  ASSERT_TRUE(encoded.ok()) << encoded.error;
  const Graph decoded = decodedOrFail(encoded.bytes);
  EXPECT_EQ(nrbftest::describe(decoded), nrbftest::describe(original));
  // Written again, the decoded graph gives the very same bytes.
  EXPECT_EQ(encode(decoded).bytes, encoded.bytes);
}

TEST(NrbfCodecTest, SharedThingsAreWrittenOnce) {
  const Graph original = nrbftest::everyRecordKind();
  const Graph decoded = decodedOrFail(encode(original).bytes);
  // The two Pair instances share one layout record; the rest refer back to it.
  int pairLayouts = 0;
  // Each match adds one, so a layout repeated for a second instance would push the count past 1.
  for (const ClassLayout& l : decoded.layouts) pairLayouts += l.name == "Pair";
  EXPECT_EQ(pairLayouts, 1);
  const ClassObject& root = std::get<ClassObject>(*decoded.find(decoded.rootId));
  // Equal values here mean references to the same id, not just two strings with the same text.
  EXPECT_EQ(*decoded.member(root, "text"), *decoded.member(root, "sameText"));
  EXPECT_EQ(decoded.stringAt(*decoded.member(root, "text"))->text, "Grüße ✈ 🛩");
  EXPECT_EQ(decoded.member(root, "missing"), nullptr);
}

TEST(NrbfCodecTest, RunsOfNullsAreFoldedAsBinaryFormatterFoldsThem) {
  Graph g;
  g.rootId = 1;
  std::vector<Value> elements = {Null{}, Reference{2}, Null{}, Null{}};
  // The array has 4 + 300 = 304 elements, 0x130, and its last run has 2 + 300 = 302 nulls, 0x12E.
  // That is too many for the one-byte count of ObjectNullMultiple256, so the four-byte form is
  // expected.
  elements.insert(elements.end(), 300, Null{});
  g.add(1, ArrayObject{ArrayShape::Single, MemberType::string(), {304}, {}, elements});
  g.add(2, StringObject{"a"});
  EncodeResult encoded = encode(g);
  ASSERT_TRUE(encoded.ok()) << encoded.error;
  // The header takes 17 bytes: one for the record type and four for each of its four integers.
  const std::vector<std::uint8_t> body(encoded.bytes.begin() + 17, encoded.bytes.end());
  const std::vector<std::uint8_t> expected = {
      17,   1, 0, 0, 0, 0x30, 1, 0, 0,  // ArraySingleString id 1, 304 elements
      10,                               // one null
      6,    2, 0, 0, 0, 1,    'a',      // the string, inline
      14,   0x2E, 1, 0, 0,              // ObjectNullMultiple 302
      11};
  EXPECT_EQ(body, expected);

  *g.find(1) = ArrayObject{ArrayShape::Single, MemberType::object(), {3}, {}, {Null{}, Null{}, Null{}}};
  encoded = encode(g);
  // Skips the header and the array's own 9 bytes (type, id, length), 17 + 9 = 26. String 2 is
  // still in the graph, but nothing refers to it any more, so it is not written.
  EXPECT_EQ(std::vector<std::uint8_t>(encoded.bytes.begin() + 26, encoded.bytes.end()),
            (std::vector<std::uint8_t>{13, 3, 11}));  // ObjectNullMultiple256
}

TEST(NrbfCodecTest, RefusesToWriteWhatTheFormatCannotSay) {
  struct Case {
    const char* what;
    void (*breakIt)(Graph&);
  };
  // The indexes follow the member order in everyRecordKind: 0 is the Boolean "b", 2 the Char "c"
  // and 15 the string "text". Reordering those members would make these cases break something
  // else.
  const Case cases[] = {
      {"a root that is not there", [](Graph& g) { g.rootId = 9999; }},
      {"a reference to nothing",
       [](Graph& g) { std::get<ClassObject>(*g.find(g.rootId)).values[15] = Reference{9999}; }},
      {"a null primitive", [](Graph& g) { std::get<ClassObject>(*g.find(g.rootId)).values[0] = Null{}; }},
      {"a primitive of another type",
       [](Graph& g) { std::get<ClassObject>(*g.find(g.rootId)).values[0] = Primitive{std::int32_t{1}}; }},
      {"a primitive for an object",
       [](Graph& g) { std::get<ClassObject>(*g.find(g.rootId)).values[15] = Primitive{true}; }},
      {"a Char that is a surrogate",
       [](Graph& g) { std::get<ClassObject>(*g.find(g.rootId)).values[2] = Primitive{Char{0xD800}}; }},
      {"a string that is not UTF-8",
       [](Graph& g) {
         for (auto& [id, o] : g.objects)
           if (auto* s = std::get_if<StringObject>(&o)) s->text = "\xC3(";
       }},
      {"array lengths that do not match",
       [](Graph& g) {
         // Every array gets one more length than before, so its rank and its element count no
         // longer agree with its shape and elements.
         for (auto& [id, o] : g.objects)
           if (auto* a = std::get_if<ArrayObject>(&o)) a->lengths.push_back(2);
       }},
      {"values that do not match the members",
       [](Graph& g) { std::get<ClassObject>(*g.find(g.rootId)).values.pop_back(); }},
  };
  for (const Case& c : cases) {
    // A new graph for each case, so that one breakage cannot hide behind another.
    Graph g = nrbftest::everyRecordKind();
    c.breakIt(g);
    EncodeResult r = encode(g);
    EXPECT_FALSE(r.ok()) << c.what;
    // A refusal must hand back no bytes, so a caller cannot save half a message by mistake.
    EXPECT_TRUE(r.bytes.empty()) << c.what;
  }
}

}  // namespace
