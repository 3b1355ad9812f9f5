/*
 * Finds a key by the exact, case-sensitive name a scene file gives it, scanning a small constant
 * table.
 */
#include "platform/input/KeyNames.hpp"

#include <array>
#include <utility>

namespace plat {

std::optional<Key> keyNamed(std::string_view name) {
  // The size is written out, so a new key needs a row and a larger count. Key::Other has no row,
  // so no name yields it.
  static constexpr std::array<std::pair<std::string_view, Key>, 21> kNames{{
      {"Up", Key::Up}, {"Down", Key::Down}, {"Left", Key::Left}, {"Right", Key::Right},
      {"W", Key::W}, {"S", Key::S}, {"A", Key::A}, {"D", Key::D},
      {"Escape", Key::Escape}, {"Space", Key::Space}, {"Enter", Key::Enter}, {"Backspace", Key::Backspace},
      {"Delete", Key::Delete}, {"Home", Key::Home}, {"End", Key::End}, {"Tab", Key::Tab},
      {"GamepadA", Key::GamepadA}, {"GamepadB", Key::GamepadB}, {"GamepadStart", Key::GamepadStart},
      {"GamepadLeftShoulder", Key::GamepadLeftShoulder}, {"GamepadRightShoulder", Key::GamepadRightShoulder},
  }};
  for (const auto& [n, k] : kNames)
    if (n == name) return k;
  return std::nullopt;
}

}  // namespace plat
