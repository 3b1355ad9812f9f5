#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/AliveToken.hpp"

namespace plat {

class GameObject;
class Input;
class UiSystem;
struct Touch;

// Sends the frame's touches to the interface. A touch that begins over an element
// goes to the topmost raycast target there (the last drawn); the element that
// handles it is that target's object or its nearest ancestor with a pointer handler.
// That element gets the down, then every frame the finger stays down, then the up
// when the finger lifts, wherever the finger is by then; it is told whether the
// finger is still over it. A touch that begins where no element handles it is no
// element's.
class PointerRouter {
 public:
  PointerRouter() { presses_.reserve(10); }

  void route(const Input& input, UiSystem& ui);

 private:
  struct Press {
    int fingerId;
    GameObject* object;
    AliveToken alive;
    glm::vec2 pressPosition;
  };
  void begin(const Touch& touch, UiSystem& ui);
  void hold(const Touch& touch, UiSystem& ui);
  void end(const Touch& touch, UiSystem& ui);
  void forgetLostFingers(const Input& input);

  std::vector<Press> presses_;
};

}  // namespace plat
