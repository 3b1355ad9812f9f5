#pragma once

#include <memory>

#include "Instrument.hpp"

namespace synth {

// What both menu pieces share, so that the change from one to the other sounds
// like the same little band playing on.
inline constexpr double kMenuBpm = 160.0;
std::unique_ptr<Instrument> chordGuitar();
std::unique_ptr<Instrument> bassGuitar();

}  // namespace synth
