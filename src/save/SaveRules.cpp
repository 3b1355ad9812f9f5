/*
 * Checks a decoded record in a fixed order and returns the text for the first rule it breaks. The
 * track and the player's own fields come first, then the names in both tables, which go one by one
 * through the same badName as the player's.
 */
#include "save/SaveRules.hpp"

#include <fmt/format.h>

#include <string_view>

#include "platform/save/MessageText.hpp"
#include "platform/ui/Utf8.hpp"
#include "state/NomesPilotos.hpp"

namespace save {

namespace {

bool isComputerPilot(std::string_view name) {
  for (std::string_view p : state::kNomesPilotosComputador)
    if (p == name) return true;
  return false;
}

std::string quoted(std::string_view name) { return plat::nrbf::quotedForMessage(name); }

// A name as the entry could have typed it: whole letters, none of them a control
// character, at most as many as the entry holds.
std::optional<std::string> badName(std::string_view name, std::string_view whose) {
  // Letters are code points, not bytes: sixteen two-byte letters take 32 bytes and still pass.
  std::size_t letters = 0;
  for (std::size_t pos = 0; pos < name.size(); ++letters) {
    const std::size_t length = plat::utf8::codePointLengthAt(name, pos);
    // A zero length must end the walk, since pos would not move on.
    if (length == 0) return fmt::format("{} is not UTF-8 text", whose);
    if (plat::utf8::isControl(name.substr(pos, length)))
      return fmt::format("{} holds a control character", whose);
    pos += length;
  }
  if (letters > kMaxNameLetters)
    return fmt::format("{} has {} letters, more than the name entry's {}", whose, letters, kMaxNameLetters);
  return std::nullopt;
}

std::optional<std::string> badNameIn(std::string_view name, std::string_view table) {
  return badName(name, fmt::format("the name {} in {}", quoted(name), table));
}

std::optional<std::string> badNames(const Data& d) {
  if (d.pi) {
    for (const auto& [name, record] : *d.pi) {
      if (auto bad = badNameIn(name, "the standings")) return bad;
      // A name equal to its key was checked just above, and a null one is accepted.
      if (record.nome && *record.nome != name)
        if (auto bad = badNameIn(*record.nome, "the standings")) return bad;
    }
  }
  if (d.piT)
    for (const auto& [name, points] : *d.piT)
      if (auto bad = badNameIn(name, "the track points")) return bad;
  return std::nullopt;
}

}  // namespace

std::optional<std::string> brokenRule(const Data& d) {
  if (d.fase < 1 || d.fase > 8) return fmt::format("track {} is not one of 1 to 8", d.fase);
  if (!d.nome) return "the player has no name";
  if (d.nome->empty() || *d.nome == " ") return "the player's name is blank";
  if (auto bad = badName(*d.nome, "the player's name")) return bad;
  // badName has passed the name by now, so it can go into the message unquoted.
  if (isComputerPilot(*d.nome)) return fmt::format("the player is named like the computer pilot {}", *d.nome);
  // A null picture is unequal to both names and is refused here too.
  if (d.sexo != "PlayerM" && d.sexo != "PlayerF") return "the player's picture is neither PlayerM nor PlayerF";
  return badNames(d);
}

}  // namespace save
