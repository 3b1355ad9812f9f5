/*
 * Writes a Data record as JSON, reads one back, and parses JSON text while watching its depth and
 * repeated keys. The watch runs during the parse because a parsed value no longer shows a repeated
 * key, so text belongs through parseJsonStrictly before fromJson. The reader mirrors the writer:
 * toJson writes every member, with null for an absent text or dictionary, and JsonReader asks for
 * just those names before it looks at a value. Its first refusal is the one reported.
 */
#include "save/DataJson.hpp"

#include <fmt/format.h>

#include <array>
#include <limits>
#include <set>
#include <utility>
#include <vector>

#include "platform/save/MessageText.hpp"

namespace save {

using Json = nlohmann::ordered_json;

namespace {

// Used by the key check alone; toJson and JsonReader::read spell the names out again, so a new
// member has to be added in all three.
constexpr std::array<const char*, 11> kDataMembers = {"fase", "pi",       "piT",  "nome", "invC", "invS",
                                                      "sexo", "tutAviao", "tut1", "tut2", "tut3"};
// As many entries as a save file's dictionary may hold.
constexpr std::size_t kMaxEntries = 256;
// Paired by index with the points arrays in both pilotos functions, so the three orders have to
// agree.
constexpr std::array<const char*, 9> kPointMembers = {"p1", "p2", "p3", "p4", "p5", "p6", "p7", "p8", "pTotal"};

Json text(const state::Text& t) { return t ? Json(*t) : Json(nullptr); }

Json pilotos(const state::Pilotos& p) {
  Json j = Json::object();
  j["nome"] = text(p.nome);
  const std::array<std::int32_t, 9> points = {p.p1, p.p2, p.p3, p.p4, p.p5, p.p6, p.p7, p.p8, p.pTotal};
  for (std::size_t i = 0; i < points.size(); ++i) j[kPointMembers[i]] = points[i];
  return j;
}

template <typename V, typename ToJson>
Json dictionary(const std::optional<plat::OrderedMap<std::string, V>>& map, ToJson toJsonValue) {
  // nullptr becomes JSON null, which keeps an absent dictionary apart from an empty one, written
  // as {}.
  if (!map) return nullptr;
  Json j = Json::object();
  for (const auto& [k, v] : *map) j[k] = toJsonValue(v);
  return j;
}

class JsonReader {
 public:
  DataResult read(const Json& j);

 private:
  bool refuse(std::string why) {
    if (error_.empty()) error_ = std::move(why);
    return false;
  }
  bool exactKeys(const Json& j, const std::vector<std::string>& keys, const std::string& what);
  bool int32(const Json& j, std::int32_t& out, const std::string& what);
  bool boolean(const Json& j, bool& out, const std::string& what);
  bool text(const Json& j, state::Text& out, const std::string& what);
  bool pilotos(const Json& j, state::Pilotos& out, const std::string& what);
  template <typename V, typename ReadValue>
  bool dictionary(const Json& j, std::optional<plat::OrderedMap<std::string, V>>& out, const std::string& what,
                  ReadValue readValue);

  std::string error_;
};

// The two passes together make the key sets equal: the first finds a missing name, the second an
// extra one.
bool JsonReader::exactKeys(const Json& j, const std::vector<std::string>& keys, const std::string& what) {
  if (!j.is_object()) return refuse(what + " is not a JSON object");
  for (const auto& key : keys)
    if (!j.contains(key)) return refuse(fmt::format("{} has no member {}", what, key));
  for (const auto& item : j.items()) {
    bool known = false;
    for (const auto& key : keys) known = known || item.key() == key;
    if (!known) return refuse(fmt::format("{} has an unknown member {}", what, plat::nrbf::quotedForMessage(item.key())));
  }
  return true;
}

bool JsonReader::int32(const Json& j, std::int32_t& out, const std::string& what) {
  // A number written as 1.0 is a float to the library and is refused.
  if (!j.is_number_integer()) return refuse(what + " is not an integer");
  // Non-negative numbers parsed from text are stored unsigned. Comparing them as 64-bit unsigned
  // refuses 3000000000, and also 18446744073709551615, which would turn into -1 as an int64_t and
  // pass the range test below.
  if (j.is_number_unsigned()) {
    const auto v = j.get<std::uint64_t>();
    if (v > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
      return refuse(what + " does not fit in 32 bits");
    out = static_cast<std::int32_t>(v);
    return true;
  }
  const auto v = j.get<std::int64_t>();
  if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
    return refuse(what + " does not fit in 32 bits");
  out = static_cast<std::int32_t>(v);
  return true;
}

bool JsonReader::boolean(const Json& j, bool& out, const std::string& what) {
  if (!j.is_boolean()) return refuse(what + " is not true or false");
  out = j.get<bool>();
  return true;
}

bool JsonReader::text(const Json& j, state::Text& out, const std::string& what) {
  if (j.is_null()) {
    out.reset();
    return true;
  }
  if (!j.is_string()) return refuse(what + " is not a string or null");
  out = j.get<std::string>();
  return true;
}

bool JsonReader::pilotos(const Json& j, state::Pilotos& out, const std::string& what) {
  std::vector<std::string> keys = {"nome"};
  keys.insert(keys.end(), kPointMembers.begin(), kPointMembers.end());
  if (!exactKeys(j, keys, what) || !text(j["nome"], out.nome, what + ".nome")) return false;
  std::array<std::int32_t*, 9> points = {&out.p1, &out.p2, &out.p3, &out.p4, &out.p5,
                                         &out.p6, &out.p7, &out.p8, &out.pTotal};
  for (std::size_t i = 0; i < points.size(); ++i)
    if (!int32(j[kPointMembers[i]], *points[i], what + "." + kPointMembers[i])) return false;
  return true;
}

template <typename V, typename ReadValue>
bool JsonReader::dictionary(const Json& j, std::optional<plat::OrderedMap<std::string, V>>& out,
                            const std::string& what, ReadValue readValue) {
  if (j.is_null()) {
    out.reset();
    return true;
  }
  if (!j.is_object()) return refuse(what + " is not a JSON object or null");
  if (j.size() > kMaxEntries) return refuse(fmt::format("{} holds {} entries, more than {}", what, j.size(), kMaxEntries));
  // An empty object gives an empty dictionary, where null above gives none.
  out.emplace();
  for (const auto& item : j.items()) {
    V value{};
    // The path grows with each level, so a bad p2 of a pilot is reported as pi[key].p2, with the
    // key quoted.
    if (!readValue(item.value(), value, fmt::format("{}[{}]", what, plat::nrbf::quotedForMessage(item.key())))) return false;
    out->add(item.key(), std::move(value));
  }
  return true;
}

DataResult JsonReader::read(const Json& j) {
  Data d;
  // exactKeys has to come first: on a const value, operator[] requires the key to exist, and &&
  // keeps the lookups behind the check.
  const bool ok =
      exactKeys(j, {kDataMembers.begin(), kDataMembers.end()}, "the record") && int32(j["fase"], d.fase, "fase") &&
      dictionary(j["pi"], d.pi, "pi",
                 [this](const Json& v, state::Pilotos& p, const std::string& what) { return pilotos(v, p, what); }) &&
      dictionary(j["piT"], d.piT, "piT",
                 [this](const Json& v, std::int32_t& p, const std::string& what) { return int32(v, p, what); }) &&
      text(j["nome"], d.nome, "nome") && boolean(j["invC"], d.invC, "invC") && boolean(j["invS"], d.invS, "invS") &&
      text(j["sexo"], d.sexo, "sexo") && boolean(j["tutAviao"], d.tutAviao, "tutAviao") &&
      boolean(j["tut1"], d.tut1, "tut1") && boolean(j["tut2"], d.tut2, "tut2") && boolean(j["tut3"], d.tut3, "tut3");
  if (!ok) return DataResult::refused(error_);
  return {std::move(d), {}};
}

}  // namespace

// Statement order is member order in the output, since ordered_json keeps insertion order. Reading
// does not depend on it.
Json toJson(const Data& d) {
  Json j = Json::object();
  j["fase"] = d.fase;
  j["pi"] = dictionary(d.pi, pilotos);
  j["piT"] = dictionary(d.piT, [](std::int32_t points) { return Json(points); });
  j["nome"] = text(d.nome);
  j["invC"] = d.invC;
  j["invS"] = d.invS;
  j["sexo"] = text(d.sexo);
  j["tutAviao"] = d.tutAviao;
  j["tut1"] = d.tut1;
  j["tut2"] = d.tut2;
  j["tut3"] = d.tut3;
  return j;
}

DataResult fromJson(const Json& json) { return JsonReader().read(json); }

ParsedJson parseJsonStrictly(std::string_view text) {
  // A record nests three deep (record, standings, pilot); anything much deeper is
  // not one, and is dropped as it is read rather than kept level by level.
  constexpr std::size_t kDeepest = 8;
  // Slot n holds the keys seen so far in the open object whose keys arrive at depth n.
  std::vector<std::set<std::string>> keysByDepth;
  std::string duplicate;
  bool tooDeep = false;
  auto watch = [&](int depth, Json::parse_event_t event, Json& parsed) {
    const auto level = static_cast<std::size_t>(depth);
    // Returning false drops only this value and the parse goes on, so tooDeep is what gets the
    // text refused.
    if (level > kDeepest) {
      tooDeep = true;
      return false;
    }
    // An object that starts at depth n has its keys reported at n + 1: the root starts at 0 with
    // keys at 1, a pilot starts at 2 with keys at 3. Clearing the slot lets the next pilot use
    // nome again without counting as a repeat.
    if (event == Json::parse_event_t::object_start) {
      if (keysByDepth.size() <= level + 1) keysByDepth.resize(level + 2);
      keysByDepth[level + 1].clear();
    } else if (event == Json::parse_event_t::key) {
      if (keysByDepth.size() <= level) keysByDepth.resize(level + 1);
      const auto& key = parsed.get_ref<const std::string&>();
      // insert gives false in second when the set already has the key; the first such key is kept
      // for the message.
      if (!keysByDepth[level].insert(key).second && duplicate.empty()) duplicate = key;
    }
    return true;
  };
  ParsedJson out;
  // With exceptions off, malformed text gives a discarded value instead of a throw.
  Json j = Json::parse(text.begin(), text.end(), watch, /*allow_exceptions=*/false);
  // Depth is tested first, since a document with dropped parts can still look complete.
  if (tooDeep)
    out.error = "the JSON nests deeper than a record does";
  else if (j.is_discarded())
    out.error = "the input is not well-formed JSON";
  else if (!duplicate.empty())
    out.error = fmt::format("the JSON names the key \"{}\" twice in one object", duplicate);
  else
    out.json = std::move(j);
  return out;
}

}  // namespace save
