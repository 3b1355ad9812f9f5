/*
 * Writes a Graph as the bytes of one MS-NRBF message, starting from the root object. run() works
 * through a queue of object ids; writing an object may put further ids on it, while strings and
 * value types are written in place at their first use. Objects the root does not lead to are
 * therefore not written. Class descriptions and library names go out once and are referred to by
 * id afterwards. The first error is kept in error_, and a failed run returns no bytes.
 */
#include "platform/save/Encoder.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <span>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "platform/save/ByteReader.hpp"
#include "platform/save/ByteWriter.hpp"
#include "platform/save/RecordType.hpp"

namespace plat::nrbf {

namespace {

// Merges several lambdas into one callable, so std::visit picks the one whose parameter fits the
// alternative held.
template <typename... F>
struct Overloaded : F... {
  using F::operator()...;
};
template <typename... F>
Overloaded(F...) -> Overloaded<F...>;

// Equal to the default DecodeLimits::maxDepth, so what is written here does not nest too deeply
// for a decoder with default limits.
constexpr int kMaxInlineDepth = 64;

// Surrogates are refused as well as values above the Unicode range: 0xD83D is half of a UTF-16
// pair and has no UTF-8 form by itself.
bool isScalarValue(char32_t cp) { return cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF); }

class Encoder {
 public:
  explicit Encoder(const Graph& graph) : g_(graph) {}
  EncodeResult run();

 private:
  // Keeps the first reason, as later ones may merely follow from it. The reason must not be empty,
  // because an empty error_ means success.
  void fail(std::string reason) {
    if (error_.empty()) error_ = std::move(reason);
  }
  bool failed() const { return !error_.empty(); }

  void record(RecordType type) { out_.u8(static_cast<std::uint8_t>(type)); }
  void text(std::string_view s);
  void writeObject(std::int32_t id);
  void writeClass(std::int32_t id, const ClassObject& c);
  void writeArray(std::int32_t id, const ArrayObject& a);
  void classHeader(std::int32_t id, const ClassLayout& layout);
  void additionalInfo(const MemberType& type);
  void ensureLibraryFor(const MemberType& type);
  std::int32_t libraryId(const std::string& name);
  void writeValue(const MemberType& type, const Value& v);
  void writeReference(BinaryType kind, std::int32_t id);
  void writeElements(const ArrayObject& a);
  void nullRun(std::size_t n);
  void primitive(const Primitive& p);

  // Not a copy: the graph has to outlive the encoder and stay unchanged while run() works.
  const Graph& g_;
  ByteWriter out_;
  std::string error_;
  std::vector<bool> seen_;            // beside Graph::objects: written or queued
  std::vector<std::int32_t> queue_;   // ids to write at the top level, in order
  // Lets the second and later objects of a class use the short ClassWithId record, which needs the
  // id of the object that described it.
  std::vector<std::optional<std::int32_t>> layoutWrittenBy_;  // by layout: the object that carried it
  std::unordered_map<std::string, std::int32_t> libraries_;
  // Wider than an id, so that counting past the largest 32-bit id does not overflow; libraryId()
  // checks the range.
  std::int64_t nextLibraryId_ = 1;
  int depth_ = 0;
};

EncodeResult Encoder::run() {
  // Libraries are numbered above the highest object id, which is the last one since objects are
  // kept in ascending order. Ids 3 and 7 make the first library 8; if all ids are negative it is
  // 1.
  if (!g_.objects.empty()) nextLibraryId_ = std::max<std::int64_t>(1, std::int64_t{g_.objects.back().first} + 1);
  seen_.assign(g_.objects.size(), false);
  layoutWrittenBy_.assign(g_.layouts.size(), std::nullopt);
  out_.bytes().reserve(8192);
  const auto root = g_.indexOf(g_.rootId);
  if (!root) {
    return {{}, fmt::format("the root object id {} is not in the graph", g_.rootId)};
  }
  record(RecordType::SerializedStreamHeader);
  out_.i32(g_.rootId);
  out_.i32(-1);
  out_.i32(1);
  out_.i32(0);
  queue_.push_back(g_.rootId);
  seen_[*root] = true;
  // Goes by index because writeObject() appends to queue_, which would invalidate iterators. An id
  // is marked in seen_ when queued, so cycles in the graph do not keep the loop going.
  for (std::size_t next = 0; next < queue_.size() && !failed(); ++next) writeObject(queue_[next]);
  record(RecordType::MessageEnd);
  EncodeResult result;
  result.error = std::move(error_);
  // The error must be in place before ok() is asked. On failure the partly written output is
  // dropped, which is why other methods may go on writing after fail().
  if (result.ok()) result.bytes = std::move(out_.bytes());
  return result;
}

void Encoder::text(std::string_view s) {
  // Both checks come before the first byte is written.
  if (!isValidUtf8(std::span(reinterpret_cast<const std::uint8_t*>(s.data()), s.size()))) {
    fail("a string is not valid UTF-8");
    return;
  }
  if (s.size() > 0x7FFFFFFF) {
    fail("a string is longer than the format allows");
    return;
  }
  out_.lengthPrefixedString(s);
}

void Encoder::writeObject(std::int32_t id) {
  const auto index = g_.indexOf(id);
  if (!index) {
    fail(fmt::format("reference to object id {}, which the graph does not hold", id));
    return;
  }
  // Marked before the contents are written, so an object that refers to itself, directly or
  // through others, gets a MemberReference instead of endless recursion.
  seen_[*index] = true;
  const Object* object = &g_.objects[*index].second;
  std::visit(Overloaded{[&](const StringObject& s) {
                          record(RecordType::BinaryObjectString);
                          out_.i32(id);
                          text(s.text);
                        },
                        [&](const ClassObject& c) { writeClass(id, c); },
                        [&](const ArrayObject& a) { writeArray(id, a); }},
             *object);
}

// Returns the library's id and, at first use, writes its BinaryLibrary record on the spot. A first
// call must therefore happen between records; in the middle of one it would put a foreign record
// among its fields.
std::int32_t Encoder::libraryId(const std::string& name) {
  auto it = libraries_.find(name);
  if (it != libraries_.end()) return it->second;
  if (nextLibraryId_ > 0x7FFFFFFF) {
    fail("no object id is left for a library");
    return 0;
  }
  const auto id = static_cast<std::int32_t>(nextLibraryId_++);
  libraries_.emplace(name, id);
  record(RecordType::BinaryLibrary);
  out_.i32(id);
  text(name);
  return id;
}

// Called before a record that will mention the type. Other kinds carry no library id.
void Encoder::ensureLibraryFor(const MemberType& type) {
  if (type.kind == BinaryType::Class) libraryId(type.libraryName);
}

void Encoder::writeClass(std::int32_t id, const ClassObject& c) {
  if (c.layout >= g_.layouts.size()) {
    fail(fmt::format("object id {} has no class layout", id));
    return;
  }
  const ClassLayout& layout = g_.layouts[c.layout];
  // The format stores no count of values, so a mismatch would shift everything that follows.
  if (layout.memberNames.size() != layout.memberTypes.size() || c.values.size() != layout.memberTypes.size()) {
    fail(fmt::format("object id {} of class {} does not hold one value per member", id, layout.name));
    return;
  }
  if (const auto& written = layoutWrittenBy_[c.layout]) {
    record(RecordType::ClassWithId);
    out_.i32(id);
    out_.i32(*written);
  } else {
    classHeader(id, layout);
    // Set before the values are written: a value type of the same class nested among them can then
    // already use ClassWithId, and the decoder registers layouts at the same point.
    layoutWrittenBy_[c.layout] = id;
  }
  for (std::size_t i = 0; i < c.values.size() && !failed(); ++i) writeValue(layout.memberTypes[i], c.values[i]);
}

void Encoder::classHeader(std::int32_t id, const ClassLayout& layout) {
  // This and the loop below come before record(), so that every library the class or its members
  // need is declared before the class record opens.
  const std::int32_t library = layout.systemClass ? 0 : libraryId(layout.libraryName);
  for (const MemberType& t : layout.memberTypes) ensureLibraryFor(t);
  record(layout.systemClass ? RecordType::SystemClassWithMembersAndTypes : RecordType::ClassWithMembersAndTypes);
  out_.i32(id);
  text(layout.name);
  out_.i32(static_cast<std::int32_t>(layout.memberNames.size()));
  for (const std::string& name : layout.memberNames) text(name);
  // First the kinds of all members, then their additional information, in two passes as the
  // decoder reads them.
  for (const MemberType& t : layout.memberTypes) out_.u8(static_cast<std::uint8_t>(t.kind));
  for (const MemberType& t : layout.memberTypes) additionalInfo(t);
  if (!layout.systemClass) out_.i32(library);
}

void Encoder::additionalInfo(const MemberType& type) {
  switch (type.kind) {
    case BinaryType::Primitive:
    case BinaryType::PrimitiveArray: out_.u8(static_cast<std::uint8_t>(type.primitive)); break;
    case BinaryType::SystemClass: text(type.className); break;
    case BinaryType::Class:
      text(type.className);
      // Writes just the id here, since ensureLibraryFor() has already declared the library.
      out_.i32(libraryId(type.libraryName));
      break;
    case BinaryType::String:
    case BinaryType::Object:
    case BinaryType::ObjectArray:
    case BinaryType::StringArray: break;
  }
}

// Writes one slot according to its declared type. Primitives go out bare where the type is
// primitive and boxed where it is Object; null and references are records.
void Encoder::writeValue(const MemberType& type, const Value& v) {
  std::visit(Overloaded{[&](const Null&) {
                          if (type.kind == BinaryType::Primitive)
                            fail("a primitive member holds null");
                          else
                            record(RecordType::ObjectNull);
                        },
                        [&](const Primitive& p) {
                          if (type.kind == BinaryType::Primitive) {
                            // The decoder reads as many bytes as the declared type calls for, so
                            // another type here would put it out of step.
                            if (typeOf(p) != type.primitive) fail("a primitive does not match its declared type");
                            primitive(p);
                          } else if (type.kind == BinaryType::Object) {
                            record(RecordType::MemberPrimitiveTyped);
                            out_.u8(static_cast<std::uint8_t>(typeOf(p)));
                            primitive(p);
                          } else {
                            fail("a primitive stands where an object is declared");
                          }
                        },
                        [&](const Reference& r) { writeReference(type.kind, r.id); }},
             v);
}

// Chooses between writing the target in place and referring to it. A string or value type goes in
// place at its first use if the slot takes it. Anything else, including a string met a second
// time, becomes a MemberReference, and a target not yet seen is queued for the top level.
void Encoder::writeReference(BinaryType kind, std::int32_t id) {
  if (kind == BinaryType::Primitive) {
    fail("an object stands where a primitive is declared");
    return;
  }
  const auto index = g_.indexOf(id);
  if (!index) {
    fail(fmt::format("reference to object id {}, which the graph does not hold", id));
    return;
  }
  const Object* target = &g_.objects[*index].second;
  const bool known = seen_[*index];
  const auto* c = std::get_if<ClassObject>(target);
  const bool inlineString = std::holds_alternative<StringObject>(*target);
  const bool inlineStruct = c != nullptr && c->valueType;
  // Where the declared type would not take the record inline, it goes to the top
  // level and is referred to, like any other object.
  const bool fits = inlineString ? (kind == BinaryType::String || kind == BinaryType::Object)
                                 : (kind == BinaryType::Object || kind == BinaryType::SystemClass ||
                                    kind == BinaryType::Class);
  if (!known && (inlineString || inlineStruct) && fits) {
    // Strings count as a level too, so one held by a value type at depth 64 is refused.
    if (depth_ >= kMaxInlineDepth) {
      fail(fmt::format("value types are nested deeper than {}", kMaxInlineDepth));
      return;
    }
    ++depth_;
    writeObject(id);
    --depth_;
    return;
  }
  record(RecordType::MemberReference);
  out_.i32(id);
  if (!known) {
    // Marked when queued, not when written; otherwise two references to the same object would
    // queue it twice and its id would appear twice in the message.
    seen_[*index] = true;
    queue_.push_back(id);
  }
}

void Encoder::writeArray(std::int32_t id, const ArrayObject& a) {
  std::size_t count = 1;
  for (std::int32_t length : a.lengths) {
    if (length < 0) {
      fail(fmt::format("array id {} has a negative length", id));
      return;
    }
    count *= static_cast<std::size_t>(length);
  }
  const bool offsets = a.shape == ArrayShape::SingleOffset || a.shape == ArrayShape::JaggedOffset ||
                       a.shape == ArrayShape::RectangularOffset;
  // The elements are one flat list, so their number must equal the product of the lengths: lengths
  // 2 and 3 need 6 elements. Lower bounds go with the offset shapes, one per dimension, and must
  // be absent from the others.
  if (a.lengths.empty() || a.lengths.size() > 32 || count != a.elements.size() ||
      a.lowerBounds.size() != (offsets ? a.lengths.size() : 0)) {
    fail(fmt::format("array id {} has lengths that do not match its elements", id));
    return;
  }
  const BinaryType kind = a.elementType.kind;
  // The compact records have no room for a shape, a rank or a class name, so other arrays need the
  // longer BinaryArray.
  if (a.shape == ArrayShape::Single && a.lengths.size() == 1 &&
      (kind == BinaryType::Primitive || kind == BinaryType::String || kind == BinaryType::Object)) {
    record(kind == BinaryType::Primitive ? RecordType::ArraySinglePrimitive
           : kind == BinaryType::String  ? RecordType::ArraySingleString
                                         : RecordType::ArraySingleObject);
    out_.i32(id);
    out_.i32(a.lengths[0]);
    if (kind == BinaryType::Primitive) out_.u8(static_cast<std::uint8_t>(a.elementType.primitive));
  } else {
    // Must precede record(), as the element type's library may not have been declared yet.
    ensureLibraryFor(a.elementType);
    record(RecordType::BinaryArray);
    out_.i32(id);
    out_.u8(static_cast<std::uint8_t>(a.shape));
    out_.i32(static_cast<std::int32_t>(a.lengths.size()));
    for (std::int32_t length : a.lengths) out_.i32(length);
    for (std::int32_t bound : a.lowerBounds) out_.i32(bound);
    out_.u8(static_cast<std::uint8_t>(kind));
    additionalInfo(a.elementType);
  }
  writeElements(a);
}

void Encoder::writeElements(const ArrayObject& a) {
  // Primitive elements are packed without record codes, so each must have the declared type and
  // null cannot be expressed.
  if (a.elementType.kind == BinaryType::Primitive) {
    for (const Value& v : a.elements) {
      const auto* p = std::get_if<Primitive>(&v);
      if (p == nullptr || typeOf(*p) != a.elementType.primitive) {
        fail("a primitive array holds something else than its element type");
        return;
      }
      primitive(*p);
    }
    return;
  }
  // Counts nulls that are not yet written. They go out as one record before the next value: null,
  // null, null, reference gives a run of 3 and then the reference.
  std::size_t nulls = 0;
  for (const Value& v : a.elements) {
    if (failed()) return;
    if (std::holds_alternative<Null>(v)) {
      ++nulls;
      continue;
    }
    nullRun(nulls);
    nulls = 0;
    writeValue(a.elementType, v);
  }
  // Nulls at the end of the array have no value after them to trigger the write.
  nullRun(nulls);
}

// Picks the shortest record: one byte for a single null, two for runs of 2 to 255, and five from
// 256 on, where the count no longer fits a byte.
void Encoder::nullRun(std::size_t n) {
  if (n == 0) return;
  if (n == 1) {
    record(RecordType::ObjectNull);
  } else if (n < 256) {
    record(RecordType::ObjectNullMultiple256);
    out_.u8(static_cast<std::uint8_t>(n));
  } else {
    record(RecordType::ObjectNullMultiple);
    out_.i32(static_cast<std::int32_t>(n));
  }
}

// Writes the bare value; type codes are the caller's business. Signed numbers pass through the
// unsigned type of the same width, so an int8 of -1 becomes byte 255 and Decoder::primitive()
// casts it back.
void Encoder::primitive(const Primitive& p) {
  std::visit(Overloaded{[&](bool b) { out_.u8(b ? 1 : 0); },
                        [&](std::uint8_t v) { out_.u8(v); },
                        [&](std::int8_t v) { out_.u8(static_cast<std::uint8_t>(v)); },
                        [&](Char c) {
                          if (isScalarValue(c.codePoint))
                            out_.utf8Char(c.codePoint);
                          else
                            fail("a Char is not a Unicode scalar value");
                        },
                        [&](const Decimal& d) { text(d.text()); },
                        [&](double d) {
                          std::uint64_t bits = 0;
                          // Copies the bits unchanged, so NaN payloads and negative zero survive.
                          std::memcpy(&bits, &d, sizeof bits);
                          out_.u64(bits);
                        },
                        [&](float f) {
                          std::uint32_t bits = 0;
                          std::memcpy(&bits, &f, sizeof bits);
                          out_.u32(bits);
                        },
                        [&](std::int16_t v) { out_.u16(static_cast<std::uint16_t>(v)); },
                        [&](std::uint16_t v) { out_.u16(v); },
                        [&](std::int32_t v) { out_.i32(v); },
                        [&](std::uint32_t v) { out_.u32(v); },
                        [&](std::int64_t v) { out_.u64(static_cast<std::uint64_t>(v)); },
                        [&](std::uint64_t v) { out_.u64(v); },
                        [&](TimeSpan t) { out_.u64(static_cast<std::uint64_t>(t.ticks)); },
                        [&](DateTime t) { out_.u64(t.ticksAndKind); }},
             p);
}

}  // namespace

EncodeResult encode(const Graph& graph) { return Encoder(graph).run(); }

}  // namespace plat::nrbf
