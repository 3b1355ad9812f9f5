/*
 * Turns the bytes of one MS-NRBF message into a Graph, or into an error with an offset. decode()
 * builds a Decoder, whose run() reads the header, then loops over top-level records until
 * MessageEnd. Class and array records recurse into the records that fill their slots, and every
 * object found lands in one flat list, with slots holding ids. The ids are sorted and the
 * references checked after the last record, because a reference may precede its target. Failure is
 * kept in the ByteReader: methods return filler values after an error, so callers test
 * in_.failed() before using a result.
 */
#include "platform/save/Decoder.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/save/ByteReader.hpp"
#include "platform/save/MessageText.hpp"
#include "platform/save/RecordType.hpp"

namespace plat::nrbf {

namespace {

// Knows more records than the decoder accepts, such as MethodCall, so that an error about a
// refused record can still name it.
std::string_view recordName(std::uint8_t code) {
  switch (static_cast<RecordType>(code)) {
    case RecordType::SerializedStreamHeader: return "SerializationHeaderRecord";
    case RecordType::ClassWithId: return "ClassWithId";
    case RecordType::SystemClassWithMembers: return "SystemClassWithMembers";
    case RecordType::ClassWithMembers: return "ClassWithMembers";
    case RecordType::SystemClassWithMembersAndTypes: return "SystemClassWithMembersAndTypes";
    case RecordType::ClassWithMembersAndTypes: return "ClassWithMembersAndTypes";
    case RecordType::BinaryObjectString: return "BinaryObjectString";
    case RecordType::BinaryArray: return "BinaryArray";
    case RecordType::MemberPrimitiveTyped: return "MemberPrimitiveTyped";
    case RecordType::MemberReference: return "MemberReference";
    case RecordType::ObjectNull: return "ObjectNull";
    case RecordType::MessageEnd: return "MessageEnd";
    case RecordType::BinaryLibrary: return "BinaryLibrary";
    case RecordType::ObjectNullMultiple256: return "ObjectNullMultiple256";
    case RecordType::ObjectNullMultiple: return "ObjectNullMultiple";
    case RecordType::ArraySinglePrimitive: return "ArraySinglePrimitive";
    case RecordType::ArraySingleObject: return "ArraySingleObject";
    case RecordType::ArraySingleString: return "ArraySingleString";
    case RecordType::MethodCall: return "MethodCall";
    case RecordType::MethodReturn: return "MethodReturn";
  }
  // An empty name marks a code outside the enumeration; describeRecord() tests for it.
  return {};
}

// Gives a phrase to be set into a longer error sentence. MessageEnd, code 11, becomes "record
// MessageEnd (11)", while code 200 becomes "unknown record type 0xC8".
std::string describeRecord(std::uint8_t code) {
  std::string_view name = recordName(code);
  if (name.empty()) return fmt::format("unknown record type 0x{:02X}", code);
  return fmt::format("record {} ({})", name, code);
}

std::string_view kindName(BinaryType kind) {
  switch (kind) {
    case BinaryType::Primitive: return "primitive";
    case BinaryType::String: return "string";
    case BinaryType::Object: return "object";
    case BinaryType::SystemClass: return "system class";
    case BinaryType::Class: return "class";
    case BinaryType::ObjectArray: return "object array";
    case BinaryType::StringArray: return "string array";
    case BinaryType::PrimitiveArray: return "primitive array";
  }
  // Reached when the value matches no enumerator; the switch has no default case.
  return "?";
}

// SystemClassWithMembers and ClassWithMembers are left out, so they are refused wherever they turn
// up: they list member names without types, and layoutRecord() needs both.
bool isClassRecord(RecordType t) {
  return t == RecordType::ClassWithId || t == RecordType::SystemClassWithMembersAndTypes ||
         t == RecordType::ClassWithMembersAndTypes;
}
bool isArrayRecord(RecordType t) {
  return t == RecordType::BinaryArray || t == RecordType::ArraySinglePrimitive ||
         t == RecordType::ArraySingleObject || t == RecordType::ArraySingleString;
}

// Which records may stand for the value of a slot declared with this kind.
bool slotAccepts(BinaryType kind, RecordType record) {
  switch (kind) {
    // Holds for every record because slotRecord() asks only about string, class and array records;
    // nulls, references and boxed primitives are dealt with before that.
    case BinaryType::Object: return true;
    case BinaryType::String: return record == RecordType::BinaryObjectString;
    case BinaryType::SystemClass:
    // Arrays pass as well as classes, but a string does not: a BinaryObjectString in such a slot
    // is an error.
    case BinaryType::Class: return isClassRecord(record) || isArrayRecord(record);
    case BinaryType::ObjectArray:
    case BinaryType::StringArray:
    case BinaryType::PrimitiveArray: return isArrayRecord(record);
    // Primitive slots hold bare bytes with no record code, and memberValue() reads them without
    // coming here.
    case BinaryType::Primitive: return false;
  }
  return false;
}

class Decoder {
 public:
  Decoder(std::span<const std::uint8_t> bytes, const DecodeLimits& limits)
      : in_(bytes), limits_(limits), elementsLeft_(limits.maxArrayElements) {}

  DecodeResult run();

 private:
  void header();
  void library(std::size_t at);
  std::int32_t objectRecord(RecordType type, std::size_t at);
  std::int32_t nestedObject(RecordType type, std::size_t at);
  std::int32_t classRecord(RecordType type, std::size_t at);
  std::int32_t stringRecord();
  std::int32_t singleArray(RecordType type, std::size_t at);
  std::int32_t binaryArray(std::size_t at);
  std::size_t layoutRecord(bool systemClass, std::int32_t& objectId);
  MemberType additionalInfo(BinaryType kind);
  Primitive primitive(PrimitiveType type);
  PrimitiveType primitiveTypeCode();
  Value memberValue(BinaryType kind, PrimitiveType primitiveType);
  Value slotRecord(BinaryType kind, bool inArray, std::size_t& nullRun);
  void recordElements(ArrayObject& array, std::size_t count);
  void primitiveElements(ArrayObject& array, std::size_t count, std::size_t at);
  bool reserveElements(std::size_t count, std::size_t at);
  void addObject(std::int32_t id, Object object, std::size_t at);
  void orderObjects();
  void resolveReferences();

  ByteReader in_;
  DecodeLimits limits_;
  // Budget shared by all arrays of the message, nested ones included. It goes down in
  // reserveElements() and is never refilled.
  std::size_t elementsLeft_;
  // Number of nestedObject() calls now active: 0 while a top-level record is read. It limits
  // recursion and also tells classRecord() whether an object was stored inline.
  int depth_ = 0;
  Graph graph_;
  std::unordered_map<std::int32_t, std::string> libraries_;
  // Maps the id of an object whose record described its class in full to an index into
  // graph_.layouts. ClassWithId names that earlier object, not the class.
  std::unordered_map<std::int32_t, std::size_t> layoutOfObject_;
  std::vector<std::pair<std::int32_t, std::size_t>> references_;  // id, offset of the reference
  // Runs parallel to graph_.objects until orderObjects() has sorted them: entry i belongs to
  // object i.
  std::vector<std::pair<std::int32_t, std::size_t>> objectOffsets_;  // id, offset of its record
};

DecodeResult Decoder::run() {
  // Every object takes at least a few bytes; this spares most regrowth without
  // trusting the input.
  constexpr std::size_t kBytesPerObjectGuess = 48;
  constexpr std::size_t kMostReserved = 4096;
  // A 4800-byte message reserves room for 100 objects; from 196608 bytes upwards the figure stays
  // at 4096, and the vectors grow as needed.
  graph_.objects.reserve(std::min(in_.remaining() / kBytesPerObjectGuess, kMostReserved));
  objectOffsets_.reserve(graph_.objects.capacity());
  references_.reserve(graph_.objects.capacity());
  graph_.layouts.reserve(16);
  header();
  bool ended = false;
  while (!in_.failed() && !ended) {
    const std::size_t at = in_.offset();
    const std::uint8_t code = in_.u8();
    // Input that runs out before MessageEnd leaves the loop here, keeping the reader's error
    // instead of judging a code that was never read.
    if (in_.failed()) break;
    const auto type = static_cast<RecordType>(code);
    if (type == RecordType::MessageEnd) {
      ended = true;
    } else if (type == RecordType::BinaryLibrary) {
      library(at);
    } else if (type == RecordType::BinaryObjectString || isClassRecord(type) || isArrayRecord(type)) {
      objectRecord(type, at);
    } else {
      // Nulls, references and boxed primitives end up here too: they fill a slot, and at the top
      // level there is none.
      in_.fail(at, describeRecord(code) + " cannot stand at the top level of a message");
    }
  }
  if (!in_.failed() && in_.remaining() > 0)
    in_.fail(in_.offset(), fmt::format("{} bytes follow MessageEnd", in_.remaining()));
  // Both steps need the complete object list. Sorting comes first, so ids used twice are reported
  // before references are looked up.
  if (!in_.failed()) orderObjects();
  if (!in_.failed()) resolveReferences();
  DecodeResult result;
  // The graph is handed over on success only, so a caller never sees a partly decoded one.
  if (in_.failed())
    result.error = {in_.errorOffset(), in_.errorReason()};
  else
    result.graph = std::move(graph_);
  return result;
}

void Decoder::header() {
  const std::uint8_t code = in_.u8();
  if (in_.failed()) return;
  if (code != static_cast<std::uint8_t>(RecordType::SerializedStreamHeader)) {
    in_.fail(0, "not an MS-NRBF message: it starts with " + describeRecord(code) +
                    ", not SerializationHeaderRecord");
    return;
  }
  graph_.rootId = in_.i32();
  in_.i32();  // header id: unused by BinaryFormatter
  const std::int32_t major = in_.i32();
  const std::int32_t minor = in_.i32();
  // The version begins at offset 9: one byte of record code, four of root id and four of header id
  // come before it.
  if (!in_.failed() && (major != 1 || minor != 0))
    in_.fail(9, fmt::format("format version {}.{} is not 1.0", major, minor));
}

void Decoder::library(std::size_t at) {
  const std::int32_t id = in_.i32();
  std::string name = in_.lengthPrefixedString();
  if (in_.failed()) return;
  // emplace() leaves an existing entry alone and reports false, so a second declaration of an id
  // is an error even when the name is the same.
  if (!libraries_.emplace(id, std::move(name)).second) in_.fail(at, fmt::format("library id {} appears twice", id));
}

// Expects a string, class or array record whose code byte has already been consumed. Whatever
// fails the first three tests is taken for a single-dimension array, so callers filter the type
// first.
std::int32_t Decoder::objectRecord(RecordType type, std::size_t at) {
  if (type == RecordType::BinaryObjectString) return stringRecord();
  if (isClassRecord(type)) return classRecord(type, at);
  if (type == RecordType::BinaryArray) return binaryArray(at);
  return singleArray(type, at);
}

// The way in for records that fill a slot. With a limit of 64, the call made at depth_ 63 still
// goes through and the next level is refused, which bounds the recursion through classRecord() and
// recordElements() back to here.
std::int32_t Decoder::nestedObject(RecordType type, std::size_t at) {
  if (depth_ >= limits_.maxDepth) {
    in_.fail(at, fmt::format("records are nested deeper than {}", limits_.maxDepth));
    return 0;
  }
  ++depth_;
  const std::int32_t id = objectRecord(type, at);
  --depth_;
  return id;
}

// Reads the part of a class record that describes the class, up to the member values. The object's
// id comes first in the record and is returned through objectId; the result is the index of the
// new layout in graph_.layouts, or 0 as a filler after a failure.
std::size_t Decoder::layoutRecord(bool systemClass, std::int32_t& objectId) {
  ClassLayout layout;
  layout.systemClass = systemClass;
  objectId = in_.i32();
  layout.name = in_.lengthPrefixedString();
  const std::size_t countAt = in_.offset();
  const std::int32_t count = in_.i32();
  if (in_.failed()) return 0;
  // Each member takes at least a one-byte name and a one-byte type.
  if (count < 0 || static_cast<std::size_t>(count) > in_.remaining() / 2) {
    in_.fail(countAt, fmt::format("class {} claims {} members but only {} bytes are left", quotedForMessage(layout.name), count,
                                  in_.remaining()));
    return 0;
  }
  const auto n = static_cast<std::size_t>(count);
  layout.memberNames.reserve(n);
  // Classes have a handful of members; only a long list is worth a hash set.
  constexpr std::size_t kLinearSearchUpTo = 16;
  // Holds views into layout.memberNames. They stay valid because reserve(n) above keeps
  // push_back() from moving the strings; without it, growth would leave the views dangling.
  std::unordered_set<std::string_view> seen;
  auto isRepeated = [&](const std::string& name) {
    if (n > kLinearSearchUpTo) return !seen.insert(name).second;
    // The name under test has already been pushed, so the search stops one short of the end;
    // otherwise every name would match itself.
    for (std::size_t j = 0; j + 1 < layout.memberNames.size(); ++j)
      if (layout.memberNames[j] == name) return true;
    return false;
  };
  for (std::size_t i = 0; i < n && !in_.failed(); ++i) {
    const std::size_t nameAt = in_.offset();
    layout.memberNames.push_back(in_.lengthPrefixedString());
    if (!in_.failed() && isRepeated(layout.memberNames.back()))
      in_.fail(nameAt, fmt::format("class {} names member {} twice", quotedForMessage(layout.name),
                                     quotedForMessage(layout.memberNames.back())));
  }
  // All the kinds come first, then the additional information of each in turn.
  layout.memberTypes.resize(n);
  for (std::size_t i = 0; i < n && !in_.failed(); ++i) {
    const std::size_t kindAt = in_.offset();
    const std::uint8_t kind = in_.u8();
    // An unknown kind ends the loop and keeps the next one from running, so additionalInfo() never
    // sees a value outside the enumeration.
    if (!in_.failed() && kind > static_cast<std::uint8_t>(BinaryType::PrimitiveArray))
      in_.fail(kindAt, fmt::format("unknown binary type {}", kind));
    layout.memberTypes[i].kind = static_cast<BinaryType>(kind);
  }
  for (std::size_t i = 0; i < n && !in_.failed(); ++i) layout.memberTypes[i] = additionalInfo(layout.memberTypes[i].kind);
  if (!systemClass) {
    const std::size_t libraryAt = in_.offset();
    const std::int32_t libraryId = in_.i32();
    if (in_.failed()) return 0;
    // A library has to be declared before the class that uses it; nothing is looked up again
    // later.
    auto it = libraries_.find(libraryId);
    if (it == libraries_.end()) {
      in_.fail(libraryAt, fmt::format("class {} belongs to library id {}, which no BinaryLibrary declared",
                                      quotedForMessage(layout.name), libraryId));
      return 0;
    }
    // The layout keeps the library's name and not its id, since ids matter only within this
    // message and the encoder hands out its own.
    layout.libraryName = it->second;
  }
  if (in_.failed()) return 0;
  return graph_.addLayout(std::move(layout));
}

// Reads what follows a kind: a type code for primitives and primitive arrays, a class name for
// system classes, a class name and library id for other classes, and no bytes at all for the rest.
// Class members and BinaryArray elements share this form.
MemberType Decoder::additionalInfo(BinaryType kind) {
  MemberType type;
  type.kind = kind;
  switch (kind) {
    case BinaryType::Primitive:
    case BinaryType::PrimitiveArray: type.primitive = primitiveTypeCode(); break;
    case BinaryType::SystemClass: type.className = in_.lengthPrefixedString(); break;
    case BinaryType::Class: {
      type.className = in_.lengthPrefixedString();
      const std::size_t libraryAt = in_.offset();
      const std::int32_t libraryId = in_.i32();
      if (in_.failed()) break;
      auto it = libraries_.find(libraryId);
      if (it == libraries_.end())
        in_.fail(libraryAt, fmt::format("member type {} names library id {}, which no BinaryLibrary declared",
                                        quotedForMessage(type.className), libraryId));
      else
        type.libraryName = it->second;
      break;
    }
    case BinaryType::String:
    case BinaryType::Object:
    case BinaryType::ObjectArray:
    case BinaryType::StringArray: break;
  }
  return type;
}

PrimitiveType Decoder::primitiveTypeCode() {
  const std::size_t at = in_.offset();
  const std::uint8_t code = in_.u8();
  // Int32 is a filler here and below, not a default; it means nothing once in_.failed() is true.
  if (in_.failed()) return PrimitiveType::Int32;
  if (!isValuePrimitiveType(code)) {
    in_.fail(at, fmt::format("primitive type code {} carries no value", code));
    return PrimitiveType::Int32;
  }
  return static_cast<PrimitiveType>(code);
}

// Reads a class record in either form: one that describes its class, or a ClassWithId that borrows
// the layout of an earlier object. From there on both are alike, since the member values follow in
// layout order.
std::int32_t Decoder::classRecord(RecordType type, std::size_t at) {
  std::int32_t id = 0;
  std::size_t layout = 0;
  if (type == RecordType::ClassWithId) {
    id = in_.i32();
    const std::int32_t metadataId = in_.i32();
    if (in_.failed()) return 0;
    auto it = layoutOfObject_.find(metadataId);
    if (it == layoutOfObject_.end()) {
      in_.fail(at, fmt::format("ClassWithId refers to the class of object id {}, which no earlier record "
                               "described",
                               metadataId));
      return 0;
    }
    layout = it->second;
  } else {
    layout = layoutRecord(type == RecordType::SystemClassWithMembersAndTypes, id);
    if (in_.failed()) return 0;
    // Entered before the values are read, because a record nested among them may already be a
    // ClassWithId that refers to this object.
    layoutOfObject_[id] = layout;
  }
  const std::size_t count = graph_.layouts[layout].memberTypes.size();
  // Every value takes at least one byte, a record code or a primitive. This matters most for
  // ClassWithId, where a few bytes can call up a long layout: 100 members with 20 bytes left are
  // refused before anything is reserved.
  if (count > in_.remaining()) {
    in_.fail(in_.offset(), fmt::format("class {} has {} members but only {} bytes are left",
                                       quotedForMessage(graph_.layouts[layout].name), count, in_.remaining()));
    return 0;
  }
  ClassObject object;
  object.layout = layout;
  // A class record found inside a slot, rather than at the top level, is a value type stored in
  // place. The encoder uses this flag to write it inline again.
  object.valueType = depth_ > 0;
  object.values.reserve(count);
  for (std::size_t i = 0; i < count && !in_.failed(); ++i) {
    // Nested records may add layouts, so the member type is read afresh each time.
    const MemberType& t = graph_.layouts[layout].memberTypes[i];
    // The kind and primitive type are passed as copies, so they survive if a nested record makes
    // graph_.layouts grow and t is left dangling.
    object.values.push_back(memberValue(t.kind, t.primitive));
  }
  // The object is added once its values are complete, so nested objects come before the one that
  // holds them.
  addObject(id, std::move(object), at);
  return id;
}

std::int32_t Decoder::stringRecord() {
  // The caller has consumed the code byte, so the record starts one byte back. This must be
  // computed before any other read.
  const std::size_t at = in_.offset() - 1;
  const std::int32_t id = in_.i32();
  std::string text = in_.lengthPrefixedString();
  addObject(id, StringObject{std::move(text)}, at);
  return id;
}

// Handles the three compact array records, which have one dimension and no lower bound. The
// primitive form has a type code after the length; the other two imply their element type.
std::int32_t Decoder::singleArray(RecordType type, std::size_t at) {
  const std::int32_t id = in_.i32();
  const std::int32_t length = in_.i32();
  if (in_.failed()) return 0;
  if (length < 0) {
    in_.fail(at, fmt::format("array length {} is negative", length));
    return 0;
  }
  ArrayObject array;
  array.lengths = {length};
  const auto count = static_cast<std::size_t>(length);
  if (type == RecordType::ArraySinglePrimitive) {
    array.elementType = MemberType::ofPrimitive(primitiveTypeCode());
    primitiveElements(array, count, at);
  } else {
    array.elementType = type == RecordType::ArraySingleString ? MemberType::string() : MemberType::object();
    // The budget is charged before recordElements() reserves memory. Primitive arrays do the same
    // inside primitiveElements(), after a check against the bytes left.
    if (reserveElements(count, at)) recordElements(array, count);
  }
  addObject(id, std::move(array), at);
  return id;
}

// Reads the general array record: id, shape, rank, one length per dimension, lower bounds for the
// offset shapes, element type and then the elements in one flat run.
std::int32_t Decoder::binaryArray(std::size_t at) {
  const std::int32_t id = in_.i32();
  const std::size_t shapeAt = in_.offset();
  const std::uint8_t shape = in_.u8();
  const std::int32_t rank = in_.i32();
  if (in_.failed()) return 0;
  if (shape > static_cast<std::uint8_t>(ArrayShape::RectangularOffset)) {
    in_.fail(shapeAt, fmt::format("unknown binary array type {}", shape));
    return 0;
  }
  ArrayObject array;
  array.shape = static_cast<ArrayShape>(shape);
  const bool oneDimension = array.shape == ArrayShape::Single || array.shape == ArrayShape::SingleOffset ||
                            array.shape == ArrayShape::Jagged || array.shape == ArrayShape::JaggedOffset;
  // The rank must lie between 1 and 32, and be exactly 1 for the single and jagged shapes.
  if (rank < 1 || rank > 32 || (oneDimension && rank != 1)) {
    in_.fail(shapeAt, fmt::format("rank {} does not suit binary array type {}", rank, shape));
    return 0;
  }
  // lengths must end up with one entry per dimension read from the record, and nothing else.
  array.lengths.clear();
  std::size_t count = 1;
  for (std::int32_t d = 0; d < rank && !in_.failed(); ++d) {
    const std::int32_t length = in_.i32();
    if (in_.failed()) break;
    if (length < 0) {
      in_.fail(at, fmt::format("array length {} is negative", length));
      break;
    }
    array.lengths.push_back(length);
    // Stop growing once beyond what any message may hold; the budget check below refuses it.
    count = count > limits_.maxArrayElements ? count : count * static_cast<std::size_t>(length);
  }
  const bool offsets = array.shape == ArrayShape::SingleOffset || array.shape == ArrayShape::JaggedOffset ||
                       array.shape == ArrayShape::RectangularOffset;
  for (std::int32_t d = 0; offsets && d < rank && !in_.failed(); ++d) array.lowerBounds.push_back(in_.i32());
  const std::size_t kindAt = in_.offset();
  const std::uint8_t kind = in_.u8();
  if (in_.failed()) return 0;
  if (kind > static_cast<std::uint8_t>(BinaryType::PrimitiveArray)) {
    in_.fail(kindAt, fmt::format("unknown binary type {}", kind));
    return 0;
  }
  array.elementType = additionalInfo(static_cast<BinaryType>(kind));
  if (in_.failed()) return 0;
  // Primitive elements are packed without record codes; every other kind is a sequence of records.
  if (array.elementType.kind == BinaryType::Primitive)
    primitiveElements(array, count, at);
  else if (reserveElements(count, at))
    recordElements(array, count);
  addObject(id, std::move(array), at);
  return id;
}

bool Decoder::reserveElements(std::size_t count, std::size_t at) {
  if (count > elementsLeft_) {
    in_.fail(at, fmt::format("arrays would hold more than {} elements in all", limits_.maxArrayElements));
    return false;
  }
  // With a limit of 65536, an array of 60000 leaves 5536, so a later one of 6000 fails although it
  // would fit by itself.
  elementsLeft_ -= count;
  return true;
}

void Decoder::primitiveElements(ArrayObject& array, std::size_t count, std::size_t at) {
  if (in_.failed()) return;
  const std::size_t size = fixedSizeOf(array.elementType.primitive);
  // A fixed size of 0 stands for types whose length varies; each such value still takes at least
  // one byte.
  const std::size_t atLeast = size == 0 ? 1 : size;
  // Dividing avoids the overflow that count * atLeast could have. Three 4-byte values with 11
  // bytes left fail, as 11 / 4 is 2.
  if (count > in_.remaining() / atLeast) {
    // The message computes the product, so it is capped at SIZE_MAX where multiplying would
    // overflow.
    in_.fail(at, fmt::format("array of {} primitives needs at least {} bytes but only {} are left", count,
                             count > SIZE_MAX / atLeast ? SIZE_MAX : count * atLeast, in_.remaining()));
    return;
  }
  if (!reserveElements(count, at)) return;
  array.elements.reserve(count);
  for (std::size_t i = 0; i < count && !in_.failed(); ++i)
    array.elements.emplace_back(primitive(array.elementType.primitive));
}

// Fills the array from records. One record may fill several slots, so the loop watches the number
// of elements and not of records. The caller must have charged count to the budget, since it is
// reserved at once.
void Decoder::recordElements(ArrayObject& array, std::size_t count) {
  array.elements.reserve(count);
  const BinaryType kind = array.elementType.kind;
  while (array.elements.size() < count && !in_.failed()) {
    const std::size_t at = in_.offset();
    std::size_t nullRun = 0;
    Value v = slotRecord(kind, true, nullRun);
    if (in_.failed()) break;
    const std::size_t left = count - array.elements.size();
    // A run has to end within its array. If 3 slots are left, a run of 4 is an error and is not
    // cut short.
    if (nullRun > left) {
      in_.fail(at, fmt::format("a run of {} nulls overflows the {} slots left in the array", nullRun, left));
      break;
    }
    // A plain ObjectNull leaves nullRun at 0 and goes through the other branch as one Null value.
    if (nullRun > 0)
      array.elements.insert(array.elements.end(), nullRun, Value{Null{}});
    else
      array.elements.push_back(std::move(v));
  }
}

Value Decoder::memberValue(BinaryType kind, PrimitiveType primitiveType) {
  if (kind == BinaryType::Primitive) return primitive(primitiveType);
  std::size_t nullRun = 0;
  return slotRecord(kind, false, nullRun);
}

// Reads the record that fills one slot and returns its value. For a run of nulls it returns Null
// and sets nullRun to the length; otherwise nullRun keeps the 0 the caller gave it.
Value Decoder::slotRecord(BinaryType kind, bool inArray, std::size_t& nullRun) {
  for (;;) {
    const std::size_t at = in_.offset();
    const std::uint8_t code = in_.u8();
    if (in_.failed()) return Null{};
    const auto type = static_cast<RecordType>(code);
    switch (type) {
      // A library may be declared just ahead of the record that needs it. It fills no slot, so the
      // loop goes on to the next record.
      case RecordType::BinaryLibrary: library(at); continue;
      case RecordType::ObjectNull: return Null{};
      case RecordType::ObjectNullMultiple256:
      case RecordType::ObjectNullMultiple: {
        // A member slot holds exactly one value, so a run would have nowhere to put the others.
        if (!inArray) {
          in_.fail(at, describeRecord(code) + " stands for a member; it belongs in arrays only");
          return Null{};
        }
        // The short form counts in one byte, the long form in a signed 32-bit number; int64 holds
        // both without loss.
        const std::int64_t run = type == RecordType::ObjectNullMultiple256 ? in_.u8() : in_.i32();
        if (!in_.failed() && run < 1) in_.fail(at, fmt::format("a run of {} nulls", run));
        // A negative count must not be cast, as it would become a huge size_t.
        nullRun = static_cast<std::size_t>(run < 1 ? 0 : run);
        return Null{};
      }
      case RecordType::MemberReference: {
        const std::int32_t id = in_.i32();
        // The target may still lie ahead, so the id is stored unchecked together with the offset
        // that resolveReferences() will report.
        references_.emplace_back(id, at);
        return Reference{id};
      }
      case RecordType::MemberPrimitiveTyped: {
        // A boxed primitive brings its own type code, which makes sense only where the declared
        // type is Object.
        if (kind != BinaryType::Object) {
          in_.fail(at, fmt::format("a boxed primitive where a {} is declared", kindName(kind)));
          return Null{};
        }
        return primitive(primitiveTypeCode());
      }
      default: break;
    }
    if (type == RecordType::BinaryObjectString || isClassRecord(type) || isArrayRecord(type)) {
      if (!slotAccepts(kind, type)) {
        in_.fail(at, fmt::format("{} where a {} is declared", describeRecord(code), kindName(kind)));
        return Null{};
      }
      // The nested object becomes an entry of its own in the graph and the slot refers to it by
      // id, just as if it had stood at the top level.
      return Reference{nestedObject(type, at)};
    }
    in_.fail(at, describeRecord(code) + " where a value is expected");
    return Null{};
  }
}

Primitive Decoder::primitive(PrimitiveType type) {
  switch (type) {
    case PrimitiveType::Boolean: {
      const std::size_t at = in_.offset();
      const std::uint8_t b = in_.u8();
      // Other values are refused rather than read as true or false; the encoder writes only 0 and
      // 1, so the original byte would be lost.
      if (b > 1) in_.fail(at, fmt::format("Boolean byte is {}, not 0 or 1", b));
      return b == 1;
    }
    case PrimitiveType::Byte: return in_.u8();
    case PrimitiveType::SByte: return static_cast<std::int8_t>(in_.u8());
    case PrimitiveType::Char: return Char{in_.utf8Char()};
    case PrimitiveType::Decimal: {
      const std::size_t at = in_.offset();
      auto d = Decimal::fromText(in_.lengthPrefixedString());
      if (!d) in_.fail(at, "Decimal text is longer than a decimal's can be");
      return d.value_or(Decimal{});
    }
    case PrimitiveType::Int16: return static_cast<std::int16_t>(in_.u16());
    case PrimitiveType::UInt16: return in_.u16();
    case PrimitiveType::Int32: return in_.i32();
    case PrimitiveType::UInt32: return in_.u32();
    case PrimitiveType::Int64: return static_cast<std::int64_t>(in_.u64());
    case PrimitiveType::UInt64: return in_.u64();
    case PrimitiveType::Single: {
      const std::uint32_t bits = in_.u32();
      float f = 0;
      // Copies the bit pattern, which a cast would convert as a number instead.
      std::memcpy(&f, &bits, sizeof f);
      return f;
    }
    case PrimitiveType::Double: {
      const std::uint64_t bits = in_.u64();
      double d = 0;
      std::memcpy(&d, &bits, sizeof d);
      return d;
    }
    case PrimitiveType::TimeSpan: return TimeSpan{static_cast<std::int64_t>(in_.u64())};
    case PrimitiveType::DateTime: return DateTime{in_.u64()};
  }
  return std::int32_t{0};
}

// Does nothing after a failure, so the readers can call it without a check of their own and no
// half-read object is recorded.
void Decoder::addObject(std::int32_t id, Object object, std::size_t at) {
  if (in_.failed()) return;
  // Collected in file order; ordered by id, and checked for ids used twice, at the end.
  graph_.objects.emplace_back(id, std::move(object));
  objectOffsets_.emplace_back(id, at);
}

void Decoder::orderObjects() {
  // Sorts small (id, offset, position) entries, then moves each object once.
  struct Entry {
    std::int32_t id;
    std::size_t offset;
    std::size_t position;
    // Equal ids are ordered by offset, so the later record is the one reported: with id 5 at
    // offsets 17 and 40, the error names 40.
    bool operator<(const Entry& o) const { return id != o.id ? id < o.id : offset < o.offset; }
  };
  std::vector<Entry> order;
  order.reserve(objectOffsets_.size());
  for (std::size_t i = 0; i < objectOffsets_.size(); ++i) order.push_back({objectOffsets_[i].first, objectOffsets_[i].second, i});
  std::sort(order.begin(), order.end());
  for (std::size_t i = 1; i < order.size(); ++i) {
    if (order[i].id == order[i - 1].id) {
      in_.fail(order[i].offset, fmt::format("object id {} appears twice", order[i].id));
      return;
    }
  }
  std::vector<std::pair<std::int32_t, Object>> sorted;
  sorted.reserve(order.size());
  // position indexes the unsorted list, so objects are moved into a second vector and that one
  // replaces the first. The ascending order also serves the encoder, which takes the last id as
  // the highest.
  for (const Entry& e : order) sorted.push_back(std::move(graph_.objects[e.position]));
  graph_.objects = std::move(sorted);
}

void Decoder::resolveReferences() {
  for (const auto& [id, at] : references_) {
    // Stops at the first missing id in the order the references were read. Whether the target
    // suits the declared type of the slot is not checked.
    if (graph_.find(id) == nullptr) {
      in_.fail(at, fmt::format("reference to object id {}, which the message does not hold", id));
      return;
    }
  }
  // Reported at offset 1, where the root id follows the header's code byte.
  if (graph_.find(graph_.rootId) == nullptr)
    in_.fail(1, fmt::format("the root object id {} is not in the message", graph_.rootId));
}

}  // namespace

std::string DecodeError::message() const { return fmt::format("offset {}: {}", offset, reason); }

DecodeResult decode(std::span<const std::uint8_t> bytes, const DecodeLimits& limits) {
  // A Decoder serves one message: its budget, library table and layout map start afresh with each
  // call.
  return Decoder(bytes, limits).run();
}

}  // namespace plat::nrbf
