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
}  // namespace

std::string saveFilePath(const plat::Application& app) { return app.persistentDataPath() + "/save.dat"; }

bool Save(const std::string& path) {
  plat::nrbf::EncodeResult encoded = encodeSave(Data::from(state::shared()));
  std::string error = encoded.ok() ? plat::replaceFile(path, encoded.bytes) : encoded.error;
  if (error.empty()) return true;
  plat::log::error("cannot save the championship to " + path + ": " + error);
  return false;
}

LoadOutcome Load(const std::string& path) {
  std::error_code ec;
  if (!std::filesystem::exists(path, ec) && !ec) return LoadOutcome::NoFile;
  plat::FileBytes file = plat::readFileBounded(path, kMaxSaveBytes);
  DataResult result = file.ok() ? decodeSave(file.bytes) : DataResult::refused(file.error);
  if (!result.data) {
    plat::log::error("save file " + path + " refused: " + result.error);
    return LoadOutcome::Refused;
  }
  std::move(*result.data).moveInto(state::shared());
  return LoadOutcome::Loaded;
}

}  // namespace save
