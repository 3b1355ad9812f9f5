#pragma once

#include <string>

#include "platform/app/Application.hpp"

namespace save {

// Where the championship is kept: the persistent data folder + "/save.dat".
std::string saveFilePath(const plat::Application& app);

// Writes the saved fields of the shared state to the file, replacing it whole and
// atomically. On failure logs the error, leaves the old file, and returns false.
bool Save(const std::string& path);

enum class LoadOutcome {
  NoFile,   // nothing changed
  Loaded,   // the saved fields now hold the file's record
  Refused,  // the file could not be read, decoded or trusted; error logged, nothing changed
};

// Reads the file into the saved fields of the shared state, all of them or none.
LoadOutcome Load(const std::string& path);

// What Load would do with the file, without touching the shared state or the log:
// NoFile, Loaded (it would load), or Refused with the reason.
struct SaveCheck {
  LoadOutcome outcome = LoadOutcome::NoFile;
  std::string error;
};
SaveCheck checkSaveFile(const std::string& path);

}  // namespace save
