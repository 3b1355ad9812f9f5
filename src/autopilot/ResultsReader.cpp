/*
 * Each read condenses the active result panels into a short text key and reports only when that
 * key differs from the remembered one. The key comes from the scene's slot objects and tells
 * whether the player is in a panel and whether his time is on show. The describing step picks its
 * wording by comparing that key, and carries the Final 4 time over from one panel to a later one.
 */
#include "autopilot/ResultsReader.hpp"

#include <fmt/format.h>

#include <optional>

#include "platform/engine/Engine.hpp"
#include "platform/core/World.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Sprite.hpp"
#include "platform/ui/Text.hpp"
#include "state/GameState.hpp"

namespace autopilot {

namespace {

struct Slot {
  std::string name;
  std::string time;
  // Name of the sprite on the slot itself, from which describe tells the outcome; empty when there
  // is no image or sprite.
  std::string background;
};

// Numbers ending in 11, 12 or 13 skip the last-digit test: 12 gives 12th and 112 gives 112th,
// while 22 gives 22nd.
std::string ordinal(int n) {
  const int tens = n % 100;
  const char* suffix = "th";
  if (tens < 11 || tens > 13) {
    if (n % 10 == 1) suffix = "st";
    if (n % 10 == 2) suffix = "nd";
    if (n % 10 == 3) suffix = "rd";
  }
  return fmt::format("{}{}", n, suffix);
}

std::string textOf(const plat::GameObject* o) {
  const auto* t = o != nullptr ? o->getComponent<plat::Text>() : nullptr;
  return t != nullptr ? t->text : "";
}

// A slot's children: the portrait, the name, the time.
std::optional<Slot> slotOf(plat::Engine& engine, const std::string& panel, int i) {
  const plat::GameObject* o = engine.world().findByPath(fmt::format("Canvas/{}/S{:02}", panel, i));
  if (o == nullptr || o->children().size() < 3) return std::nullopt;
  Slot s{textOf(o->children()[1]), textOf(o->children()[2]), ""};
  if (const auto* image = o->getComponent<plat::Image>(); image != nullptr && image->sprite != nullptr)
    s.background = image->sprite->name;
  return s;
}

std::optional<Slot> playerSlot(plat::Engine& engine, const std::string& panel, int slots, const std::string& player) {
  for (int i = 0; i < slots; ++i)
    if (auto s = slotOf(engine, panel, i); s && s->name == player) return s;
  return std::nullopt;
}

// A standings row's texts by the name of the object that holds them.
std::string rowText(plat::Engine& engine, int row, const char* name) {
  const plat::GameObject* o = engine.world().findByPath(fmt::format("Canvas/pT/Linha{:02}", row));
  if (o == nullptr) return "";
  std::vector<plat::Text*> texts;
  o->getComponentsInChildren<plat::Text>(texts);
  for (const plat::Text* t : texts)
    if (t->gameObject().name() == name) return t->text;
  return "";
}

int slotsOf(const std::string& panel) {
  if (panel == "pR14") return 14;
  if (panel == "pR8") return 8;
  return 4;
}

}  // namespace

// Joins one entry per active panel, such as "pR8:result;" when the player's slot has a time or
// "pR8:out;" when he has no slot. pT comes last in the list, so a key starts with it only when no
// other panel is active.
std::string ResultsReader::shownNow(plat::Engine& engine) const {
  std::string shown;
  for (const char* panel : {"pR14", "pR8", "pR4", "pRR", "pT"}) {
    const plat::GameObject* o = engine.world().findByPath(std::string("Canvas/") + panel);
    if (o == nullptr || !o->activeInHierarchy()) continue;
    const auto slot = playerSlot(engine, panel, slotsOf(panel), player_);
    // A line-up shows the pairs without times; a result shows the times.
    const bool result = slot && !slot->time.empty();
    shown += fmt::format("{}{}{};", panel, result ? ":result" : "", slot ? "" : ":out");
  }
  return shown;
}

void ResultsReader::read(plat::Engine& engine, std::vector<std::string>& lines) {
  player_ = state::shared().Inicio.nomeJogador.value_or("");
  const std::string shown = shownNow(engine);
  // An unchanged key ends the call here, so a panel that stays up for many frames is reported
  // once.
  if (shown == shown_) return;
  const bool first = shown_.empty();
  shown_ = shown;
  // A screen opened from the menu shows the standings as they were: no news.
  if (first && shown.rfind("pT", 0) == 0) return;
  describe(engine, shown, lines);
}

void ResultsReader::describe(plat::Engine& engine, const std::string& shown, std::vector<std::string>& lines) {
  const auto& r = state::shared().ResultadosScript;
  const int track = r.fase;
  if (shown == "pR14;" && r.pilotos) {
    int place = 1;
    std::optional<std::int32_t> own;
    for (const auto& [tempo, nome] : *r.pilotos)
      if (nome && *nome == player_) own = tempo;
    if (!own) return;
    // The line-up shows no times, so the place comes from the shared draw: one plus the count of
    // strictly lower times. With 25000, 26000 and 27000 and his own at 26000 he is 2nd; equal
    // times share the better place.
    for (const auto& [tempo, nome] : *r.pilotos) place += tempo < *own;
    lines.push_back(fmt::format("Track {} Qualify result: {} of 14", track, ordinal(place)));
  } else if (shown == "pR14:result;" || shown == "pR8:result;") {
    const bool r14 = shown[2] == '1';
    // A ":result" key means shownNow found this slot with a time earlier in the same call, so the
    // dereferences below rely on it.
    const auto slot = playerSlot(engine, r14 ? "pR14" : "pR8", r14 ? 14 : 8, player_);
    const char* outcome = slot->background == "ganhou" ? "won the pair"
                          : slot->background == "azul" ? "through as the best loser"
                                                       : "out";
    lines.push_back(fmt::format("Track {} {} result: {}, {}", track, r14 ? "Round of 14" : "Round of 8", slot->time, outcome));
  } else if (shown == "pR4:result;") {
    // No line yet: the time is kept until the pRR panel, whose slot order gives the place.
    finalTime_ = playerSlot(engine, "pR4", 4, player_)->time;
  } else if (shown == "pRR;") {
    for (int i = 0; i < 4; ++i)
      if (auto s = slotOf(engine, "pRR", i); s && s->name == player_)
        lines.push_back(fmt::format("Track {} Final 4 result: {}, {} of 4", track, finalTime_, ordinal(i + 1)));
  } else if (shown.rfind("pT", 0) == 0) {
    lastTable_ = track;
    for (int row = 1; row <= 14; ++row) {
      // Rows are numbered from 1, so the number of the matching row is itself the place.
      if (rowText(engine, row, "Nome") != player_) continue;
      lines.push_back(fmt::format("Track {} standings: {} {} with {} points ({} on this track)", track, player_,
                                  ordinal(row), rowText(engine, row, "Total"),
                                  rowText(engine, row, fmt::format("ponto{}", track).c_str())));
    }
    if (track != 8) return;
    for (int row = 1; row <= 14; ++row)
      lines.push_back(fmt::format("Final standings: {}. {} {}", row, rowText(engine, row, "Nome"), rowText(engine, row, "Total")));
  }
}

}  // namespace autopilot
