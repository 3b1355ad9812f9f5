/*
 * Moves the championship between the shared state and one file. Save builds a Data from the shared
 * state, encodes it and replaces the file. Load and checkSaveFile both go through readSave, which
 * finishes reading, decoding and rule checks first, so a refused file leaves the shared state as
 * it was.
 */
#include "save/SaveFile.hpp"

#include <filesystem>
#include <system_error>
#include <utility>

#include "save/SaveCodec.hpp"
#include "platform/app/Log.hpp"
#include "platform/save/Files.hpp"

namespace save {

namespace {
// A championship takes about 3 KB; anything far larger is not a save of this game.
constexpr std::size_t kMaxSaveBytes = 256 * 1024;

struct SaveRead {
  LoadOutcome outcome = LoadOutcome::NoFile;
  DataResult result;
};

SaveRead readSave(const std::string& path) {
  std::error_code ec;
  // An error while asking whether the file exists is not taken as absence: the read goes on and
  // its own result decides.
  if (!std::filesystem::exists(path, ec) && !ec) return {};
  plat::FileBytes file = plat::readFileBounded(path, kMaxSaveBytes);
  DataResult result = file.ok() ? decodeSave(file.bytes) : DataResult::refused(file.error);
  const LoadOutcome outcome = result.data ? LoadOutcome::Loaded : LoadOutcome::Refused;
  return {outcome, std::move(result)};
}
}  // namespace

std::string saveFilePath(const plat::Application& app) { return app.persistentDataPath() + "/save.dat"; }

bool Save(const std::string& path) {
  plat::nrbf::EncodeResult encoded = encodeSave(Data::from(state::shared()));
  // A record that cannot be encoded does not reach replaceFile, so the old file stays.
  std::string error = encoded.ok() ? plat::replaceFile(path, encoded.bytes) : encoded.error;
  if (error.empty()) return true;
  plat::log::error("cannot save the championship to " + path + ": " + error);
  return false;
}

LoadOutcome Load(const std::string& path) {
  SaveRead read = readSave(path);
  if (read.outcome == LoadOutcome::Refused) plat::log::error("save file " + path + " refused: " + read.result.error);
  if (read.outcome == LoadOutcome::Loaded) std::move(*read.result.data).moveInto(state::shared());
  return read.outcome;
}

SaveCheck checkSaveFile(const std::string& path) {
  SaveRead read = readSave(path);
  return {read.outcome, std::move(read.result.error)};
}

}  // namespace save
