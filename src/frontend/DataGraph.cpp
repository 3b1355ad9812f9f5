#include "frontend/DataGraph.hpp"

#include <fmt/format.h>

#include <array>
#include <string_view>
#include <utility>

#include "platform/save/MessageText.hpp"

namespace frontend {

namespace nrbf = plat::nrbf;

namespace {

constexpr std::string_view kGameLibrary = "AirRace, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr std::string_view kCoreLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
constexpr std::string_view kDictionaryPrefix = "System.Collections.Generic.Dictionary`2[";
constexpr std::string_view kKeyValuePairPrefix = "System.Collections.Generic.KeyValuePair`2[";
constexpr std::array<std::string_view, 11> kDataMembers = {"fase", "pi",       "piT",  "nome", "invC", "invS",
                                                           "sexo", "tutAviao", "tut1", "tut2", "tut3"};
constexpr std::array<std::string_view, 10> kPilotosMembers = {"nome", "p1", "p2", "p3", "p4",
                                                              "p5",   "p6", "p7", "p8", "pTotal"};
// Far above the fourteen pilots of a championship, low enough that checking keys stays cheap.
constexpr std::size_t kMaxEntries = 256;

std::string typeArgument(std::string_view type, std::string_view library) {
  return fmt::format("[{}, {}]", type, library);
}

// The type names .NET gives the dictionaries' parts, for one value type.
struct DictionaryNames {
  std::string dictionary;
  std::string keyValuePair;
};

DictionaryNames dictionaryNames(const std::string& valueArgument) {
  const std::string key = typeArgument("System.String", kCoreLibrary);
  return {fmt::format("{}{},{}]", kDictionaryPrefix, key, valueArgument),
          fmt::format("{}{},{}]", kKeyValuePairPrefix, key, valueArgument)};
}

// Dictionary's bucket counts are primes; Mono sizes its table from this on reading.
std::int32_t hashSizeFor(std::size_t count) {
  if (count == 0) return 0;  // no table: Mono then expects no pairs either
  constexpr std::array<std::int32_t, 12> kPrimes = {3, 7, 11, 17, 23, 29, 37, 47, 59, 71, 89, 107};
  for (std::int32_t p : kPrimes)
    if (static_cast<std::size_t>(p) >= count) return p;
  return static_cast<std::int32_t>(count);
}

class GraphBuilder {
 public:
  nrbf::Graph build(const Data& d);

 private:
  std::int32_t add(nrbf::Object o) {
    const std::int32_t id = next_++;
    graph_.objects.emplace(id, std::move(o));
    return id;
  }
  nrbf::Value text(const state::Text& t) {
    if (!t) return nrbf::Null{};
    return nrbf::Reference{add(nrbf::StringObject{*t})};
  }
  std::size_t layout(std::string name, std::string_view library, std::vector<std::string> members,
                     std::vector<nrbf::MemberType> types) {
    nrbf::ClassLayout l;
    l.name = std::move(name);
    l.systemClass = library.empty();
    l.libraryName = std::string(library);
    l.memberNames = std::move(members);
    l.memberTypes = std::move(types);
    return graph_.addLayout(std::move(l));
  }
  nrbf::Value pilotos(const state::Pilotos& p, const nrbf::Value& key, const std::string& keyText);

  template <typename V, typename ValueOf>
  nrbf::Value dictionary(const std::optional<plat::OrderedMap<std::string, V>>& map, const std::string& valueArgument,
                         nrbf::MemberType valueType, ValueOf valueOf);

  nrbf::Graph graph_;
  std::int32_t next_ = 1;
  std::optional<std::size_t> pilotosLayout_;
};

nrbf::Value GraphBuilder::pilotos(const state::Pilotos& p, const nrbf::Value& key, const std::string& keyText) {
  if (!pilotosLayout_) {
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

template <typename V, typename ValueOf>
nrbf::Value GraphBuilder::dictionary(const std::optional<plat::OrderedMap<std::string, V>>& map,
                                     const std::string& valueArgument, nrbf::MemberType valueType, ValueOf valueOf) {
  if (!map) return nrbf::Null{};
  const DictionaryNames names = dictionaryNames(valueArgument);
  const std::string comparer =
      fmt::format("System.Collections.Generic.GenericEqualityComparer`1[{}]", typeArgument("System.String", kCoreLibrary));
  const auto int32 = nrbf::MemberType::ofPrimitive(nrbf::PrimitiveType::Int32);

  nrbf::ClassObject dict;
  std::vector<std::string> members = {"Version", "Comparer", "HashSize"};
  std::vector<nrbf::MemberType> types = {int32, nrbf::MemberType::systemClass(comparer), int32};
  const std::int32_t dictId = add(nrbf::ClassObject{});
  nrbf::ClassObject comparerObject;
  comparerObject.layout = layout(comparer, {}, {}, {});
  dict.values = {static_cast<std::int32_t>(map->size()), nrbf::Reference{add(std::move(comparerObject))},
                 hashSizeFor(map->size())};
  if (!map->empty()) {
    members.emplace_back("KeyValuePairs");
    types.push_back(nrbf::MemberType::systemClass(names.keyValuePair + "[]"));
    const std::size_t pairLayout = layout(names.keyValuePair, {}, {"key", "value"}, {nrbf::MemberType::string(), valueType});
    nrbf::ArrayObject pairs;
    pairs.elementType = nrbf::MemberType::systemClass(names.keyValuePair);
    pairs.lengths = {static_cast<std::int32_t>(map->size())};
    pairs.elements.reserve(map->size());
    for (const auto& [k, v] : *map) {
      nrbf::ClassObject pair;
      pair.layout = pairLayout;
      pair.valueType = true;
      nrbf::Value key = text(k);
      nrbf::Value value = valueOf(v, key, k);
      pair.values = {std::move(key), std::move(value)};
      pairs.elements.emplace_back(nrbf::Reference{add(std::move(pair))});
    }
    dict.values.emplace_back(nrbf::Reference{add(std::move(pairs))});
  }
  dict.layout = layout(names.dictionary, {}, std::move(members), std::move(types));
  graph_.objects[dictId] = std::move(dict);
  return nrbf::Reference{dictId};
}

nrbf::Graph GraphBuilder::build(const Data& d) {
  const std::string pilotosArgument = typeArgument("Pilotos", kGameLibrary);
  const std::string int32Argument = typeArgument("System.Int32", kCoreLibrary);
  const auto int32 = nrbf::MemberType::ofPrimitive(nrbf::PrimitiveType::Int32);
  const auto boolean = nrbf::MemberType::ofPrimitive(nrbf::PrimitiveType::Boolean);
  const std::size_t dataLayout =
      layout("Data", kGameLibrary, {kDataMembers.begin(), kDataMembers.end()},
             {int32, nrbf::MemberType::systemClass(dictionaryNames(pilotosArgument).dictionary),
              nrbf::MemberType::systemClass(dictionaryNames(int32Argument).dictionary), nrbf::MemberType::string(),
              boolean, boolean, nrbf::MemberType::string(), boolean, boolean, boolean, boolean});
  graph_.rootId = add(nrbf::ClassObject{});
  nrbf::ClassObject root;
  root.layout = dataLayout;
  root.values.reserve(kDataMembers.size());
  root.values.emplace_back(nrbf::Primitive{d.fase});
  root.values.push_back(dictionary(d.pi, pilotosArgument, nrbf::MemberType::classIn("Pilotos", std::string(kGameLibrary)),
                                   [this](const state::Pilotos& p, const nrbf::Value& key, const std::string& k) {
                                     return pilotos(p, key, k);
                                   }));
  root.values.push_back(dictionary(d.piT, int32Argument, int32,
                                   [](std::int32_t points, const nrbf::Value&, const std::string&) {
                                     return nrbf::Value{nrbf::Primitive{points}};
                                   }));
  root.values.push_back(text(d.nome));
  for (bool b : {d.invC, d.invS}) root.values.emplace_back(nrbf::Primitive{b});
  root.values.push_back(text(d.sexo));
  for (bool b : {d.tutAviao, d.tut1, d.tut2, d.tut3}) root.values.emplace_back(nrbf::Primitive{b});
  graph_.objects[graph_.rootId] = std::move(root);
  return std::move(graph_);
}

// Reads the parts of a graph the record needs, keeping the first reason to refuse it.
class RecordReader {
 public:
  explicit RecordReader(const nrbf::Graph& g) : g_(g) {}
  DataResult read();

 private:
  bool refuse(std::string why) {
    if (error_.empty()) error_ = std::move(why);
    return false;
  }
  const nrbf::Value* member(const nrbf::ClassObject& c, std::string_view name, std::string_view where);
  bool int32(const nrbf::Value* v, std::int32_t& out, std::string_view what);
  bool boolean(const nrbf::Value* v, bool& out, std::string_view what);
  bool text(const nrbf::Value* v, state::Text& out, std::string_view what);
  bool pilotos(const nrbf::Value& v, state::Pilotos& out, std::string_view what);
  template <typename V, typename ReadValue>
  bool dictionary(const nrbf::Value* v, std::optional<plat::OrderedMap<std::string, V>>& out, std::string_view what,
                  ReadValue readValue);

  const nrbf::Graph& g_;
  std::string error_;
};

const nrbf::Value* RecordReader::member(const nrbf::ClassObject& c, std::string_view name, std::string_view where) {
  const nrbf::Value* v = g_.member(c, name);
  if (v == nullptr) refuse(fmt::format("{} has no member {}", where, name));
  return v;
}

bool RecordReader::int32(const nrbf::Value* v, std::int32_t& out, std::string_view what) {
  if (v == nullptr) return false;
  const auto* p = std::get_if<nrbf::Primitive>(v);
  const auto* i = p == nullptr ? nullptr : std::get_if<std::int32_t>(p);
  if (i == nullptr) return refuse(fmt::format("{} is not a 32-bit integer", what));
  out = *i;
  return true;
}

bool RecordReader::boolean(const nrbf::Value* v, bool& out, std::string_view what) {
  if (v == nullptr) return false;
  const auto* p = std::get_if<nrbf::Primitive>(v);
  const auto* b = p == nullptr ? nullptr : std::get_if<bool>(p);
  if (b == nullptr) return refuse(fmt::format("{} is not a Boolean", what));
  out = *b;
  return true;
}

bool RecordReader::text(const nrbf::Value* v, state::Text& out, std::string_view what) {
  if (v == nullptr) return false;
  if (std::holds_alternative<nrbf::Null>(*v)) {
    out.reset();
    return true;
  }
  const nrbf::StringObject* s = g_.stringAt(*v);
  if (s == nullptr) return refuse(fmt::format("{} is not a string", what));
  out = s->text;
  return true;
}

bool RecordReader::pilotos(const nrbf::Value& v, state::Pilotos& out, std::string_view what) {
  if (std::holds_alternative<nrbf::Null>(v)) return refuse(fmt::format("{} is null, not a Pilotos record", what));
  const nrbf::ClassObject* c = g_.classAt(v);
  if (c == nullptr || g_.layoutOf(*c).name != "Pilotos")
    return refuse(fmt::format("{} is not a Pilotos record", what));
  if (g_.layoutOf(*c).memberNames.size() != kPilotosMembers.size())
    return refuse(fmt::format("{} has {} members, not {}", what, g_.layoutOf(*c).memberNames.size(),
                              kPilotosMembers.size()));
  const std::string where(what);
  std::array<std::int32_t*, 9> points = {&out.p1, &out.p2, &out.p3, &out.p4, &out.p5,
                                         &out.p6, &out.p7, &out.p8, &out.pTotal};
  if (!text(member(*c, "nome", where), out.nome, where + ".nome")) return false;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const std::string_view name = kPilotosMembers[i + 1];
    if (!int32(member(*c, name, where), *points[i], fmt::format("{}.{}", where, name))) return false;
  }
  return true;
}

template <typename V, typename ReadValue>
bool RecordReader::dictionary(const nrbf::Value* v, std::optional<plat::OrderedMap<std::string, V>>& out,
                              std::string_view what, ReadValue readValue) {
  if (v == nullptr) return false;
  if (std::holds_alternative<nrbf::Null>(*v)) {
    out.reset();
    return true;
  }
  const nrbf::ClassObject* dict = g_.classAt(*v);
  if (dict == nullptr || g_.layoutOf(*dict).name.rfind(kDictionaryPrefix, 0) != 0)
    return refuse(fmt::format("{} is not a generic Dictionary", what));
  out.emplace();
  const nrbf::Value* pairsValue = g_.member(*dict, "KeyValuePairs");
  // A dictionary that never held an entry stores no pairs at all.
  if (pairsValue == nullptr || std::holds_alternative<nrbf::Null>(*pairsValue)) return true;
  const nrbf::ArrayObject* pairs = g_.arrayAt(*pairsValue);
  if (pairs == nullptr || pairs->lengths.size() != 1)
    return refuse(fmt::format("{}.KeyValuePairs is not a one-dimensional array", what));
  if (pairs->elements.size() > kMaxEntries)
    return refuse(fmt::format("{} holds {} entries, more than {}", what, pairs->elements.size(), kMaxEntries));
  out->reserve(pairs->elements.size());
  for (std::size_t i = 0; i < pairs->elements.size(); ++i) {
    const std::string where = fmt::format("{} entry {}", what, i);
    const nrbf::ClassObject* pair = g_.classAt(pairs->elements[i]);
    if (pair == nullptr || g_.layoutOf(*pair).name.rfind(kKeyValuePairPrefix, 0) != 0)
      return refuse(where + " is not a KeyValuePair");
    state::Text key;
    const nrbf::Value* value = member(*pair, "value", where);
    if (!text(member(*pair, "key", where), key, where + " key") || value == nullptr) return false;
    if (!key) return refuse(where + " has a null key");
    if (out->contains(*key)) return refuse(fmt::format("{} holds the key {} twice", what, nrbf::quotedForMessage(*key)));
    V item{};
    if (!readValue(*value, item, where + " value")) return false;
    out->add(std::move(*key), std::move(item));
  }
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
  const bool ok =
      int32(member(*root, "fase", "Data"), d.fase, "fase") &&
      dictionary(member(*root, "pi", "Data"), d.pi, "pi",
                 [this](const nrbf::Value& v, state::Pilotos& p, const std::string& what) { return pilotos(v, p, what); }) &&
      dictionary(member(*root, "piT", "Data"), d.piT, "piT",
                 [this](const nrbf::Value& v, std::int32_t& points, const std::string& what) {
                   return int32(&v, points, what);
                 }) &&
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
