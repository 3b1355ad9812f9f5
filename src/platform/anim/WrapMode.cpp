/*
 * Matches scene-file names exactly, case included; an empty or unknown name yields nullopt, not a
 * default.
 */
#include "platform/anim/WrapMode.hpp"

namespace plat {

std::optional<WrapMode> wrapModeNamed(std::string_view name) {
  if (name == "once") return WrapMode::Once;
  if (name == "loop") return WrapMode::Loop;
  if (name == "clampForever") return WrapMode::ClampForever;
  return std::nullopt;
}

}  // namespace plat
