#pragma once

#include <optional>
#include <string_view>

namespace plat {

// What a clip does at its end:
//  - Once: holds its last pose and stops; its time stays at the end until played again;
//  - Loop: starts over, for as long as it plays;
//  - ClampForever: holds its last pose and goes on playing, its time running past the end.
enum class WrapMode { Once, Loop, ClampForever };

// The names scene files use: "once", "loop", "clampForever".
std::optional<WrapMode> wrapModeNamed(std::string_view name);

}  // namespace plat
