/*
 * Reads a save message in one forward pass, holding each record against the shape it must have at
 * that place and filling Data on the way. Members refer to objects written later, so each such
 * reference is queued in pending_ with the kind of object it must turn out to be, and read() takes
 * the top-level records in that same order. Class layouts and strings are remembered, because
 * later records name them by id. After the first mismatch read() gives no record and drops what
 * was filled so far.
 */
#include "save/SaveReader.hpp"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "save/DotNetNames.hpp"
#include "platform/save/ByteReader.hpp"
#include "platform/save/MemberType.hpp"
#include "platform/save/Object.hpp"
#include "platform/save/Primitive.hpp"
#include "platform/save/RecordType.hpp"

namespace save {

namespace nrbf = plat::nrbf;
using nrbf::BinaryType;
using nrbf::PrimitiveType;
using nrbf::RecordType;

namespace {

// Far more than the record's eight class layouts and one library; a message that
// needs more is left to the general reader.
constexpr std::size_t kMostMembers = dotnet::kDataMembers.size();
// classHeader stops at this many and read() reserves room for them, so layouts_ does not
// reallocate and the Layout pointers handed out stay good.
constexpr std::size_t kMostLayouts = 32;
constexpr std::size_t kMostLibraries = 8;

// The primitive is read from the file for Primitive and PrimitiveArray members. For other kinds it
// keeps its default, so the kind has to be checked before primitiveIs means anything.
struct MemberSlot {
  std::string_view name;
  BinaryType kind = BinaryType::Object;
  PrimitiveType primitive = PrimitiveType::Int32;
};

struct Layout {
  std::int32_t carrier = 0;  // the object whose record described it, as ClassWithId names it
  std::string_view name;
  std::size_t count = 0;
  std::array<MemberSlot, kMostMembers> members{};

  bool is(std::span<const std::string_view> names, std::span<const BinaryType> kinds) const {
    if (count != names.size()) return false;
    for (std::size_t i = 0; i < count; ++i)
      if (members[i].name != names[i] || members[i].kind != kinds[i]) return false;
    return true;
  }
  bool primitiveIs(std::size_t member, PrimitiveType type) const { return members[member].primitive == type; }
};

// What an object written at the top level must turn out to be.
enum class Expected : std::uint8_t { Standings, TrackPoints, Comparer, StandingsPairs, TrackPointsPairs, Pilotos };

// An object that has been referred to and is still to come. The entry is an index and not a
// pointer, since more entries are added to the table after the reference is queued.
struct Pending {
  std::int32_t id;
  Expected kind;
  std::size_t entry;  // for Pilotos: the standings entry it belongs to
};

class KnownLayoutReader {
 public:
  explicit KnownLayoutReader(std::span<const std::uint8_t> bytes) : in_(bytes) {}
  std::optional<Data> read();

 private:
  // Returns false so that a failed check can be recorded and returned in one expression. Nothing
  // sets ok_ back to true.
  bool give() { return ok_ = false; }
  std::uint8_t recordCode();
  bool library();
  const Layout* classHeader(std::uint8_t code, std::int32_t& id);
  bool memberInfo(MemberSlot& slot);
  bool libraryKnown(std::int32_t id) const;
  bool boolean(bool& out);
  bool text(state::Text& out);
  bool expect(std::int32_t id, Expected kind, std::size_t entry = 0);
  bool object(std::int32_t id) {
    ids_.push_back(id);
    return true;
  }
  bool dataRecord(Data& d);
  bool dictionarySlot(Expected kind, bool& present);
  bool topLevel(std::uint8_t code, const Pending& p, Data& d);
  bool dictionary(const Layout& l, Expected kind);
  bool pairs(std::uint8_t code, const Pending& p, Data& d);
  bool standingsPair(const Layout& l, std::string key, plat::OrderedMap<std::string, state::Pilotos>& pi);
  bool pointsPair(const Layout& l, std::string key, plat::OrderedMap<std::string, std::int32_t>& piT);
  bool pilotos(const Layout& l, state::Pilotos& p);

  nrbf::ByteReader in_;
  bool ok_ = true;
  std::vector<std::pair<std::int32_t, std::string_view>> libraries_;
  std::vector<Layout> layouts_;
  std::vector<std::pair<std::int32_t, std::string_view>> strings_;  // by id, in file order
  std::vector<std::int32_t> ids_;                                   // every object's, to find one used twice
  std::vector<Pending> pending_;  // in the order they were referred to, which is the order they follow in
};

// The next record's code, past any library declared before it.
std::uint8_t KnownLayoutReader::recordCode() {
  // Failure returns 0, which is also the stream header's code, so callers test ok_ and not the
  // value. The limit on libraries bounds the loop.
  for (;;) {
    const std::uint8_t code = in_.u8();
    if (in_.failed()) {
      give();
      return 0;
    }
    if (code != static_cast<std::uint8_t>(RecordType::BinaryLibrary)) return code;
    if (!library()) return 0;
  }
}

bool KnownLayoutReader::library() {
  const std::int32_t id = in_.i32();
  const std::string_view name = in_.lengthPrefixedView();
  if (in_.failed() || libraryKnown(id) || libraries_.size() == kMostLibraries) return give();
  libraries_.emplace_back(id, name);
  return true;
}

bool KnownLayoutReader::libraryKnown(std::int32_t id) const {
  for (const auto& l : libraries_)
    if (l.first == id) return true;
  return false;
}

// Reads what the format adds for one member after the kinds: a primitive code, a class name, or a
// class name with its library id. The class names are passed over without comparison.
bool KnownLayoutReader::memberInfo(MemberSlot& slot) {
  switch (slot.kind) {
    case BinaryType::Primitive:
    case BinaryType::PrimitiveArray: {
      const std::uint8_t code = in_.u8();
      if (in_.failed() || !nrbf::isValuePrimitiveType(code)) return give();
      slot.primitive = static_cast<PrimitiveType>(code);
      return true;
    }
    case BinaryType::SystemClass: in_.lengthPrefixedView(); return !in_.failed() || give();
    case BinaryType::Class: {
      in_.lengthPrefixedView();
      const std::int32_t libraryId = in_.i32();
      return (!in_.failed() && libraryKnown(libraryId)) || give();
    }
    // These kinds add nothing, so nothing may be read here, or all that follows would be shifted.
    case BinaryType::String:
    case BinaryType::Object:
    case BinaryType::ObjectArray:
    case BinaryType::StringArray: return true;
  }
  return give();
}

// A class record's layout, read from it or, for ClassWithId, the one it refers to.
const Layout* KnownLayoutReader::classHeader(std::uint8_t code, std::int32_t& id) {
  const auto type = static_cast<RecordType>(code);
  id = in_.i32();
  if (type == RecordType::ClassWithId) {
    // This record holds two ids and no layout: its own, then that of the object which carried the
    // layout. With ids 9 and 6, object 9 has the members described in object 6.
    const std::int32_t carrier = in_.i32();
    if (in_.failed()) return give(), nullptr;
    for (const Layout& l : layouts_)
      if (l.carrier == carrier) return &l;
    return give(), nullptr;
  }
  if ((type != RecordType::ClassWithMembersAndTypes && type != RecordType::SystemClassWithMembersAndTypes) ||
      layouts_.size() == kMostLayouts)
    return give(), nullptr;
  Layout l;
  l.carrier = id;
  l.name = in_.lengthPrefixedView();
  const std::int32_t count = in_.i32();
  // The upper bound keeps the writes below inside the members array.
  if (in_.failed() || count < 0 || static_cast<std::size_t>(count) > kMostMembers) return give(), nullptr;
  l.count = static_cast<std::size_t>(count);
  // The format groups by aspect, not by member: all the names, then all the kinds, then the added
  // type information, and last the library id for a class that is not a system one. The loops
  // cannot be merged.
  for (std::size_t i = 0; i < l.count; ++i) l.members[i].name = in_.lengthPrefixedView();
  for (std::size_t i = 0; i < l.count; ++i) {
    const std::uint8_t kind = in_.u8();
    if (kind > static_cast<std::uint8_t>(BinaryType::PrimitiveArray)) return give(), nullptr;
    l.members[i].kind = static_cast<BinaryType>(kind);
  }
  for (std::size_t i = 0; i < l.count; ++i)
    if (!memberInfo(l.members[i])) return nullptr;
  if (type == RecordType::ClassWithMembersAndTypes && !libraryKnown(in_.i32())) return give(), nullptr;
  if (in_.failed()) return give(), nullptr;
  // Names said twice make the general reader refuse the message; they are never what
  // a record of the game holds, which the callers check name by name.
  layouts_.push_back(l);
  return &layouts_.back();
}

bool KnownLayoutReader::boolean(bool& out) {
  const std::uint8_t b = in_.u8();
  if (in_.failed() || b > 1) return give();
  out = b == 1;
  return true;
}

// A string member: null, written here, or a string met before.
bool KnownLayoutReader::text(state::Text& out) {
  const std::uint8_t code = recordCode();
  if (!ok_) return false;
  switch (static_cast<RecordType>(code)) {
    case RecordType::ObjectNull: out.reset(); return true;
    case RecordType::BinaryObjectString: {
      const std::int32_t id = in_.i32();
      const std::string_view s = in_.lengthPrefixedView();
      if (in_.failed()) return give();
      // Kept so that a later reference finds it; a pilot's name equal to its table key comes as
      // such a reference.
      strings_.emplace_back(id, s);
      out.emplace(s);
      return object(id);
    }
    case RecordType::MemberReference: {
      const std::int32_t id = in_.i32();
      if (in_.failed()) return give();
      auto matches = [id](const std::pair<std::int32_t, std::string_view>& s) { return s.first == id; };
      auto it = std::find_if(strings_.begin(), strings_.end(), matches);
      if (it == strings_.end()) return give();
      out.emplace(it->second);
      return true;
    }
    default: return give();
  }
}

// Queues an object to be read later. An id may be queued once, with one exception: both
// dictionaries may share a comparer, which is written a single time and so needs one entry.
bool KnownLayoutReader::expect(std::int32_t id, Expected kind, std::size_t entry) {
  for (const Pending& p : pending_)
    if (p.id == id) return (kind == Expected::Comparer && p.kind == Expected::Comparer) || give();
  pending_.push_back({id, kind, entry});
  return true;
}

std::optional<Data> KnownLayoutReader::read() {
  libraries_.reserve(kMostLibraries);
  layouts_.reserve(kMostLayouts);
  strings_.reserve(64);
  ids_.reserve(128);
  pending_.reserve(64);
  if (in_.u8() != static_cast<std::uint8_t>(RecordType::SerializedStreamHeader)) return std::nullopt;
  const std::int32_t root = in_.i32();
  // The header id may be anything; the two numbers after it are the format version, 1.0.
  in_.i32();
  if (in_.i32() != 1 || in_.i32() != 0 || in_.failed()) return std::nullopt;

  Data d;
  std::uint8_t code = recordCode();
  std::int32_t id = 0;
  const Layout* layout = ok_ ? classHeader(code, id) : nullptr;
  if (layout == nullptr || id != root || !object(id)) return std::nullopt;
  using K = BinaryType;
  constexpr std::array<K, 11> kDataKinds = {K::Primitive, K::SystemClass, K::SystemClass, K::String,
                                            K::Primitive, K::Primitive,   K::String,      K::Primitive,
                                            K::Primitive, K::Primitive,   K::Primitive};
  // Each member is pinned down by name, kind and, where it has one, primitive type, because the
  // values that follow carry no labels and are read purely by position.
  if (layout->name != "Data" || !layout->is(dotnet::kDataMembers, kDataKinds) ||
      !layout->primitiveIs(0, PrimitiveType::Int32))
    return std::nullopt;
  for (std::size_t i : {4, 5, 7, 8, 9, 10})
    if (!layout->primitiveIs(i, PrimitiveType::Boolean)) return std::nullopt;
  if (!dataRecord(d)) return std::nullopt;

  // pending_ grows while this loop runs, as dictionaries queue their comparers and pairs, and the
  // pairs queue their pilots. With two filled tables and separate comparers the order is
  // standings, track points, standings comparer and pairs, track points comparer and pairs, then
  // the pilots.
  for (std::size_t next = 0; ok_; ++next) {
    code = recordCode();
    if (!ok_) break;
    if (code == static_cast<std::uint8_t>(RecordType::MessageEnd)) {
      // The end is right when everything queued has been served and no bytes trail behind.
      if (next != pending_.size() || in_.remaining() != 0) return std::nullopt;
      break;
    }
    if (next == pending_.size()) return std::nullopt;
    // A copy, because topLevel can push to pending_ and move its storage, which would leave a
    // reference dangling.
    const Pending p = pending_[next];
    if (!topLevel(code, p, d)) return std::nullopt;
  }
  if (!ok_ || in_.failed()) return std::nullopt;
  // Repeated ids are looked for once, here, and not as each object is met. After sorting, an id
  // used twice stands beside itself: 4, 7, 4 becomes 4, 4, 7.
  std::sort(ids_.begin(), ids_.end());
  if (std::adjacent_find(ids_.begin(), ids_.end()) != ids_.end()) return std::nullopt;
  return d;
}

// The reads follow the file's member order. A table that is present is created empty here, and
// later steps that dereference d.pi and d.piT depend on it; a null one queues nothing, so they are
// not reached.
bool KnownLayoutReader::dataRecord(Data& d) {
  d.fase = in_.i32();
  bool hasPi = false;
  bool hasPiT = false;
  if (!dictionarySlot(Expected::Standings, hasPi) || !dictionarySlot(Expected::TrackPoints, hasPiT)) return false;
  if (hasPi) d.pi.emplace();
  if (hasPiT) d.piT.emplace();
  return text(d.nome) && boolean(d.invC) && boolean(d.invS) && text(d.sexo) && boolean(d.tutAviao) &&
         boolean(d.tut1) && boolean(d.tut2) && boolean(d.tut3);
}

// Leaves present as it was for a null, and sets it for a reference, whose object is then queued. A
// dictionary written in place is given up.
bool KnownLayoutReader::dictionarySlot(Expected kind, bool& present) {
  const std::uint8_t code = recordCode();
  if (!ok_) return false;
  if (code == static_cast<std::uint8_t>(RecordType::ObjectNull)) return true;
  if (code != static_cast<std::uint8_t>(RecordType::MemberReference)) return give();
  present = true;
  const std::int32_t id = in_.i32();
  return !in_.failed() && expect(id, kind);
}

bool KnownLayoutReader::topLevel(std::uint8_t code, const Pending& p, Data& d) {
  if (p.kind == Expected::StandingsPairs || p.kind == Expected::TrackPointsPairs) return pairs(code, p, d);
  std::int32_t id = 0;
  const Layout* layout = classHeader(code, id);
  if (layout == nullptr || id != p.id || !object(id)) return give();
  switch (p.kind) {
    case Expected::Standings:
    case Expected::TrackPoints: return dictionary(*layout, p.kind);
    case Expected::Comparer: return layout->count == 0 || give();
    // standingsPair has already added this entry with an empty record, which is filled in here.
    case Expected::Pilotos: return pilotos(*layout, (d.pi->begin() + static_cast<std::ptrdiff_t>(p.entry))->second);
    case Expected::StandingsPairs:
    case Expected::TrackPointsPairs: break;
  }
  return give();
}

bool KnownLayoutReader::dictionary(const Layout& l, Expected kind) {
  using K = BinaryType;
  constexpr std::array<K, 4> kKinds = {K::Primitive, K::SystemClass, K::Primitive, K::SystemClass};
  // A dictionary with entries has a fourth member, the array of pairs; an empty one has three. Any
  // other count is compared with three names and fails.
  const bool withPairs = l.count == 4;
  if (!l.name.starts_with(dotnet::kDictionaryPrefix) ||
      !l.is(std::span(dotnet::kDictionaryMembers).first(withPairs ? 4 : 3), std::span(kKinds).first(withPairs ? 4 : 3)) ||
      !l.primitiveIs(0, PrimitiveType::Int32) || !l.primitiveIs(2, PrimitiveType::Int32))
    return give();
  in_.i32();  // Version: the general reader takes it as it comes too
  std::uint8_t code = recordCode();
  if (!ok_) return false;
  if (code == static_cast<std::uint8_t>(RecordType::MemberReference)) {
    if (!expect(in_.i32(), Expected::Comparer)) return false;
  } else if (code != static_cast<std::uint8_t>(RecordType::ObjectNull)) {
    return give();
  }
  in_.i32();  // HashSize
  if (!withPairs) return !in_.failed() || give();
  code = recordCode();
  if (!ok_) return false;
  if (code == static_cast<std::uint8_t>(RecordType::ObjectNull)) return true;
  if (code != static_cast<std::uint8_t>(RecordType::MemberReference)) return give();
  const Expected pairsKind = kind == Expected::Standings ? Expected::StandingsPairs : Expected::TrackPointsPairs;
  return expect(in_.i32(), pairsKind) && (!in_.failed() || give());
}

bool KnownLayoutReader::pairs(std::uint8_t code, const Pending& p, Data& d) {
  if (code != static_cast<std::uint8_t>(RecordType::BinaryArray)) return give();
  const std::int32_t id = in_.i32();
  const std::uint8_t shape = in_.u8();
  const std::int32_t rank = in_.i32();
  const std::int32_t length = in_.i32();
  const std::uint8_t kind = in_.u8();
  in_.lengthPrefixedView();
  // The length is bounded before room is reserved, so a huge number in the file cannot ask for
  // that much memory.
  if (in_.failed() || id != p.id || shape != static_cast<std::uint8_t>(nrbf::ArrayShape::Single) || rank != 1 ||
      length < 0 || static_cast<std::size_t>(length) > dotnet::kMaxEntries ||
      kind != static_cast<std::uint8_t>(BinaryType::SystemClass) || !object(id))
    return give();
  const auto count = static_cast<std::size_t>(length);
  const bool standings = p.kind == Expected::StandingsPairs;
  if (standings)
    d.pi->reserve(count);
  else
    d.piT->reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint8_t pairCode = recordCode();
    if (!ok_) return false;
    std::int32_t pairId = 0;
    const Layout* layout = classHeader(pairCode, pairId);
    if (layout == nullptr || !object(pairId) || !layout->name.starts_with(dotnet::kKeyValuePairPrefix)) return give();
    // Both tables start a pair with a string key, so it is read here, ahead of the value. The two
    // functions below still check the pair's whole layout and give up on a repeated key.
    state::Text key;
    if (!text(key) || !key) return give();
    if (!(standings ? standingsPair(*layout, std::move(*key), *d.pi) : pointsPair(*layout, std::move(*key), *d.piT)))
      return false;
  }
  return true;
}

bool KnownLayoutReader::standingsPair(const Layout& l, std::string key,
                                      plat::OrderedMap<std::string, state::Pilotos>& pi) {
  constexpr std::array<BinaryType, 2> kKinds = {BinaryType::String, BinaryType::Class};
  if (!l.is(dotnet::kPairMembers, kKinds) || pi.contains(key)) return give();
  const std::uint8_t code = recordCode();
  if (!ok_) return false;
  if (code != static_cast<std::uint8_t>(RecordType::MemberReference)) return give();
  // The size before the add is the index the new entry will have: with two pilots in the table,
  // the third is queued with entry 2. The pilot's own record comes after the arrays.
  if (!expect(in_.i32(), Expected::Pilotos, pi.size())) return false;
  pi.add(std::move(key), state::Pilotos{});
  return true;
}

bool KnownLayoutReader::pointsPair(const Layout& l, std::string key, plat::OrderedMap<std::string, std::int32_t>& piT) {
  constexpr std::array<BinaryType, 2> kKinds = {BinaryType::String, BinaryType::Primitive};
  if (!l.is(dotnet::kPairMembers, kKinds) || !l.primitiveIs(1, PrimitiveType::Int32) || piT.contains(key))
    return give();
  // Points are plain numbers and stand in the pair itself, so nothing is queued.
  const std::int32_t points = in_.i32();
  if (in_.failed()) return give();
  piT.add(std::move(key), points);
  return true;
}

bool KnownLayoutReader::pilotos(const Layout& l, state::Pilotos& p) {
  using K = BinaryType;
  constexpr std::array<K, 10> kKinds = {K::String,    K::Primitive, K::Primitive, K::Primitive, K::Primitive,
                                        K::Primitive, K::Primitive, K::Primitive, K::Primitive, K::Primitive};
  if (l.name != "Pilotos" || !l.is(dotnet::kPilotosMembers, kKinds)) return give();
  for (std::size_t i = 1; i < kKinds.size(); ++i)
    if (!l.primitiveIs(i, PrimitiveType::Int32)) return give();
  if (!text(p.nome)) return false;
  // The list follows the order of the members in the file, which is what puts each number in its
  // field.
  for (std::int32_t* points : {&p.p1, &p.p2, &p.p3, &p.p4, &p.p5, &p.p6, &p.p7, &p.p8, &p.pTotal}) *points = in_.i32();
  return !in_.failed() || give();
}

}  // namespace

std::optional<Data> readKnownLayout(std::span<const std::uint8_t> bytes) { return KnownLayoutReader(bytes).read(); }

}  // namespace save
