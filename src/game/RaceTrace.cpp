/*
 * Writes what happens in a race as JSON lines, by listening for built scenes and comparing the
 * shared game state after each frame with a copy of its last values. When the race scene is built,
 * a watcher is put on the aeroplane and the copy is filled; volume() then writes at once, while
 * afterFrame() writes only changes. The end of a race is noted when it happens but written when
 * the next scene is built or finish() is called.
 */
#include "game/RaceTrace.hpp"

#include <nlohmann/json.hpp>

#include "game/TraceWatch.hpp"
#include "gates/PylonTeste.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/physics/Collider.hpp"
#include "race/AviaoMovimento.hpp"
#include "state/GameState.hpp"

namespace game {

namespace {

using Line = nlohmann::ordered_json;

// Tests the latest round first, so when several flags are set the furthest round is the one named.
std::string roundOf(const state::GameState& s) {
  const auto& r = s.ResultadosScript;
  if (r.round4) return "Final 4";
  if (r.round8) return "Round of 8";
  if (r.round14) return "Round of 14";
  return "Qualify";
}

// Without desq the race counts as finished. With it, bateu on the aeroplane means water, and all
// else, a missing aeroplane included, means limits.
std::string resultOf(plat::Engine& engine) {
  if (!state::shared().AviaoMovimento.desq) return "finish";
  plat::GameObject* plane = engine.world().find("Aviao");
  const auto* aviao = plane != nullptr ? plane->getComponent<race::AviaoMovimento>() : nullptr;
  return aviao != nullptr && aviao->bateu ? "water" : "limits";
}

Line nameOrNull(const plat::GameObject* o) { return o != nullptr ? Line(o->name()) : Line(nullptr); }
Line tagOrNull(const plat::GameObject* o) { return o != nullptr ? Line(o->tag()) : Line(nullptr); }

}  // namespace

RaceTrace::RaceTrace(plat::Engine& engine, std::ostream& out) : out_(&out), engine_(&engine) {
  engine.scenes().setSceneBuiltListener([this](const std::string& name) { sceneBuilt(name); });
}

// The listener holds this object's address, so it has to be taken off before the object goes.
RaceTrace::~RaceTrace() { engine_->scenes().setSceneBuiltListener(nullptr); }

void RaceTrace::sceneBuilt(const std::string& name) {
  plat::Engine& engine = *engine_;
  // Comes before the scene name is looked at, so that leaving the race for another scene, or
  // restarting it, closes the old record first.
  closeRace();
  if (name != "AirRace") return;
  plat::GameObject* plane = engine.world().find("Aviao");
  if (plane == nullptr) return;
  plane->addComponent<TraceWatch>(*this);
  const state::GameState& s = state::shared();
  race_ = Race{};
  race_.track = s.ResultadosScript.fase;
  race_.round = roundOf(s);
  race_.scaledStart = engine.time().timeAsDouble();
  race_.realStart = engine.time().realtimeSinceStartup();
  // Starting values are copied so that the first score or pause line tells of a real change, not
  // of the state the race began in.
  race_.ponto = s.AviaoMovimento.ponto;
  race_.p = s.AviaoMovimento.p;
  race_.timeScale = engine.time().timeScale();
  pausePanel_ = engine.world().findByPath("Canvas/PausePanel");
  race_.paused = pausePanel_ != nullptr && pausePanel_->activeInHierarchy();
  inRace_ = true;
}

void RaceTrace::volume(const char* kind, plat::Collider& other) {
  const plat::Engine& engine = *engine_;
  if (!inRace_) return;
  const plat::GameObject& v = other.gameObject();
  const plat::GameObject* parent = v.parent();
  const auto* group = v.getComponentInParent<gates::PylonTeste>();
  Line line;
  line["frame"] = race_.frame;
  line["t"] = engine.time().timeAsDouble() - race_.scaledStart;
  line["rt"] = engine.time().realtimeSinceStartup() - race_.realStart;
  line["kind"] = kind;
  line["volume"] = v.name();
  line["tag"] = v.tag();
  line["parent"] = nameOrNull(parent);
  line["parentTag"] = tagOrNull(parent);
  line["group"] = group != nullptr ? Line(group->gameObject().name()) : Line(nullptr);
  *out_ << line.dump() << '\n';
}

void RaceTrace::afterFrame() {
  if (!inRace_) return;
  const auto& a = state::shared().AviaoMovimento;
  // Compares once a frame: if ponto goes from 0 to -2 and on to -4 within one frame, a single line
  // with -4 is written.
  if (a.ponto != race_.ponto || a.p != race_.p) {
    race_.ponto = a.ponto;
    race_.p = a.p;
    Line line;
    line["frame"] = race_.frame;
    line["kind"] = "score";
    line["ponto"] = a.ponto;
    line["p"] = a.p;
    *out_ << line.dump() << '\n';
  }
  const float timeScale = engine_->time().timeScale();
  const bool paused = pausePanel_ != nullptr && pausePanel_->activeInHierarchy();
  if (timeScale != race_.timeScale || paused != race_.paused) {
    race_.timeScale = timeScale;
    race_.paused = paused;
    Line line;
    line["frame"] = race_.frame;
    line["kind"] = "pause";
    line["paused"] = paused;
    line["timeScale"] = timeScale;
    *out_ << line.dump() << '\n';
  }
  // Taken only on the first frame with gameOver set, so later changes to the time or the state do
  // not alter the result.
  if (!race_.ended && a.gameOver) {
    race_.ended = true;
    race_.result = resultOf(*engine_);
    race_.min = a.min;
    race_.sec = a.sec;
    race_.mil = a.mil;
  }
  // Counted last, so that the lines volume() wrote during the engine's frame and the ones above
  // carry the same number.
  ++race_.frame;
}

void RaceTrace::finish() { closeRace(); }

void RaceTrace::closeRace() {
  // Makes a second call harmless, such as finish() after the race scene has already been replaced.
  if (!inRace_) return;
  inRace_ = false;
  // A race left before gameOver gets no end line, but its earlier lines are still flushed below.
  if (race_.ended) {
    const state::GameState& s = state::shared();
    Line line;
    line["kind"] = "end";
    line["track"] = race_.track;
    line["round"] = race_.round;
    line["result"] = race_.result;
    line["min"] = race_.min;
    line["sec"] = race_.sec;
    // The cast drops the fraction: 789.6 is written as 789.
    line["mil"] = static_cast<std::int32_t>(race_.mil);
    // Continue is the one way from the race to the results, and it sets the total.
    if (s.Inicio.nomeCena && *s.Inicio.nomeCena == "Resultados") line["tempoTotal"] = s.AviaoMovimento.tempoTotal;
    *out_ << line.dump() << '\n';
  }
  out_->flush();
}

}  // namespace game
