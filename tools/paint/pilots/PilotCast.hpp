#pragma once

#include <vector>

#include "pilots/PilotLook.hpp"

namespace paint {

// The thirteen computer pilots in the championship's order, then the two player pictures.
std::vector<PilotLook> pilotCast();

}  // namespace paint
