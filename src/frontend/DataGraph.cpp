/*
 * Converts a saved championship between Data and the object graph of .NET's binary serialization.
 * toGraph() runs a GraphBuilder, which numbers objects as it adds them, describes their classes in
 * layouts and links them by id. fromGraph() runs a RecordReader, which walks from the root through
 * the two dictionaries to the pilots' records and returns either a filled Data or the first reason
 * to refuse. Both share the member lists: the writer depends on their order, while the reader
 * looks the names up and so accepts another order.
 */
#include "frontend/DataGraph.hpp"

#include <fmt/format.h>

#include <array>
#include <string_view>
#include <utility>

#include "platform/save/MessageText.hpp"

namespace frontend {

namespace nrbf = plat::nrbf;

namespace {

// The type names .NET gives the record's parts. They never change, so they are
// spelled out whole rather than pieced together on every save.
constexpr std::string_view kGameLibrary = "AirRace, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr std::string_view kPilotosDictionary =
    "System.Collections.Generic.Dictionary`2[[System.String, mscorlib, Version=4.0.0.0, Culture=neutral, "
    "PublicKeyToken=b77a5c561934e089],[Pilotos, AirRace, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null]]";
constexpr std::string_view kPointsDictionary =
    "System.Collections.Generic.Dictionary`2[[System.String, mscorlib, Version=4.0.0.0, Culture=neutral, "
    "PublicKeyToken=b77a5c561934e089],[System.Int32, mscorlib, Version=4.0.0.0, Culture=neutral, "
    "PublicKeyToken=b77a5c561934e089]]";
constexpr std::string_view kPilotosPair =
    "System.Collections.Generic.KeyValuePair`2[[System.String, mscorlib, Version=4.0.0.0, Culture=neutral, "
    "PublicKeyToken=b77a5c561934e089],[Pilotos, AirRace, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null]]";
constexpr std::string_view kPointsPair =
    "System.Collections.Generic.KeyValuePair`2[[System.String, mscorlib, Version=4.0.0.0, Culture=neutral, "
    "PublicKeyToken=b77a5c561934e089],[System.Int32, mscorlib, Version=4.0.0.0, Culture=neutral, "
    "PublicKeyToken=b77a5c561934e089]]";
constexpr std::string_view kStringComparer =
    "System.Collections.Generic.GenericEqualityComparer`1[[System.String, mscorlib, Version=4.0.0.0, "
    "Culture=neutral, PublicKeyToken=b77a5c561934e089]]";
// What a reader accepts, whatever the libraries the type arguments name.
constexpr std::string_view kDictionaryPrefix = "System.Collections.Generic.Dictionary`2[";
constexpr std::string_view kKeyValuePairPrefix = "System.Collections.Generic.KeyValuePair`2[";

// On writing, position is what ties a name to its type and value, so the type list and the pushes
// in GraphBuilder::build() must follow this order. A member added here also changes the count that
// read() insists on.
constexpr std::array<std::string_view, 11> kDataMembers = {"fase", "pi",       "piT",  "nome", "invC", "invS",
                                                           "sexo", "tutAviao", "tut1", "tut2", "tut3"};
// nome must stay first and the nine numbers after it: the writer makes entry 0 the string, and the
// reader pairs entry i + 1 with its i-th number.
constexpr std::array<std::string_view, 10> kPilotosMembers = {"nome", "p1", "p2", "p3", "p4",
                                                              "p5",   "p6", "p7", "p8", "pTotal"};
constexpr std::array<std::string_view, 2> kPairMembers = {"key", "value"};
// Far above the fourteen pilots of a championship, low enough that checking keys stays cheap.
constexpr std::size_t kMaxEntries = 256;

// The parts of one kind of dictionary: its type, its pairs' type, and the pairs' value type.
struct DictionaryKind {
  std::string_view dictionary;
  std::string_view pair;
  nrbf::MemberType value;
};

// Dictionary's bucket counts are primes; Mono sizes its table from this on reading.
std::int32_t hashSizeFor(std::size_t count) {
  if (count == 0) return 0;  // no table: Mono then expects no pairs either
  constexpr std::array<std::int32_t, 12> kPrimes = {3, 7, 11, 17, 23, 29, 37, 47, 59, 71, 89, 107};
  // Takes the smallest listed prime that is not below the count, so 14 pilots give 17. Above 107
  // the count itself is used.
  for (std::int32_t p : kPrimes)
    if (static_cast<std::size_t>(p) >= count) return p;
  return static_cast<std::int32_t>(count);
}

// Serves for one build: build() moves the finished graph out, and the id counter and cached layout
// belong to that graph.
class GraphBuilder {
 public:
  nrbf::Graph build(const Data& d);

 private:
  // Ids rise in the order of the calls. An object that must be numbered before its children is
  // therefore added empty first and filled in later, as the root and the dictionaries are.
  std::int32_t add(nrbf::Object o) {
    const std::int32_t id = next_++;
    graph_.add(id, std::move(o));
    return id;
  }
  // Null text becomes a Null value with no object behind it. Other text gets a new string object
  // on each call, so sharing a string means passing its Value along, not calling this again.
  nrbf::Value text(const state::Text& t) {
    if (!t) return nrbf::Null{};
    return nrbf::Reference{add(nrbf::StringObject{*t})};
  }
  // The names and types are parallel lists. An empty library marks a system class, and the index
  // returned is what an object stores as its layout.
  std::size_t layout(std::string_view name, std::string_view library, std::vector<std::string> members,
                     std::vector<nrbf::MemberType> types) {
    nrbf::ClassLayout l;
    l.name = std::string(name);
    l.systemClass = library.empty();
    l.libraryName = std::string(library);
    l.memberNames = std::move(members);
    l.memberTypes = std::move(types);
    return graph_.addLayout(std::move(l));
  }
  nrbf::Value pilotos(const state::Pilotos& p, const nrbf::Value& key, const std::string& keyText);

  template <typename V, typename ValueOf>
  nrbf::Value dictionary(const std::optional<plat::OrderedMap<std::string, V>>& map, const DictionaryKind& kind,
                         ValueOf valueOf);

  nrbf::Graph graph_;
  std::int32_t next_ = 1;
  // Made with the first pilot's record and reused for the rest; without pilots no such layout
  // enters the graph.
  std::optional<std::size_t> pilotosLayout_;
};

// The values follow kPilotosMembers. A record under the key "Jones" whose nome is also "Jones"
// reuses the key's reference; a null or different nome goes through text().
nrbf::Value GraphBuilder::pilotos(const state::Pilotos& p, const nrbf::Value& key, const std::string& keyText) {
  if (!pilotosLayout_) {
    // Starts with every member as Int32, then turns the first, nome, into a string.
    std::vector<nrbf::MemberType> types(kPilotosMembers.size(), nrbf::MemberType::ofPrimitive(nrbf::PrimitiveType::Int32));
    types[0] = nrbf::MemberType::string();
    pilotosLayout_ = layout("Pilotos", kGameLibrary, {kPilotosMembers.begin(), kPilotosMembers.end()}, std::move(types));
  }
  nrbf::ClassObject c;
  c.layout = *pilotosLayout_;
  // The game's records share the key's text, so the file refers back to it as .NET's would.
  c.values = {p.nome && *p.nome == keyText ? key : text(p.nome),
              p.p1, p.p2, p.p3, p.p4, p.p5, p.p6, p.p7, p.p8, p.pTotal};
  return nrbf::Reference{add(std::move(c))};
}

// Writes a null map as Null, but an empty map as a real dictionary object without pairs, so that
// the two stay distinct when read back. valueOf turns a map value into a graph value and also
// receives the key, as a Value and as text.
template <typename V, typename ValueOf>
nrbf::Value GraphBuilder::dictionary(const std::optional<plat::OrderedMap<std::string, V>>& map,
                                     const DictionaryKind& kind, ValueOf valueOf) {
  if (!map) return nrbf::Null{};
  const auto int32 = nrbf::MemberType::ofPrimitive(nrbf::PrimitiveType::Int32);
  const auto comparer = nrbf::MemberType::systemClass(std::string(kStringComparer));
  std::vector<std::string> members = {"Version", "Comparer", "HashSize"};
  std::vector<nrbf::MemberType> types = {int32, comparer, int32};
  // Reserves the dictionary's id ahead of its comparer and pairs. The contents are put in at the
  // end through find(), once they are known.
  const std::int32_t dictId = add(nrbf::ClassObject{});
  nrbf::ClassObject comparerObject;
  comparerObject.layout = layout(kStringComparer, {}, {}, {});
  nrbf::ClassObject dict;
  // Version, Comparer and HashSize, in the order of the members list; Version is given the entry
  // count.
  dict.values = {static_cast<std::int32_t>(map->size()), nrbf::Reference{add(std::move(comparerObject))},
                 hashSizeFor(map->size())};
  // The fourth member exists only when there are entries, so the names, types and values must grow
  // together here.
  if (!map->empty()) {
    members.emplace_back("KeyValuePairs");
    types.push_back(nrbf::MemberType::systemClass(std::string(kind.pair) + "[]"));
    // One layout, made outside the loop, serves all pairs of this dictionary.
    const std::size_t pairLayout = layout(kind.pair, {}, {"key", "value"}, {nrbf::MemberType::string(), kind.value});
    nrbf::ArrayObject pairs;
    pairs.elementType = nrbf::MemberType::systemClass(std::string(kind.pair));
    pairs.lengths = {static_cast<std::int32_t>(map->size())};
    pairs.elements.reserve(map->size());
    for (const auto& [k, v] : *map) {
      nrbf::ClassObject pair;
      pair.layout = pairLayout;
      // KeyValuePair is a struct in .NET, so its object is marked as a value type.
      pair.valueType = true;
      // The key is built first because valueOf may refer to it, and is moved into the pair only
      // after that.
      nrbf::Value key = text(k);
      nrbf::Value value = valueOf(v, key, k);
      pair.values = {std::move(key), std::move(value)};
      pairs.elements.emplace_back(nrbf::Reference{add(std::move(pair))});
    }
    dict.values.emplace_back(nrbf::Reference{add(std::move(pairs))});
  }
  // Added last because the member list depends on whether there were pairs.
  dict.layout = layout(kind.dictionary, {}, std::move(members), std::move(types));
  *graph_.find(dictId) = std::move(dict);
  return nrbf::Reference{dictId};
}

nrbf::Graph GraphBuilder::build(const Data& d) {
  const auto int32 = nrbf::MemberType::ofPrimitive(nrbf::PrimitiveType::Int32);
  const auto boolean = nrbf::MemberType::ofPrimitive(nrbf::PrimitiveType::Boolean);
  // An estimate to avoid regrowth: a pilot in pi usually needs a pair, a key string and a record,
  // a piT entry just a pair and a string. The 16 covers the root, dictionaries, comparers, arrays
  // and loose strings. With 14 entries in both maps it reserves 100.
  const std::size_t entries = (d.pi ? d.pi->size() : 0) + (d.piT ? d.piT->size() : 0);
  graph_.objects.reserve(16 + 3 * entries);
  const std::size_t dataLayout =
      layout("Data", kGameLibrary, {kDataMembers.begin(), kDataMembers.end()},
             {int32, nrbf::MemberType::systemClass(std::string(kPilotosDictionary)),
              nrbf::MemberType::systemClass(std::string(kPointsDictionary)), nrbf::MemberType::string(), boolean,
              boolean, nrbf::MemberType::string(), boolean, boolean, boolean, boolean});
  // Added empty so that the root gets id 1, before anything it refers to; its values replace the
  // placeholder at the end.
  graph_.rootId = add(nrbf::ClassObject{});
  nrbf::ClassObject root;
  root.layout = dataLayout;
  root.values.reserve(kDataMembers.size());
  // From here on the values are pushed in the order of kDataMembers, which is also the order of
  // the types above.
  root.values.emplace_back(nrbf::Primitive{d.fase});
  const DictionaryKind standings{kPilotosDictionary, kPilotosPair,
                                 nrbf::MemberType::classIn("Pilotos", std::string(kGameLibrary))};
  root.values.push_back(dictionary(d.pi, standings,
                                   [this](const state::Pilotos& p, const nrbf::Value& key, const std::string& k) {
                                     return pilotos(p, key, k);
                                   }));
  const DictionaryKind points{kPointsDictionary, kPointsPair, int32};
  // Points are stored inside the pair as primitives, so the key is not needed and no object is
  // added.
  root.values.push_back(dictionary(d.piT, points, [](std::int32_t p, const nrbf::Value&, const std::string&) {
    return nrbf::Value{nrbf::Primitive{p}};
  }));
  root.values.push_back(text(d.nome));
  for (bool b : {d.invC, d.invS}) root.values.emplace_back(nrbf::Primitive{b});
  root.values.push_back(text(d.sexo));
  for (bool b : {d.tutAviao, d.tut1, d.tut2, d.tut3}) root.values.emplace_back(nrbf::Primitive{b});
  *graph_.find(graph_.rootId) = std::move(root);
  return std::move(graph_);
}

// Reads the parts of a graph the record needs, keeping the first reason to refuse
// it. Messages are only put together on refusal: reading a sound file formats nothing.
class RecordReader {
 public:
  explicit RecordReader(const nrbf::Graph& g) : g_(g) {}
  DataResult read();

 private:
  // Returns false so that a check can refuse and leave in one statement. Later reasons are ignored
  // once one is held. Inside a dictionary the message starts with the place, as in "pi entry 3:
  // the key is null", counting entries from 0.
  template <typename... A>
  bool refuse(fmt::format_string<A...> format, A&&... args) {
    if (!error_.empty()) return false;
    if (entry_) error_ = fmt::format("{} entry {}: ", dictionary_, *entry_);
    error_ += fmt::format(format, std::forward<A>(args)...);
    return false;
  }
  const nrbf::Value* member(const nrbf::ClassObject& c, std::string_view name, std::string_view owner);
  // Where a class's members sit, found once per layout: every pilot shares one.
  const std::vector<std::size_t>* memberIndices(const nrbf::ClassObject& c, const std::string_view* names,
                                                std::size_t count, std::string_view owner);
  // The three scalar readers take a null pointer to mean that member() has already refused, and
  // just pass the failure on. They write to out only on success.
  bool int32(const nrbf::Value* v, std::int32_t& out, std::string_view what);
  bool boolean(const nrbf::Value* v, bool& out, std::string_view what);
  bool text(const nrbf::Value* v, state::Text& out, std::string_view what);
  bool pilotos(const nrbf::Value& v, state::Pilotos& out);
  template <typename V, typename ReadValue>
  bool dictionary(const nrbf::Value* v, std::optional<plat::OrderedMap<std::string, V>>& out, std::string_view what,
                  ReadValue readValue);

  const nrbf::Graph& g_;
  std::string error_;
  std::string_view dictionary_;         // the dictionary being read, for messages
  std::optional<std::size_t> entry_;    // and its entry
  // A layout index and the name list it was searched for, with the position of each name. The list
  // is recognised by its address, so callers must pass the fixed arrays above, not temporary
  // copies.
  struct KnownLayout {
    std::size_t layout;
    const std::string_view* names;
    std::vector<std::size_t> indices;
  };
  std::vector<KnownLayout> known_;
};

// The result points into known_, and a later call that adds a layout can move it. dictionary()
// therefore takes both positions from it before calling readValue, which may come back here for
// the pilots' layout.
const std::vector<std::size_t>* RecordReader::memberIndices(const nrbf::ClassObject& c, const std::string_view* names,
                                                            std::size_t count, std::string_view owner) {
  for (const KnownLayout& k : known_)
    if (k.layout == c.layout && k.names == names) return &k.indices;
  const nrbf::ClassLayout& layout = g_.layoutOf(c);
  if (c.values.size() != layout.memberNames.size()) {
    refuse("{} does not hold one value per member", owner);
    return nullptr;
  }
  KnownLayout k{c.layout, names, {}};
  // Positions follow the order of names, not of the layout: a pair stored as value, key gives 1, 0
  // for key, value.
  for (std::size_t i = 0; i < count; ++i) {
    auto index = layout.indexOf(names[i]);
    if (!index) {
      refuse("{} has no member {}", owner, names[i]);
      return nullptr;
    }
    k.indices.push_back(*index);
  }
  known_.push_back(std::move(k));
  return &known_.back().indices;
}

const nrbf::Value* RecordReader::member(const nrbf::ClassObject& c, std::string_view name, std::string_view owner) {
  const nrbf::Value* v = g_.member(c, name);
  if (v == nullptr) refuse("{} has no member {}", owner, name);
  return v;
}

bool RecordReader::int32(const nrbf::Value* v, std::int32_t& out, std::string_view what) {
  if (v == nullptr) return false;
  const auto* p = std::get_if<nrbf::Primitive>(v);
  const auto* i = p == nullptr ? nullptr : std::get_if<std::int32_t>(p);
  if (i == nullptr) return refuse("{} is not a 32-bit integer", what);
  out = *i;
  return true;
}

bool RecordReader::boolean(const nrbf::Value* v, bool& out, std::string_view what) {
  if (v == nullptr) return false;
  const auto* p = std::get_if<nrbf::Primitive>(v);
  const auto* b = p == nullptr ? nullptr : std::get_if<bool>(p);
  if (b == nullptr) return refuse("{} is not a Boolean", what);
  out = *b;
  return true;
}

bool RecordReader::text(const nrbf::Value* v, state::Text& out, std::string_view what) {
  if (v == nullptr) return false;
  // Null is a legal text and clears out; it is not a reason to refuse.
  if (std::holds_alternative<nrbf::Null>(*v)) {
    out.reset();
    return true;
  }
  const nrbf::StringObject* s = g_.stringAt(*v);
  if (s == nullptr) return refuse("{} is not a string", what);
  out = s->text;
  return true;
}

bool RecordReader::pilotos(const nrbf::Value& v, state::Pilotos& out) {
  if (std::holds_alternative<nrbf::Null>(v)) return refuse("the value is null, not a Pilotos record");
  const nrbf::ClassObject* c = g_.classAt(v);
  if (c == nullptr || g_.layoutOf(*c).name != "Pilotos") return refuse("the value is not a Pilotos record");
  const std::size_t count = g_.layoutOf(*c).memberNames.size();
  // The count must match exactly, and memberIndices() then needs each name to be present, so a
  // record with extra or renamed members is refused.
  if (count != kPilotosMembers.size())
    return refuse("the Pilotos record has {} members, not {}", count, kPilotosMembers.size());
  // In the order of kPilotosMembers after nome, which is why the loop below reads position i + 1
  // for points[i].
  std::array<std::int32_t*, 9> points = {&out.p1, &out.p2, &out.p3, &out.p4, &out.p5,
                                         &out.p6, &out.p7, &out.p8, &out.pTotal};
  const auto* at = memberIndices(*c, kPilotosMembers.data(), kPilotosMembers.size(), "the Pilotos record");
  if (at == nullptr || !text(&c->values[(*at)[0]], out.nome, "nome")) return false;
  for (std::size_t i = 0; i < points.size(); ++i)
    if (!int32(&c->values[(*at)[i + 1]], *points[i], kPilotosMembers[i + 1])) return false;
  return true;
}

// Null leaves the map absent, a dictionary without pairs gives a present but empty map, and
// otherwise the entries are added in stored order. On failure out may hold the entries read so
// far; read() then drops the whole record.
template <typename V, typename ReadValue>
bool RecordReader::dictionary(const nrbf::Value* v, std::optional<plat::OrderedMap<std::string, V>>& out,
                              std::string_view what, ReadValue readValue) {
  if (v == nullptr) return false;
  if (std::holds_alternative<nrbf::Null>(*v)) {
    out.reset();
    return true;
  }
  const nrbf::ClassObject* dict = g_.classAt(*v);
  // rfind from position 0 matches only at the start, so this tests the prefix and ignores the type
  // arguments.
  if (dict == nullptr || g_.layoutOf(*dict).name.rfind(kDictionaryPrefix, 0) != 0)
    return refuse("{} is not a generic Dictionary", what);
  out.emplace();
  const nrbf::Value* pairsValue = g_.member(*dict, "KeyValuePairs");
  // A dictionary that never held an entry stores no pairs at all.
  if (pairsValue == nullptr || std::holds_alternative<nrbf::Null>(*pairsValue)) return true;
  const nrbf::ArrayObject* pairs = g_.arrayAt(*pairsValue);
  if (pairs == nullptr || pairs->lengths.size() != 1) return refuse("{}.KeyValuePairs is not a one-dimensional array", what);
  if (pairs->elements.size() > kMaxEntries)
    return refuse("{} holds {} entries, more than {}", what, pairs->elements.size(), kMaxEntries);
  out->reserve(pairs->elements.size());
  dictionary_ = what;
  for (std::size_t i = 0; i < pairs->elements.size(); ++i) {
    // Set before any check of the entry, so that refuse() can name it.
    entry_ = i;
    const nrbf::ClassObject* pair = g_.classAt(pairs->elements[i]);
    if (pair == nullptr || g_.layoutOf(*pair).name.rfind(kKeyValuePairPrefix, 0) != 0)
      return refuse("it is not a KeyValuePair");
    state::Text key;
    const auto* at = memberIndices(*pair, kPairMembers.data(), kPairMembers.size(), "the KeyValuePair");
    if (at == nullptr || !text(&pair->values[(*at)[0]], key, "the key")) return false;
    const nrbf::Value* value = &pair->values[(*at)[1]];
    // A null key is refused, and so is a repeated one, which keeps one value per pilot name.
    if (!key) return refuse("the key is null");
    if (out->contains(*key)) return refuse("the key {} is there twice", plat::nrbf::quotedForMessage(*key));
    V item{};
    if (!readValue(*value, item)) return false;
    out->add(std::move(*key), std::move(item));
  }
  // Without this, a refusal of a later member such as nome would be reported as belonging to the
  // last entry read.
  entry_.reset();
  return true;
}

DataResult RecordReader::read() {
  const nrbf::ClassObject* root = g_.classAt(nrbf::Reference{g_.rootId});
  if (root == nullptr || g_.layoutOf(*root).name != "Data") return DataResult::refused("the root object is not a Data record");
  const nrbf::ClassLayout& layout = g_.layoutOf(*root);
  if (layout.memberNames.size() != kDataMembers.size())
    return DataResult::refused(
        fmt::format("the Data record has {} members, not {}", layout.memberNames.size(), kDataMembers.size()));
  Data d;
  // The chain stops at the first failure, so the members are checked in this order and error_
  // holds that failure's reason.
  const bool ok =
      int32(member(*root, "fase", "Data"), d.fase, "fase") &&
      dictionary(member(*root, "pi", "Data"), d.pi, "pi",
                 [this](const nrbf::Value& v, state::Pilotos& p) { return pilotos(v, p); }) &&
      dictionary(member(*root, "piT", "Data"), d.piT, "piT",
                 [this](const nrbf::Value& v, std::int32_t& points) { return int32(&v, points, "the value"); }) &&
      text(member(*root, "nome", "Data"), d.nome, "nome") && boolean(member(*root, "invC", "Data"), d.invC, "invC") &&
      boolean(member(*root, "invS", "Data"), d.invS, "invS") && text(member(*root, "sexo", "Data"), d.sexo, "sexo") &&
      boolean(member(*root, "tutAviao", "Data"), d.tutAviao, "tutAviao") &&
      boolean(member(*root, "tut1", "Data"), d.tut1, "tut1") && boolean(member(*root, "tut2", "Data"), d.tut2, "tut2") &&
      boolean(member(*root, "tut3", "Data"), d.tut3, "tut3");
  if (!ok) return DataResult::refused(error_);
  return {std::move(d), {}};
}

}  // namespace

nrbf::Graph toGraph(const Data& data) { return GraphBuilder().build(data); }

DataResult fromGraph(const nrbf::Graph& graph) { return RecordReader(graph).read(); }

}  // namespace frontend
