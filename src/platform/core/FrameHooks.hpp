#pragma once

#include <cstdint>
#include <type_traits>

namespace plat {

class Behaviour;

// The per-frame hooks a script's type overrides; each frame calls only those. An
// override that cannot be seen (not public) counts as one, and so does every hook of
// a script attached without its type known.
enum FrameHook : std::uint8_t {
  kFixedUpdateHook = 1,
  kUpdateHook = 2,
  kLateUpdateHook = 4,
  kEveryFrameHook = kFixedUpdateHook | kUpdateHook | kLateUpdateHook,
};

template <typename T>
constexpr std::uint8_t frameHooksOf() {
  using Hook = void (Behaviour::*)();
  constexpr bool baseFixed = requires { requires std::is_same_v<decltype(&T::fixedUpdate), Hook>; };
  constexpr bool baseUpdate = requires { requires std::is_same_v<decltype(&T::update), Hook>; };
  constexpr bool baseLate = requires { requires std::is_same_v<decltype(&T::lateUpdate), Hook>; };
  return static_cast<std::uint8_t>((baseFixed ? 0 : kFixedUpdateHook) | (baseUpdate ? 0 : kUpdateHook) |
                                   (baseLate ? 0 : kLateUpdateHook));
}

}  // namespace plat
