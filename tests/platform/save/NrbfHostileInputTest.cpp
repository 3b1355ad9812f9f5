// The decoder against damaged and hostile messages: each is refused with a reason
// and the offset of the faulty part, and none crashes, hangs or allocates without
// bound (the sanitizer build would show it).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "NrbfTestGraphs.hpp"
#include "platform/save/ByteReader.hpp"
#include "platform/save/ByteWriter.hpp"
#include "platform/save/Decoder.hpp"
#include "platform/save/Encoder.hpp"

namespace {

using namespace plat::nrbf;
using Body = std::function<void(ByteWriter&)>;

// The offset of the first body record: one type byte and four 32-bit integers, 1 + 4 * 4 = 17.
// Expected offsets below are counted from here.
constexpr std::size_t kAfterHeader = 17;
// Marks a case whose offset is not checked. No message is long enough for this to be a real
// offset.
constexpr std::size_t kAnywhere = SIZE_MAX;

// A header (root id 1), the body, then MessageEnd unless told otherwise.
std::vector<std::uint8_t> message(const Body& body, bool end = true) {
  // The fields are the record type 0, the root id, the header id, then major version 1 and minor
  // version 0. They start at offsets 0, 1, 5, 9 and 13, which the version and root cases rely on.
  ByteWriter w;
  w.u8(0);
  w.i32(1);
  w.i32(-1);
  w.i32(1);
  w.i32(0);
  body(w);
  if (end) w.u8(11);
  return w.bytes();
}

// Takes 7 bytes: the type, a four-byte id, a length byte and one letter. A record placed right
// after it starts at kAfterHeader + 7.
void library(ByteWriter& w, std::int32_t id) {
  w.u8(12);
  w.i32(id);
  w.lengthPrefixedString("L");
}

// Library 2, then the start of a class record: id 1, name "C", one member of a kind.
void classWithOneMember(ByteWriter& w, std::uint8_t kind) {
  // The record is left open after the kind byte. The caller must go on with whatever that kind
  // needs (a primitive type code for kind 0), then library id 2, then the member's value.
  library(w, 2);
  w.u8(5);
  w.i32(1);
  w.lengthPrefixedString("C");
  w.i32(1);
  w.lengthPrefixedString("m");
  w.u8(kind);
}

// Builds a chain through the member "next". The first record describes the class, and each later
// one is a ClassWithId that borrows this layout and stands as the value of the one before it. A
// level costs 9 bytes, so a small input can ask for great depth. Ids start at 100 to keep clear of
// 1 and 2, and the closing null ends the innermost object.
void nested(ByteWriter& w, int depth) {
  library(w, 2);
  w.u8(5);
  w.i32(1);
  w.lengthPrefixedString("Node");
  w.i32(1);
  w.lengthPrefixedString("next");
  w.u8(2);
  w.i32(2);
  for (int i = 0; i < depth; ++i) {
    w.u8(1);
    w.i32(100 + i);
    w.i32(1);
  }
  w.u8(10);
}

// The reason is matched as a part of the decoder's message, so a case can name just the words that
// matter. The offset must match exactly unless it is kAnywhere.
struct Case {
  const char* what;
  std::vector<std::uint8_t> bytes;
  const char* reason;
  std::size_t offset;
};

TEST(NrbfHostileInputTest, EachIsRefusedWithItsReasonAndOffset) {
  std::vector<std::uint8_t> oldVersion = message([](ByteWriter&) {});
  // Byte 13 is the low byte of the minor version, so the message claims 1.2. The error points at
  // 9, where the version pair begins.
  oldVersion[13] = 2;
  const std::vector<Case> cases = {
      {"empty input", {}, "input ends early", 0},
      {"not a message", {11}, "not an MS-NRBF message", 0},
      {"another format version", oldVersion, "format version 1.2 is not 1.0", 9},
      {"no MessageEnd",
       message([](ByteWriter& w) { w.u8(6); w.i32(1); w.lengthPrefixedString("x"); }, false),
       "input ends early", 24},
      {"unknown record", message([](ByteWriter& w) { w.u8(0x2A); }), "unknown record type 0x2A", kAfterHeader},
      {"remoting record", message([](ByteWriter& w) { w.u8(21); }), "record MethodCall (21) cannot stand at the top level",
       kAfterHeader},
      {"class without member types", message([](ByteWriter& w) { w.u8(3); }), "record ClassWithMembers (3)", kAfterHeader},
      {"a second header", message([](ByteWriter& w) { w.u8(0); }), "SerializationHeaderRecord (0) cannot stand",
       kAfterHeader},
      {"string longer than the input",
       message([](ByteWriter& w) {
         // The length is stored seven bits at a time, lowest first: 0xE8 gives 104 and 0x07 gives
         // 7 * 128 = 896, together 1000. What is left is the letter and MessageEnd, hence 2.
         w.u8(6); w.i32(1); w.u8(0xE8); w.u8(0x07);
         w.u8('a');
       }),
       "string of 1000 bytes but only 2 left", kAfterHeader + 5},
      {"string length past 31 bits",
       message([](ByteWriter& w) {
         w.u8(6); w.i32(1);
         // Four bytes give 28 set bits and the fifth four more, which makes 0xFFFFFFFF, one bit
         // too many.
         for (std::uint8_t b : {0xFF, 0xFF, 0xFF, 0xFF, 0x0F}) w.u8(b);
       }),
       "does not fit in 31 bits", kAfterHeader + 5},
      {"string not UTF-8", message([](ByteWriter& w) { w.u8(6); w.i32(1); w.u8(2); w.u8(0xC3); w.u8(0x28); }),
       "not valid UTF-8", kAfterHeader + 5},
      {"huge member count",
       message([](ByteWriter& w) {
         // The type, the id and the name "C" take 1 + 4 + 2 = 7 bytes, so the count sits at
         // kAfterHeader + 7. It must be refused by its size against the input, before room for
         // that many members is set aside.
         w.u8(4); w.i32(1); w.lengthPrefixedString("C");
         w.i32(0x7FFFFFFF);
       }),
       "claims 2147483647 members", kAfterHeader + 7},
      {"negative member count",
       message([](ByteWriter& w) {
         w.u8(4); w.i32(1); w.lengthPrefixedString("C");
         w.i32(-1);
       }),
       "claims -1 members", kAfterHeader + 7},
      {"member named twice",
       message([](ByteWriter& w) {
         // The count ends at 7 + 4 = 11 and the first "a" takes 2 bytes, so the error points at
         // the second name, at 13.
         w.u8(4); w.i32(1); w.lengthPrefixedString("C"); w.i32(2);
         w.lengthPrefixedString("a"); w.lengthPrefixedString("a");
       }),
       "names member \"a\" twice", kAfterHeader + 13},
      {"unknown binary type", message([](ByteWriter& w) { classWithOneMember(w, 9); }), "unknown binary type 9",
       kAnywhere},
      {"primitive code without a value",
       message([](ByteWriter& w) {
         classWithOneMember(w, 0);
         w.u8(18);
       }),
       "primitive type code 18 carries no value", kAnywhere},
      {"undeclared library",
       message([](ByteWriter& w) {
         // With no members the library id follows the count directly, at 7 + 4 = 11.
         w.u8(5); w.i32(1); w.lengthPrefixedString("C"); w.i32(0);
         w.i32(7);
       }),
       "library id 7, which no BinaryLibrary declared", kAfterHeader + 11},
      {"library declared twice",
       message([](ByteWriter& w) {
         library(w, 2);
         library(w, 2);
       }),
       "library id 2 appears twice", kAfterHeader + 7},
      {"Boolean neither 0 nor 1",
       message([](ByteWriter& w) {
         // Code 1 makes the member a Boolean, 2 is the library, and the last byte is the value.
         classWithOneMember(w, 0);
         w.u8(1); w.i32(2); w.u8(2);
       }),
       "Boolean byte is 2", kAnywhere},
      {"ClassWithId before its class",
       message([](ByteWriter& w) { w.u8(1); w.i32(1); w.i32(5); }), "which no earlier record described", kAfterHeader},
      {"reference to nothing",
       message([](ByteWriter& w) {
         classWithOneMember(w, 2);
         w.i32(2); w.u8(9); w.i32(99);
       }),
       "reference to object id 99", kAnywhere},
      {"root not in the message", message([](ByteWriter& w) { w.u8(6); w.i32(3); w.lengthPrefixedString("x"); }),
       "root object id 1 is not in the message", 1},
      {"object id twice",
       message([](ByteWriter& w) {
         // Each string record is 7 bytes long, and the error points at the start of the second
         // one.
         w.u8(6); w.i32(1); w.lengthPrefixedString("x");
         w.u8(6); w.i32(1); w.lengthPrefixedString("y");
       }),
       "object id 1 appears twice", kAfterHeader + 7},
      {"billions of nulls",
       message([](ByteWriter& w) {
         // Fourteen bytes that ask for over two billion elements. A run of nulls takes no more
         // input when it grows, so comparing the length with the bytes left could not refuse this,
         // and the element limit has to.
         w.u8(16); w.i32(1); w.i32(0x7FFFFFFF);
         w.u8(14); w.i32(0x7FFFFFFF);
       }),
       "more than 65536 elements", kAfterHeader},
      {"primitive array longer than the input",
       message([](ByteWriter& w) {
         // Code 8 is a four-byte integer, so 1000 elements need 4000 bytes. That can be worked out
         // from the length alone, before any element is read.
         w.u8(15); w.i32(1); w.i32(1000); w.u8(8);
         w.i32(5);
       }),
       "needs at least 4000 bytes", kAfterHeader},
      {"run of nulls past the array",
       message([](ByteWriter& w) { w.u8(16); w.i32(1); w.i32(3); w.u8(13); w.u8(5); }),
       "a run of 5 nulls overflows the 3 slots", kAfterHeader + 9},
      {"run of no nulls", message([](ByteWriter& w) { w.u8(16); w.i32(1); w.i32(3); w.u8(13); w.u8(0); }),
       "a run of 0 nulls", kAfterHeader + 9},
      {"run of nulls for a member",
       message([](ByteWriter& w) {
         classWithOneMember(w, 2);
         w.i32(2); w.u8(13); w.u8(2);
       }),
       "belongs in arrays only", kAnywhere},
      {"boxed primitive for a string",
       message([](ByteWriter& w) {
         // Kind 1 declares a string, but the value is a typed primitive (record 8) holding the
         // 32-bit integer 5.
         classWithOneMember(w, 1);
         w.i32(2); w.u8(8); w.u8(8); w.i32(5);
       }),
       "a boxed primitive where a string is declared", kAnywhere},
      {"class for a string",
       message([](ByteWriter& w) {
         // The ClassWithId is well formed and names a known layout, so the declared member type
         // alone is what rules it out.
         classWithOneMember(w, 1);
         w.i32(2); w.u8(1); w.i32(3); w.i32(1);
       }),
       "record ClassWithId (1) where a string is declared", kAnywhere},
      {"bytes after the end",
       [] {
         // The message is 17 + 7 + 1 = 25 bytes long, so the extra byte lies at offset 25.
         auto b = message([](ByteWriter& w) { w.u8(6); w.i32(1); w.lengthPrefixedString("x"); });
         b.push_back(0);
         return b;
       }(),
       "1 bytes follow MessageEnd", kAfterHeader + 8},
      {"Single array of rank 2", message([](ByteWriter& w) { w.u8(7); w.i32(1); w.u8(0); w.i32(2); }),
       "rank 2 does not suit binary array type 0", kAfterHeader + 5},
      {"unknown array shape", message([](ByteWriter& w) { w.u8(7); w.i32(1); w.u8(9); w.i32(1); }),
       "unknown binary array type 9", kAfterHeader + 5},
      {"negative array length", message([](ByteWriter& w) { w.u8(17); w.i32(1); w.i32(-5); }),
       "array length -5 is negative", kAfterHeader},
      {"huge rectangular array",
       message([](ByteWriter& w) {
         w.u8(7); w.i32(1); w.u8(2); w.i32(3);
         // Three lengths of 2147483647 multiply to about 2 to the power 93, more than 64 bits
         // hold, so the limit has to apply before the product can wrap.
         for (int i = 0; i < 3; ++i) w.i32(0x7FFFFFFF);
         w.u8(2);
       }),
       "more than 65536 elements", kAfterHeader},
      {"deep nesting", message([](ByteWriter& w) { nested(w, 100000); }), "nested deeper than 64", kAnywhere},
  };
  for (const Case& c : cases) {
    DecodeResult r = decode(c.bytes);
    EXPECT_FALSE(r.graph) << c.what;
    EXPECT_NE(r.error.reason.find(c.reason), std::string::npos) << c.what << ": " << r.error.message();
    if (c.offset != kAnywhere) {
      EXPECT_EQ(r.error.offset, c.offset) << c.what << ": " << r.error.message();
    }
    // The message must stay on one line, whatever the input contained.
    EXPECT_EQ(r.error.message().find('\n'), std::string::npos) << c.what;
  }
}

TEST(NrbfHostileInputTest, LimitsAreTheCallers) {
  // Ten levels pass the default depth but not a limit of 9. Below, 100 elements pass the default
  // but not a limit of 99, so both limits are the caller's to set.
  const auto deep = message([](ByteWriter& w) { nested(w, 10); });
  EXPECT_TRUE(decode(deep).graph);
  EXPECT_FALSE(decode(deep, DecodeLimits{9, 1 << 16}).graph);
  const auto wide = message([](ByteWriter& w) { w.u8(16); w.i32(1); w.i32(100); w.u8(13); w.u8(100); });
  EXPECT_TRUE(decode(wide).graph);
  EXPECT_FALSE(decode(wide, DecodeLimits{64, 99}).graph);
}

TEST(NrbfHostileInputTest, EveryTruncationIsRefused) {
  const auto bytes = encode(nrbftest::everyRecordKind()).bytes;
  // Stops one short of the full size, so every proper prefix is tried, the empty one included. The
  // offset may equal n, the place where the input ran out, but may not lie past it.
  for (std::size_t n = 0; n < bytes.size(); ++n) {
    DecodeResult r = decode(std::span(bytes.data(), n));
    ASSERT_FALSE(r.graph) << "cut at " << n;
    EXPECT_LE(r.error.offset, n);
  }
}

TEST(NrbfHostileInputTest, RandomDamageIsRefusedOrDecodesToAWritableGraph) {
  const auto bytes = encode(nrbftest::everyRecordKind()).bytes;
  // A fixed seed makes each run damage the same bytes, so a failure can be repeated. It must not
  // be zero, since the shifts and XORs below would then give zero for ever.
  std::uint64_t seed = 0x2545F4914F6CDD1Dull;
  auto next = [&seed] {
    seed ^= seed << 13;
    seed ^= seed >> 7;
    seed ^= seed << 17;
    return seed;
  };
  int accepted = 0;
  for (int round = 0; round < 3000; ++round) {
    auto damaged = bytes;
    const int changes = 1 + static_cast<int>(next() % 4);
    // The assignment evaluates its right side first, so the new value is drawn before the
    // position. Swapping them changes the sequence. A drawn value may equal the old byte, so a
    // round can leave the message whole.
    for (int i = 0; i < changes; ++i) damaged[next() % damaged.size()] = static_cast<std::uint8_t>(next());
    DecodeResult r = decode(damaged);
    if (!r.graph) continue;
    ++accepted;
    // Whatever the decoder accepts, the encoder can write, and that reads back the same.
    EncodeResult again = encode(*r.graph);
    ASSERT_TRUE(again.ok()) << again.error;
    DecodeResult back = decode(again.bytes);
    ASSERT_TRUE(back.graph) << back.error.message();
    // Compared as descriptions, not bytes, because a damaged message may be laid out in a way the
    // encoder would not choose.
    EXPECT_EQ(nrbftest::describe(*back.graph), nrbftest::describe(*r.graph));
  }
  // Without this the loop could pass having never reached the encoder.
  EXPECT_GT(accepted, 0);
}

TEST(NrbfHostileInputTest, Utf8IsCheckedStrictly) {
  struct Case {
    std::vector<std::uint8_t> bytes;
    bool valid;
  };
  // The refused ones include sequences with a proper bit pattern but a forbidden meaning: ED A0 80
  // would be U+D800, and F4 90 80 80 would be U+110000, one past the last code point.
  const std::vector<Case> cases = {
      {{'a', 'b'}, true},
      {{0xC3, 0xA1}, true},                     // á
      {{0xE2, 0x9C, 0x88}, true},               // ✈
      {{0xF0, 0x9F, 0x9B, 0xA9}, true},         // 🛩
      {{0xC0, 0x80}, false},                    // overlong NUL
      {{0xE0, 0x80, 0xAF}, false},              // overlong slash
      {{0xED, 0xA0, 0x80}, false},              // surrogate
      {{0xF4, 0x90, 0x80, 0x80}, false},        // beyond U+10FFFF
      {{0xE2, 0x9C}, false},                    // cut short
      {{0x80}, false},                          // continuation first
      {{0xFF}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(isValidUtf8(c.bytes), c.valid) << std::hex << int(c.bytes[0]);
}

}  // namespace
