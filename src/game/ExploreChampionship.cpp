/*
 * Plays a whole championship without a player and tests each new save as it appears. The explorer
 * acts before each frame, the engine then advances by a fixed step, and a changed file stamp
 * triggers a load check. The explorer outlives the Game objects, so its progress carries over a
 * relaunch while the engine and shared state start afresh.
 */
#include "game/ExploreChampionship.hpp"

#include <sys/stat.h>

#include <fmt/format.h>

#include <memory>
#include <tuple>

#include "autopilot/Explorer.hpp"
#include "save/SaveFile.hpp"
#include "game/Game.hpp"
#include "state/GameState.hpp"

namespace game {

namespace {
constexpr double kFrameSeconds = 1.0 / 60.0;

// Every save renames a new file into place, so its identity changes with each one.
using FileStamp = std::tuple<ino_t, long, long, off_t>;

// A missing file gives the all-zero stamp, so the first save ever written counts as a change.
FileStamp stampOf(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return {};
  return {info.st_ino, static_cast<long>(info.st_mtim.tv_sec), info.st_mtim.tv_nsec, info.st_size};
}
}  // namespace

Exploration exploreChampionship(plat::EngineOptions options, std::uint64_t seed,
                                const std::function<void(const std::string&)>& say, long frameLimit) {
  Exploration out;
  autopilot::Explorer explorer(seed, say);
  options.seed = seed;
  auto game = std::make_unique<Game>(options);
  if (!game->boot()) {
    out.fault = "the game cannot boot";
    return out;
  }
  const std::string path = save::saveFilePath(game->engine().application());
  FileStamp saved = stampOf(path);
  // A relaunch uses up one frame of the limit too, because continue still runs the increment.
  for (; !explorer.finished() && out.frames < frameLimit; ++out.frames) {
    explorer.beforeFrame(game->engine());
    if (explorer.wantsRelaunch()) {
      // The old game must be gone before the state is reset, so that its teardown cannot touch the
      // fresh values, and before the new one is built, so that two never exist together.
      game.reset();
      state::resetToProgramStart();
      ++out.relaunches;
      // A new launch draws other pilots' times, as a real one would.
      options.seed = seed + static_cast<std::uint64_t>(out.relaunches);
      game = std::make_unique<Game>(options);
      if (!game->boot()) {
        out.fault = "the game cannot boot again";
        return out;
      }
      explorer.relaunched();
      continue;
    }
    plat::Engine& engine = game->engine();
    // Finishing any load first keeps the number of frames played independent of how fast scenes
    // load.
    engine.scenes().waitForLoad();
    engine.frame(kFrameSeconds);
    const FileStamp now = stampOf(path);
    if (now == saved) continue;
    saved = now;
    ++out.savesChecked;
    const save::SaveCheck check = save::checkSaveFile(path);
    // A file that has vanished also changes the stamp and ends up here, as "no file".
    if (check.outcome != save::LoadOutcome::Loaded) {
      out.fault = fmt::format("save {} (track {}) would not load: {}", out.savesChecked,
                              state::shared().ResultadosScript.fase, check.error.empty() ? "no file" : check.error);
      return out;
    }
  }
  // Asked of the explorer rather than the frame count, so finishing on the very last permitted
  // frame still counts as ended.
  out.ended = explorer.finished();
  if (!out.ended) out.fault = fmt::format("the championship did not end after {} frames", out.frames);
  return out;
}

}  // namespace game
