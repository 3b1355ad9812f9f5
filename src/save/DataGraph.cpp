/*
 * Turns a decoded .NET object graph into a Data record, or into a message saying why not. A reader
 * made for the one call checks the root, then takes the members in a fixed order; each step looks
 * a value up in the graph, tests its type and writes it out. A failed step returns false and the
 * first message is kept, so a chain of steps stops at the first fault and reports it. Both
 * dictionaries go through one template and differ only in how a value is read.
 */
#include "save/DataGraph.hpp"

#include <fmt/format.h>

#include <array>
#include <string_view>
#include <utility>

#include "save/DotNetNames.hpp"
#include "platform/save/MessageText.hpp"

namespace save {

namespace nrbf = plat::nrbf;

using dotnet::kDataMembers;
using dotnet::kDictionaryPrefix;
using dotnet::kKeyValuePairPrefix;
using dotnet::kMaxEntries;
using dotnet::kPairMembers;
using dotnet::kPilotosMembers;

namespace {

// Reads the parts of a graph the record needs, keeping the first reason to refuse
// it. Messages are only put together on refusal: reading a sound file formats nothing.
class RecordReader {
 public:
  explicit RecordReader(const nrbf::Graph& g) : g_(g) {}
  DataResult read();

 private:
  // Returns false so that callers can refuse and return in one statement; a later message never
  // replaces the first. Inside a dictionary the entry, counted from 0, goes in front: with
  // dictionary_ "pi" and entry_ 3, a bad p2 reads "pi entry 3: p2 is not a 32-bit integer".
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
  bool int32(const nrbf::Value* v, std::int32_t& out, std::string_view what);
  bool boolean(const nrbf::Value* v, bool& out, std::string_view what);
  bool text(const nrbf::Value* v, state::Text& out, std::string_view what);
  bool pilotos(const nrbf::Value& v, state::Pilotos& out);
  template <typename V, typename ReadValue>
  bool dictionary(const nrbf::Value* v, std::optional<plat::OrderedMap<std::string, V>>& out, std::string_view what,
                  ReadValue readValue);

  // Held by reference, so the graph has to outlive the reader.
  const nrbf::Graph& g_;
  std::string error_;
  std::string_view dictionary_;         // the dictionary being read, for messages
  std::optional<std::size_t> entry_;    // and its entry
  struct KnownLayout {
    std::size_t layout;
    const std::string_view* names;
    std::vector<std::size_t> indices;
  };
  std::vector<KnownLayout> known_;
};

// The pointer returned leads into known_ and may dangle once a later call adds a layout, since
// push_back can move the elements. Use it at once: dictionary has to take its value pointer before
// readValue, which may come back here for a pilot.
const std::vector<std::size_t>* RecordReader::memberIndices(const nrbf::ClassObject& c, const std::string_view* names,
                                                            std::size_t count, std::string_view owner) {
  // The name table is compared by address, which works because callers pass the same constexpr
  // arrays each time.
  for (const KnownLayout& k : known_)
    if (k.layout == c.layout && k.names == names) return &k.indices;
  const nrbf::ClassLayout& layout = g_.layoutOf(c);
  if (c.values.size() != layout.memberNames.size()) {
    refuse("{} does not hold one value per member", owner);
    return nullptr;
  }
  KnownLayout k{c.layout, names, {}};
  for (std::size_t i = 0; i < count; ++i) {
    auto index = layout.indexOf(names[i]);
    if (!index) {
      refuse("{} has no member {}", owner, names[i]);
      return nullptr;
    }
    // indices[i] is the position of names[i] in the layout, so members are found by name whatever
    // order the file has them in.
    k.indices.push_back(*index);
  }
  known_.push_back(std::move(k));
  return &known_.back().indices;
}

// Records the refusal itself and hands back null, which int32, boolean, text and dictionary turn
// into a plain false, so a missing member keeps this message.
const nrbf::Value* RecordReader::member(const nrbf::ClassObject& c, std::string_view name, std::string_view owner) {
  const nrbf::Value* v = g_.member(c, name);
  if (v == nullptr) refuse("{} has no member {}", owner, name);
  return v;
}

bool RecordReader::int32(const nrbf::Value* v, std::int32_t& out, std::string_view what) {
  if (v == nullptr) return false;
  // Only an exact 32-bit integer passes: a value of another type leaves i null, even if its number
  // would fit.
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
  // Null is a legal text and stays apart from an empty string.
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
  if (count != kPilotosMembers.size())
    return refuse("the Pilotos record has {} members, not {}", count, kPilotosMembers.size());
  // Same order as kPilotosMembers from index 1 on, so points[0] is p1 and points[8] is pTotal;
  // index 0 is nome.
  std::array<std::int32_t*, 9> points = {&out.p1, &out.p2, &out.p3, &out.p4, &out.p5,
                                         &out.p6, &out.p7, &out.p8, &out.pTotal};
  const auto* at = memberIndices(*c, kPilotosMembers.data(), kPilotosMembers.size(), "the Pilotos record");
  if (at == nullptr || !text(&c->values[(*at)[0]], out.nome, "nome")) return false;
  for (std::size_t i = 0; i < points.size(); ++i)
    if (!int32(&c->values[(*at)[i + 1]], *points[i], kPilotosMembers[i + 1])) return false;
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
  // rfind with position 0 tests for a prefix. The rest of the name, with the type arguments, is
  // not compared; a wrong value type shows up when the entries are read.
  if (dict == nullptr || g_.layoutOf(*dict).name.rfind(kDictionaryPrefix, 0) != 0)
    return refuse("{} is not a generic Dictionary", what);
  // From here an absent pair list means an empty dictionary, distinct from the null one above.
  out.emplace();
  // Asks the graph directly, as the reader's own member() would record a refusal for an absent
  // member.
  const nrbf::Value* pairsValue = g_.member(*dict, "KeyValuePairs");
  // A dictionary that never held an entry stores no pairs at all.
  if (pairsValue == nullptr || std::holds_alternative<nrbf::Null>(*pairsValue)) return true;
  const nrbf::ArrayObject* pairs = g_.arrayAt(*pairsValue);
  if (pairs == nullptr || pairs->lengths.size() != 1) return refuse("{}.KeyValuePairs is not a one-dimensional array", what);
  // Checked before reserve, so a file cannot ask for more than 256 slots; 256 entries pass, 257 do
  // not.
  if (pairs->elements.size() > kMaxEntries)
    return refuse("{} holds {} entries, more than {}", what, pairs->elements.size(), kMaxEntries);
  out->reserve(pairs->elements.size());
  dictionary_ = what;
  for (std::size_t i = 0; i < pairs->elements.size(); ++i) {
    entry_ = i;
    const nrbf::ClassObject* pair = g_.classAt(pairs->elements[i]);
    if (pair == nullptr || g_.layoutOf(*pair).name.rfind(kKeyValuePairPrefix, 0) != 0)
      return refuse("it is not a KeyValuePair");
    state::Text key;
    const auto* at = memberIndices(*pair, kPairMembers.data(), kPairMembers.size(), "the KeyValuePair");
    if (at == nullptr || !text(&pair->values[(*at)[0]], key, "the key")) return false;
    const nrbf::Value* value = &pair->values[(*at)[1]];
    // text accepts null, so a null key has to be caught here before it is dereferenced.
    if (!key) return refuse("the key is null");
    if (out->contains(*key)) return refuse("the key {} is there twice", plat::nrbf::quotedForMessage(*key));
    V item{};
    if (!readValue(*value, item)) return false;
    out->add(std::move(*key), std::move(item));
  }
  // Without this, a later fault in nome would be reported as one in the last dictionary entry.
  entry_.reset();
  return true;
}

DataResult RecordReader::read() {
  const nrbf::ClassObject* root = g_.classAt(nrbf::Reference{g_.rootId});
  if (root == nullptr || g_.layoutOf(*root).name != "Data") return DataResult::refused("the root object is not a Data record");
  const nrbf::ClassLayout& layout = g_.layoutOf(*root);
  // Eleven members here and eleven names found below leave no room for an extra one.
  if (layout.memberNames.size() != kDataMembers.size())
    return DataResult::refused(
        fmt::format("the Data record has {} members, not {}", layout.memberNames.size(), kDataMembers.size()));
  Data d;
  // Evaluated left to right and stopped at the first failure; d may then be half filled and is
  // dropped with the refusal.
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

DataResult fromGraph(const nrbf::Graph& graph) { return RecordReader(graph).read(); }

}  // namespace save
