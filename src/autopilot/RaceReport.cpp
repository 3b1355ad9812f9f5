/*
 * Takes a snapshot of a race's result from the shared state and words it as one line. Call opened,
 * then watch after each frame, then line.
 */
#include "autopilot/RaceReport.hpp"

#include <fmt/format.h>

#include "state/GameState.hpp"

namespace autopilot {

namespace {
// 83456 gives 01:23.456.
std::string clock(std::int32_t ms) { return fmt::format("{:02}:{:02}.{:03} ms", ms / 60000, ms / 1000 % 60, ms % 1000); }
}  // namespace

void RaceReport::opened() {
  const auto& r = state::shared().ResultadosScript;
  track_ = r.fase;
  round_ = r.round4 ? "Final 4" : r.round8 ? "Round of 8" : r.round14 ? "Round of 14" : "Qualify";
  ended_ = false;
}

bool RaceReport::watch() {
  const auto& a = state::shared().AviaoMovimento;
  // Latched on the first frame the run is over; later changes to the clock or account are ignored
  // until opened is called again.
  if (!ended_ && a.gameOver) {
    ended_ = true;
    finished_ = !a.desq;
    ponto_ = a.ponto;
    clockMs_ = static_cast<std::int32_t>(a.mil) + a.sec * 1000 + a.min * 60000;
  }
  return ended_;
}

std::string RaceReport::line() const {
  const std::string race = fmt::format("Track {} {} race: ", track_, round_);
  if (!finished_) return race + "Did Not Finished at " + clock(clockMs_);
  const std::string account = ponto_ > 0   ? fmt::format("penalty {} s", ponto_)
                              : ponto_ < 0 ? fmt::format("bonus {} s", -ponto_)
                                           : std::string("no penalty");
  // The total is read now, not from the snapshot, so it must already be set.
  return race + clock(clockMs_) + ", " + account + ", total " + clock(state::shared().AviaoMovimento.tempoTotal);
}

}  // namespace autopilot
