#include "save/SaveRules.hpp"

#include <fmt/format.h>

#include <array>
#include <string_view>

#include "state/NomesPilotos.hpp"
#include "platform/save/MessageText.hpp"

namespace save {

namespace {

constexpr std::int32_t kMaxTrackPoints = 15;  // a track's winner

bool isComputerPilot(std::string_view name) {
  for (std::string_view p : state::kNomesPilotosComputador)
    if (p == name) return true;
  return false;
}

std::string quoted(std::string_view name) { return plat::nrbf::quotedForMessage(name); }

bool inPointsRange(std::int32_t p) { return p >= 0 && p <= kMaxTrackPoints; }

// The fourteen names a table of the championship is keyed by: every one present, no other.
template <typename V>
std::optional<std::string> wrongPilots(const plat::OrderedMap<std::string, V>& table, const std::string& player,
                                       std::string_view what) {
  if (table.size() != state::kNomesPilotosComputador.size() + 1)
    return fmt::format("{} holds {} pilots, not {}", what, table.size(), state::kNomesPilotosComputador.size() + 1);
  for (std::string_view p : state::kNomesPilotosComputador)
    if (!table.contains(std::string(p))) return fmt::format("{} has no entry for {}", what, p);
  if (!table.contains(player)) return fmt::format("{} has no entry for the player", what);
  return std::nullopt;
}

std::optional<std::string> brokenStandings(const plat::OrderedMap<std::string, state::Pilotos>& pi) {
  for (const auto& [name, record] : pi) {
    if (record.nome != name) return fmt::format("the record under {} carries another name", quoted(name));
    const std::array<std::int32_t, 8> points = {record.p1, record.p2, record.p3, record.p4,
                                                record.p5, record.p6, record.p7, record.p8};
    std::int32_t total = 0;
    for (std::int32_t p : points) {
      if (!inPointsRange(p)) return fmt::format("{} has {} points on a track", quoted(name), p);
      total += p;
    }
    if (record.pTotal != total)
      return fmt::format("{} has a total of {} but track points adding up to {}", quoted(name), record.pTotal, total);
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> brokenRule(const Data& d) {
  if (d.fase < 1 || d.fase > 8) return fmt::format("track {} is not one of 1 to 8", d.fase);
  if (!d.nome) return "the player has no name";
  if (d.nome->empty() || *d.nome == " ") return "the player's name is blank";
  if (isComputerPilot(*d.nome)) return fmt::format("the player is named like the computer pilot {}", *d.nome);
  if (d.sexo != "PlayerM" && d.sexo != "PlayerF") return "the player's picture is neither PlayerM nor PlayerF";
  if (!d.pi) return "there are no standings (pi is null)";
  if (!d.piT) return "there are no track points (piT is null)";
  if (auto wrong = wrongPilots(*d.pi, *d.nome, "the standings")) return wrong;
  if (auto wrong = wrongPilots(*d.piT, *d.nome, "the track points")) return wrong;
  if (auto broken = brokenStandings(*d.pi)) return broken;
  for (const auto& [name, points] : *d.piT)
    if (!inPointsRange(points)) return fmt::format("{} has {} points on the current track", quoted(name), points);
  return std::nullopt;
}

}  // namespace save
