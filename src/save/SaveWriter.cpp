/*
 * Writes a Data record as one message. First each object gets its id, so that a reference can name
 * an object written later; then the records go out in the order run() sets. Entry ids are not
 * stored: the writing steps work them out again with entryIds, so they must go through the tables
 * in the same order from the same firstEntry. A bad string is noted in error_ while writing goes
 * on, and run() hands out the bytes if there was none.
 */
#include "save/SaveWriter.hpp"

#include <span>
#include <string_view>

#include "save/DotNetNames.hpp"
#include "platform/save/ByteReader.hpp"
#include "platform/save/ByteWriter.hpp"
#include "platform/save/MemberType.hpp"
#include "platform/save/RecordType.hpp"

namespace save {

namespace nrbf = plat::nrbf;
using nrbf::RecordType;

namespace {

constexpr std::uint8_t kInt32 = static_cast<std::uint8_t>(nrbf::PrimitiveType::Int32);
constexpr std::uint8_t kBoolean = static_cast<std::uint8_t>(nrbf::PrimitiveType::Boolean);
constexpr std::uint8_t kPrimitive = static_cast<std::uint8_t>(nrbf::BinaryType::Primitive);
constexpr std::uint8_t kString = static_cast<std::uint8_t>(nrbf::BinaryType::String);
constexpr std::uint8_t kSystemClass = static_cast<std::uint8_t>(nrbf::BinaryType::SystemClass);
constexpr std::uint8_t kClass = static_cast<std::uint8_t>(nrbf::BinaryType::Class);

// The ids of one dictionary's objects. They are handed out in the order .NET meets
// the objects while building its graph (the dictionary, its comparer, then per entry
// the key, the record's own name when it is another string, the record, the pair,
// and last the array of pairs), which is not the order they are written in.
struct DictionaryIds {
  // 0 when the table is null, which is how dataRecord knows to write a null.
  std::int32_t dictionary = 0;
  std::int32_t comparer = 0;
  std::int32_t firstEntry = 0;
  std::int32_t pairs = 0;  // the array; 0 when the dictionary is empty
};

// The ids of one entry, counted from the id its first object takes.
struct EntryIds {
  std::int32_t key = 0;
  std::int32_t nome = 0;     // 0 when the record's name is null or the key's very string
  std::int32_t record = 0;   // 0 for the track points, which are plain numbers
  std::int32_t pair = 0;
  std::int32_t next = 0;     // the first id after this entry's
};

// Compares the text, so a name equal to the key shares the key's string object and takes no id.
bool hasOwnName(const state::Pilotos& p, const std::string& key) { return p.nome && *p.nome != key; }

// From first 4, a pilot whose name equals the key takes key 4, record 5, pair 6 and next 7; with a
// name of its own it takes key 4, name 5, record 6, pair 7 and next 8.
EntryIds entryIds(std::int32_t first, const std::string& key, const state::Pilotos& p) {
  EntryIds ids;
  ids.key = first++;
  if (hasOwnName(p, key)) ids.nome = first++;
  ids.record = first++;
  ids.pair = first++;
  ids.next = first;
  return ids;
}

// The unnamed number picks this overload for the track points. From first 4 it gives key 4, pair 5
// and next 6.
EntryIds entryIds(std::int32_t first, const std::string&, std::int32_t) {
  EntryIds ids;
  ids.key = first++;
  ids.pair = first++;
  ids.next = first;
  return ids;
}

class SaveWriter {
 public:
  explicit SaveWriter(const Data& d) : d_(d) {}
  nrbf::EncodeResult run();

 private:
  template <typename V>
  DictionaryIds assignIds(const std::optional<plat::OrderedMap<std::string, V>>& map);
  void record(RecordType type) { out_.u8(static_cast<std::uint8_t>(type)); }
  void text(std::string_view s);
  void names(std::span<const std::string_view> members);
  void inlineString(std::int32_t id, const std::string& s);
  void optionalString(std::int32_t id, const state::Text& t);
  void reference(std::int32_t id);
  void dataRecord();
  template <typename V>
  void dictionaryRecord(const std::optional<plat::OrderedMap<std::string, V>>& map, const DictionaryIds& ids,
                        std::string_view type, std::string_view pairArray);
  template <typename V>
  void comparerAndPairs(const std::optional<plat::OrderedMap<std::string, V>>& map, const DictionaryIds& ids,
                        std::string_view pair);
  void pairLayout(std::int32_t id, std::string_view pair, const state::Pilotos&);
  void pairLayout(std::int32_t id, std::string_view pair, std::int32_t);
  void pairValue(const EntryIds& ids, const state::Pilotos&) { reference(ids.record); }
  void pairValue(const EntryIds&, std::int32_t points) { out_.i32(points); }
  void pilotosRecords();

  const Data& d_;
  nrbf::ByteWriter out_;
  std::string error_;
  DictionaryIds pi_;
  DictionaryIds piT_;
  std::int32_t nome_ = 0;
  std::int32_t sexo_ = 0;
  std::int32_t library_ = 0;
  std::int32_t next_ = 1;
};

// Hands out the ids of one table from next_ on; a null table takes none. Two pilots named like
// their keys, starting at 2, give dictionary 2, comparer 3, entries 4 to 6 and 7 to 9, pairs 10,
// and leave next_ at 11.
template <typename V>
DictionaryIds SaveWriter::assignIds(const std::optional<plat::OrderedMap<std::string, V>>& map) {
  DictionaryIds ids;
  if (!map) return ids;
  ids.dictionary = next_++;
  ids.comparer = next_++;
  ids.firstEntry = next_;
  for (const auto& [key, value] : *map) next_ = entryIds(next_, key, value).next;
  if (!map->empty()) ids.pairs = next_++;
  return ids;
}

nrbf::EncodeResult SaveWriter::run() {
  constexpr std::int32_t kRoot = 1;
  next_ = kRoot + 1;
  // All ids are settled before the first byte is written, since the Data record already refers to
  // the dictionaries and the library.
  pi_ = assignIds(d_.pi);
  piT_ = assignIds(d_.piT);
  if (d_.nome) nome_ = next_++;
  if (d_.sexo) sexo_ = next_++;
  library_ = next_;  // libraries take the ids after the objects'
  out_.bytes().reserve(8192);

  record(RecordType::SerializedStreamHeader);
  out_.i32(kRoot);
  out_.i32(-1);
  out_.i32(1);
  out_.i32(0);
  // Declared before the Data record, which names it by id; readKnownLayout gives up on a class
  // whose library it has not met yet.
  record(RecordType::BinaryLibrary);
  out_.i32(library_);
  text(dotnet::kGameLibrary);
  dataRecord();
  // This is the order in which the references are met, and readKnownLayout relies on it: both
  // dictionaries, then each one's comparer and pairs, then the pilots.
  dictionaryRecord(d_.pi, pi_, dotnet::kPilotosDictionary, dotnet::kPilotosPairArray);
  dictionaryRecord(d_.piT, piT_, dotnet::kPointsDictionary, dotnet::kPointsPairArray);
  comparerAndPairs(d_.pi, pi_, dotnet::kPilotosPair);
  comparerAndPairs(d_.piT, piT_, dotnet::kPointsPair);
  pilotosRecords();
  record(RecordType::MessageEnd);

  nrbf::EncodeResult result;
  result.error = std::move(error_);
  // After a bad string the buffer lacks that string's bytes and is no valid message, so it is left
  // behind.
  if (result.ok()) result.bytes = std::move(out_.bytes());
  return result;
}

// Keeps the first error: once one is set, later strings are neither checked nor written.
void SaveWriter::text(std::string_view s) {
  if (!error_.empty()) return;
  if (!nrbf::isValidUtf8(std::span(reinterpret_cast<const std::uint8_t*>(s.data()), s.size()))) {
    error_ = "a string is not valid UTF-8";
  } else if (s.size() > 0x7FFFFFFF) {
    error_ = "a string is longer than the format allows";
  } else {
    out_.lengthPrefixedString(s);
  }
}

void SaveWriter::names(std::span<const std::string_view> members) {
  out_.i32(static_cast<std::int32_t>(members.size()));
  for (std::string_view m : members) out_.lengthPrefixedString(m);
}

void SaveWriter::inlineString(std::int32_t id, const std::string& s) {
  record(RecordType::BinaryObjectString);
  out_.i32(id);
  text(s);
}

void SaveWriter::optionalString(std::int32_t id, const state::Text& t) {
  if (t)
    inlineString(id, *t);
  else
    record(RecordType::ObjectNull);
}

void SaveWriter::reference(std::int32_t id) {
  record(RecordType::MemberReference);
  out_.i32(id);
}

void SaveWriter::dataRecord() {
  record(RecordType::ClassWithMembersAndTypes);
  out_.i32(1);
  out_.lengthPrefixedString("Data");
  names(dotnet::kDataMembers);
  for (std::uint8_t kind : {kPrimitive, kSystemClass, kSystemClass, kString, kPrimitive, kPrimitive, kString, kPrimitive,
                            kPrimitive, kPrimitive, kPrimitive})
    out_.u8(kind);
  // Type information follows for the members that have any: Int32 for the first, a class name for
  // each dictionary, Boolean for the six flags. The two strings add nothing and are passed over.
  out_.u8(kInt32);
  out_.lengthPrefixedString(dotnet::kPilotosDictionary);
  out_.lengthPrefixedString(dotnet::kPointsDictionary);
  for (int i = 0; i < 6; ++i) out_.u8(kBoolean);
  out_.i32(library_);

  out_.i32(d_.fase);
  for (const DictionaryIds* ids : {&pi_, &piT_}) {
    if (ids->dictionary != 0)
      reference(ids->dictionary);
    else
      record(RecordType::ObjectNull);
  }
  optionalString(nome_, d_.nome);
  out_.u8(d_.invC);
  out_.u8(d_.invS);
  optionalString(sexo_, d_.sexo);
  for (bool b : {d_.tutAviao, d_.tut1, d_.tut2, d_.tut3}) out_.u8(b);
}

template <typename V>
void SaveWriter::dictionaryRecord(const std::optional<plat::OrderedMap<std::string, V>>& map, const DictionaryIds& ids,
                                  std::string_view type, std::string_view pairArray) {
  if (!map) return;
  // An empty dictionary has no member for its pairs at all, so the names, kinds, type information
  // and values below must leave it out together.
  const bool withPairs = !map->empty();
  record(RecordType::SystemClassWithMembersAndTypes);
  out_.i32(ids.dictionary);
  out_.lengthPrefixedString(type);
  names(std::span(dotnet::kDictionaryMembers).first(withPairs ? 4 : 3));
  for (std::uint8_t kind : {kPrimitive, kSystemClass, kPrimitive}) out_.u8(kind);
  if (withPairs) out_.u8(kSystemClass);
  out_.u8(kInt32);
  out_.lengthPrefixedString(dotnet::kStringComparer);
  out_.u8(kInt32);
  if (withPairs) out_.lengthPrefixedString(pairArray);

  // The entry count serves as the version, and readKnownLayout passes over it.
  out_.i32(static_cast<std::int32_t>(map->size()));
  reference(ids.comparer);
  out_.i32(dotnet::hashSizeFor(map->size()));
  if (withPairs) reference(ids.pairs);
}

// The unnamed value just picks the overload. A class value needs its name and library id, where a
// number needs its primitive code alone.
void SaveWriter::pairLayout(std::int32_t id, std::string_view pair, const state::Pilotos&) {
  record(RecordType::SystemClassWithMembersAndTypes);
  out_.i32(id);
  out_.lengthPrefixedString(pair);
  names(dotnet::kPairMembers);
  out_.u8(kString);
  out_.u8(kClass);
  out_.lengthPrefixedString("Pilotos");
  out_.i32(library_);
}

void SaveWriter::pairLayout(std::int32_t id, std::string_view pair, std::int32_t) {
  record(RecordType::SystemClassWithMembersAndTypes);
  out_.i32(id);
  out_.lengthPrefixedString(pair);
  names(dotnet::kPairMembers);
  out_.u8(kString);
  out_.u8(kPrimitive);
  out_.u8(kInt32);
}

template <typename V>
void SaveWriter::comparerAndPairs(const std::optional<plat::OrderedMap<std::string, V>>& map, const DictionaryIds& ids,
                                  std::string_view pair) {
  if (!map) return;
  record(RecordType::SystemClassWithMembersAndTypes);
  out_.i32(ids.comparer);
  out_.lengthPrefixedString(dotnet::kStringComparer);
  // No members, so no names, kinds or values follow, and a system class carries no library id.
  out_.i32(0);
  if (map->empty()) return;

  record(RecordType::BinaryArray);
  out_.i32(ids.pairs);
  out_.u8(static_cast<std::uint8_t>(nrbf::ArrayShape::Single));
  out_.i32(1);
  out_.i32(static_cast<std::int32_t>(map->size()));
  out_.u8(kSystemClass);
  out_.lengthPrefixedString(pair);
  std::int32_t first = ids.firstEntry;
  // The first pair carries the layout and later ones point to it: with pairs 6 and 9, the second
  // is written as ClassWithId 9, 6. Ids start at 1, so 0 can mean that no layout has been written
  // yet.
  std::int32_t layoutCarrier = 0;
  for (const auto& [key, value] : *map) {
    const EntryIds entry = entryIds(first, key, value);
    first = entry.next;
    if (layoutCarrier == 0) {
      pairLayout(entry.pair, pair, value);
      layoutCarrier = entry.pair;
    } else {
      record(RecordType::ClassWithId);
      out_.i32(entry.pair);
      out_.i32(layoutCarrier);
    }
    inlineString(entry.key, key);
    // A pilot goes in as a reference to a record written later, points as the number itself.
    pairValue(entry, value);
  }
}

// Must come after comparerAndPairs, whose key strings the names here may refer to, and must keep
// the order of the pairs, in which the reader waits for the pilots.
void SaveWriter::pilotosRecords() {
  if (!d_.pi) return;
  std::int32_t first = pi_.firstEntry;
  std::int32_t layoutCarrier = 0;
  for (const auto& [key, p] : *d_.pi) {
    const EntryIds entry = entryIds(first, key, p);
    first = entry.next;
    if (layoutCarrier == 0) {
      record(RecordType::ClassWithMembersAndTypes);
      out_.i32(entry.record);
      out_.lengthPrefixedString("Pilotos");
      names(dotnet::kPilotosMembers);
      out_.u8(kString);
      for (int i = 0; i < 9; ++i) out_.u8(kPrimitive);
      for (int i = 0; i < 9; ++i) out_.u8(kInt32);
      out_.i32(library_);
      layoutCarrier = entry.record;
    } else {
      record(RecordType::ClassWithId);
      out_.i32(entry.record);
      out_.i32(layoutCarrier);
    }
    if (entry.nome != 0)
      inlineString(entry.nome, *p.nome);
    else if (p.nome)
      reference(entry.key);  // the record's name is the key's very string
    else
      record(RecordType::ObjectNull);
    for (std::int32_t points : {p.p1, p.p2, p.p3, p.p4, p.p5, p.p6, p.p7, p.p8, p.pTotal}) out_.i32(points);
  }
}

}  // namespace

nrbf::EncodeResult writeSave(const Data& data) { return SaveWriter(data).run(); }

}  // namespace save
