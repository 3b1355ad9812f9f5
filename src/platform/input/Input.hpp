#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/Key.hpp"
#include "platform/input/Touch.hpp"

namespace plat {

// The frame's input. Whatever produces input (the window's event pump, a test, the
// autopilot) queues events; beginFrame() applies them, so that during a frame every
// reader sees the same touches. A touch is reported in its Began phase in one frame
// and in its Ended phase in a later one, never both in the same frame; it is gone
// in the frame after it ended.
class Input {
 public:
  // A virtual axis found once by name, for a reader or feeder that uses it every frame.
  // Axes are never taken away, so a slot stays good for the input's lifetime.
  struct AxisSlot {
    std::size_t index = 0;
  };

  Input();

  // Producers.
  void pointerDown(int fingerId, glm::vec2 position);
  void pointerMove(int fingerId, glm::vec2 position);
  void pointerUp(int fingerId, glm::vec2 position);
  void pointerCancel(int fingerId);
  void keyDown(Key key);
  void keyUp(Key key);
  // Virtual axes ("Vertical") are fed by on-screen controls, keys and gamepads.
  void setAxis(std::string_view name, float value);
  void setAxis(AxisSlot slot, float value) { axes_[slot.index].value = value; }
  // The named axis's slot; an axis not fed yet is made, reading 0 as before.
  AxisSlot axisSlot(std::string_view name);
  // UTF-8 text typed this frame (the on-screen or physical keyboard).
  void textInput(std::string_view utf8);

  // Called by the frame.
  void beginFrame(float deltaTime);

  // Readers.
  int touchCount() const { return static_cast<int>(touches_.size()); }
  const Touch& touch(int index) const { return touches_[static_cast<std::size_t>(index)]; }
  const std::vector<Touch>& touches() const { return touches_; }
  bool anyKeyDown() const { return anyKeyDown_; }
  bool keyHeld(Key key) const { return held_[index(key)]; }
  // A key that went down this frame and has not been taken by an action yet.
  bool keyPressed(Key key) const { return pressed_[index(key)]; }
  // One key press is one action: whatever acts on a press takes it, and later
  // readers in the frame no longer see it pressed. False when it was not pressed.
  bool takeKeyPress(Key key);
  float axis(std::string_view name) const;
  float axis(AxisSlot slot) const { return axes_[slot.index].value; }
  const std::string& typedText() const { return typed_; }

 private:
  struct Event {
    enum class Kind { Down, Move, Up, Cancel, KeyDown, KeyUp } kind;
    int finger = 0;
    glm::vec2 position{0.0f};
    Key key = Key::Other;
  };
  struct Axis {
    std::string name;
    float value;
  };
  static std::size_t index(Key k) { return static_cast<std::size_t>(k); }
  Touch* findTouch(int fingerId);

  std::vector<Event> queue_;
  std::vector<Event> deferred_;
  std::vector<Touch> touches_;
  std::vector<Axis> axes_;
  std::array<bool, static_cast<std::size_t>(Key::Count)> held_{};
  std::array<bool, static_cast<std::size_t>(Key::Count)> pressed_{};
  bool anyKeyDown_ = false;
  std::string pendingText_;
  std::string typed_;
};

}  // namespace plat
