#pragma once

namespace plat {

// The keys and buttons the game listens to.
enum class Key {
  Up, Down, Left, Right, W, S, A, D,
  Escape, Space, Enter, Backspace, Delete, Home, End, Tab,
  GamepadA, GamepadB, GamepadStart, GamepadLeftShoulder, GamepadRightShoulder,
  Other,
  Count
};

}  // namespace plat
