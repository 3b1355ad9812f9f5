#pragma once

#include <optional>
#include <string>
#include <vector>

#include "autopilot/Profile.hpp"

namespace autopilot {

// The profiles as the command line names them: "clean", "sloppy", "crash", "wander".
std::vector<std::string> profileNames();
std::optional<Profile> profileNamed(const std::string& name);
std::string profileName(Profile profile);

}  // namespace autopilot
